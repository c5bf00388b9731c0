// The base of every enemy kind and of the bosses that are enemies. An enemy
// is pooled by kind; a spawn resets it, hits come in through one virtual
// operation, and one virtual death serves both a kill and a despawn. The
// base owns what all kinds share: the spawn identity, hit points, the corpse
// that stays 3 s, burning and freezing, the registrations with the helpers
// and the HUD, the reports of a death, and the looks that every kind uses
// (the hit pulse, the tints, the death material).
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/enemy_type.h"
#include "game/common/firing_target.h"
#include "game/common/offscreen_indicator.h"

namespace engine {
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine
class cHP;
class cDecal;
class cStructure;

// A step of an enemy that goes through its phases in turn.
template <typename Owner>
using PhaseStep = void (Owner::*)(float);

// Runs the step of the current phase from a table in the phases' order; a
// phase beyond the table does nothing.
// GCC under the sanitizers takes the member-pointer call for a read of an
// unset value; the index is always set, and checked against N.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <typename Owner, typename Phase, size_t N>
void StepPhase(Owner& owner, Phase phase, const PhaseStep<Owner> (&steps)[N], float dt) {
    const auto index = static_cast<size_t>(phase);
    if (index < N) (owner.*steps[index])(dt);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

class cEnemy : public engine::Component, public IOffscreenIndicator, public IFiringTarget {
    ENGINE_COMPONENT(cEnemy)
public:
    static void Describe(engine::Fields<cEnemy>& fields);

    // IOffscreenIndicator
    bool IsActive() override { return IsAlive(); }
    bool IsFriendly() override { return false; }
    engine::Vec3 GetPosition() override;
    // IFiringTarget
    bool IsAlive() override;
    engine::Transform* FiringTransform() override { return &GetTransform(); }

    virtual void Spawn(const engine::Vec3& position, const engine::Vec3& target);
    virtual void MoveBackToPool() {}
    virtual void Hit(int damage, bool headshot, bool playerInflicted);
    virtual void Despawn();
    virtual void Death();
    virtual float GetSpawnHeight() { return 0; }
    virtual void SetFallAnimation() {}
    virtual void ShowElectricShockFX() {}
    virtual void SetOnFire();
    virtual void SetFrozen(bool freeze);
    virtual void SetOriginStructure(cStructure* structure);
    virtual cDecal* GetDecal() { return nullptr; }

    bool WillDieAfterHit(int damage) const;
    bool IsSoldierUnit() const;
    bool IsVehicleUnit() const;
    bool IsBoss() const;
    bool IsGroundUnit() const;
    static bool IsSoldierUnit(Enums::eEnemyType type);
    static bool IsVehicleUnit(Enums::eEnemyType type);
    static bool IsBoss(Enums::eEnemyType type);
    static bool IsGroundUnit(Enums::eEnemyType type);

    int ID() const { return m_ID; }
    void SetID(int id) { m_ID = id; }
    // True while the enemy waits in its pool: pooled enemies take no damage.
    bool InPool() const { return m_InPool; }
    bool Dead() const { return m_Dead; }
    bool Despawned() const { return m_Despawned; }
    float DeadDuration() const { return m_DeadDuration; }
    float OnFireTimer() const { return m_OnFireTimer; }
    float IceTimer() const { return m_IceTimer; }
    float EmissionValue() const { return m_EmissionValue; }
    float MeshHolderScaleX() const { return m_MeshHolderScale.x; }

    Enums::eEnemyType m_EnemyType = Enums::eEnemyType::BASIC;
    bool m_Convoy = false;
    engine::Ref<cHP> m_HP;
    int m_StartHP = 1;
    engine::Ref<engine::Transform> m_HeadshotMarker;

protected:
    void OnCreate() override;
    void OnFrame() override;

    // The hit pulse: a survived hit glows at half strength and pops the
    // model to 110 %; the killing hit may light it fully (death flash).
    void StartHitPulse();
    void StartDeathFlash();
    // holdDeathGlow: a fresh corpse keeps its glow 0.15 s before it fades.
    void StepHitPulse(float dt, bool holdDeathGlow = true);
    void SetEmission(float value);
    void SetBaseColor(const engine::Color& color);
    // Gives every renderer back its authored materials and clears its overrides.
    void RestoreMaterials();
    void PutOnDeathMaterial();
    void ResetMeshHolder();
    // A new life's looks: the mesh holder at rest and the authored materials.
    void ResetLooks();
    void ReturnToPool();

    bool m_Despawned = false;
    bool m_Dead = false;
    float m_DeadDuration = 0;
    int m_ID = 0;
    static inline int m_IdCount = 1;
    engine::Ref<engine::Object> m_OnFireEffect;
    float m_OnFireTimer = 0;
    engine::Ref<engine::Object> m_IceBulletEffect;
    float m_IceTimer = 0;
    bool m_InPool = false;

    // What the kinds share.
    engine::Ref<engine::Transform> m_MeshHolder;
    engine::Vec3 m_MeshHolderScale{1, 1, 1};
    engine::Vec3 m_MeshHolderPosition{0, 0, 0};
    engine::Quat m_MeshHolderRotation{1, 0, 0, 0};
    std::vector<engine::Ref<engine::MeshRenderer>> m_Renderers;
    engine::Color m_EmissionColor{0, 0, 0, 1};
    float m_EmissionValue = 0;
    engine::Asset<engine::Material> m_DeathMaterial;
    engine::Ref<engine::SkinnedMeshRenderer> m_SkinnedMesh;
    float m_SpawnHeight = 0;
};
