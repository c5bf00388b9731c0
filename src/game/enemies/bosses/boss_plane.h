// The bomber boss. Its body shrugs off every hit: only its engines can be
// shot. It makes passes over the player, swooping low to bomb the ground
// ahead of its nose, and breaks off climbing whenever an engine is lost.
// While escort waves remain it flies on; once they are all done it starts a
// new pass and the escorts come again. Losing its last engine kills it and
// ends the stage. The boss bar shows the engines' mean health, which
// survives a revive.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "game/enemies/enemy.h"
#include "game/enemies/engine_loop.h"
#include "game/enemies/wreck_pieces.h"
#include "game/flow/waves/reviveable.h"

namespace engine {
class Rigidbody;
class Collider;
class Object;
}  // namespace engine
class cWeapon;
class cEngine;

class cBossPlane : public cEnemy, public IReviveable {
    ENGINE_COMPONENT(cBossPlane)
public:
    static void Describe(engine::Fields<cBossPlane>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void Death() override;
    float GetSpawnHeight() override { return m_SpawnHeight; }
    void SetOnFire() override {}  // planes do not burn

    std::vector<int> GetReviveState() override;
    void SetReviveState(const std::vector<int>& reviveState) override;

    // The mean of the engines' hit-point fractions; 0 without engines.
    float GetEngineHPPercentage() const;
    // A new pass from the spawn point; lost engines stay lost. Not a kind of
    // despawn: the boss stays in the fight.
    void Respawn();  // NOLINT(bugprone-virtual-near-miss)

    // Authored.
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Curve m_SpeedCurve;
    std::vector<engine::Ref<engine::Collider>> m_Colliders;
    engine::Ref<cWeapon> m_Weapon;  // the bomb bay
    engine::Vec2 m_FireRate{1, 1};  // drops per second
    int m_Damage = 1;
    int m_SwoopDistance = 100;
    int m_SwoopHeight = 20;
    engine::Curve m_SwoopVelocityCurve;
    float m_SwoopSpeed = 20;
    std::vector<engine::Ref<cEngine>> m_Engines;
    std::vector<engine::Ref<engine::Object>> m_DisableOnDeath;
    std::vector<engine::Ref<engine::Object>> m_EnableOnDeath;
    WreckPieceList m_DeathExplosionObjects;

    // State.
    engine::Vec3 m_Velocity{0, 0, 0};
    float m_Speed = 0;
    engine::Vec3 m_SpawnPosition{0, 0, 0};
    engine::Vec3 m_SpawnTargetPosition{0, 0, 0};
    engine::Vec3 m_TargetPosition{0, 0, 0};
    engine::Vec3 m_Direction{0, 0, 0};
    engine::Quat m_Rotation{1, 0, 0, 0};
    bool m_Veering = false;
    bool m_Attacking = false;
    float m_AttackTimer = 0;
    int m_EnginesDestroyedCount = 0;
    cWreckPieces m_DeathExplosionPoses;
    cEngineLoop m_SoundEngine;

protected:
    void OnStep() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void StartPass(const engine::Vec3& start, const engine::Vec3& target);
    int CountDestroyedEngines() const;
};
