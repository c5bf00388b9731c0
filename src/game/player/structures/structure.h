// A destructible building of a stage: a bunker or tower to bring down, a
// watch tower that releases rocket soldiers, a gun emplacement that fires at
// the player, or a friendly building the enemies attack. Only the other
// side's shots and blasts wear it down; it flashes and smokes more as it
// weakens, can burn, and when it falls it swaps its intact parts for the
// wreck, may explode, and tells the level.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class cDecal;
class cEnemy;
class cHP;
class cWeapon;

class cStructure : public engine::Component {
    ENGINE_COMPONENT(cStructure)
public:
    static void Describe(engine::Fields<cStructure>& fields);

    // friendlyUnit: the shot or blast is the player's side's.
    void Hit(int damage, bool friendlyUnit);
    virtual void SetOnFire();
    void Destroy();
    void Revive();
    void ReinitialiseHP();
    void EnemyDied(cEnemy& enemy);
    cDecal* GetDecal() const;

    // Listeners of a non-friendly structure's fall; the id removes one.
    int AddOnDestroyed(std::function<void()> listener);
    void RemoveOnDestroyed(int id);

    bool IsDestroyed() const;
    int GetHP() const;
    int GetMaxHP() const;
    float OnFireTimer() const { return m_OnFireTimer; }
    float EmissionValue() const { return m_EmissionValue; }
    float FXPercentage() const { return m_FXPercentage; }
    int ActiveEnemyCount() const { return m_ActiveEnemyCount; }
    float SpawnTimer() const { return m_SpawnTimer; }
    float AttackTimer() const { return m_AttackTimer; }

    engine::Ref<cHP> m_HP;
    int m_StartHP = 100;
    int m_HarderDifficulty_StartHP = -1;
    int m_AlternateProgression_StartHP = -1;
    bool m_FriendlyStructure = false;
    bool m_AutoRegister = false;
    bool m_LevelFailOnDestroy = false;
    std::vector<engine::Ref<engine::Object>> m_DisableOnDestroy;
    std::vector<engine::Ref<engine::Collider>> m_DisableCollidersOnDestroy;
    std::vector<engine::Ref<engine::Object>> m_EnableOnDestroy;
    std::vector<engine::Ref<engine::MeshRenderer>> m_Renderers;
    bool m_ExplodeOnDestroy = false;
    bool m_ExplodeFXOnly = false;
    float m_ExplosionSize = 10;
    int m_ExplosionDamage = 100;
    float m_ExplosionFXSize = 8;
    engine::Ref<engine::Transform> m_ExplosionPosition;
    bool m_SpawnEnemies = false;
    std::vector<engine::Ref<engine::Transform>> m_SpawnPoints;
    int m_MaxActiveEnemies = 1;
    engine::Vec2 m_InitialSpawnCooldown{2, 3};
    engine::Vec2 m_SpawnRate{0.5f, 1};
    engine::Ref<cWeapon> m_Weapon;
    float m_AttackRange = 60;
    engine::Vec2 m_FireRate{0.2f, 0.2f};
    float m_InitialTimer = 3;
    int m_Damage = 1;
    engine::Ref<cDecal> m_Decal;
    engine::Ref<engine::ParticleSystem> m_DamageFX;
    engine::Curve m_DamageFXEmissionRate;
    engine::Curve m_DamageFXSize;
    std::vector<engine::Ref<engine::Object>> m_OnFireEffects;
    bool m_SplitPaths_UseHardPathHP = false;
    int m_SplitPaths_HardPathHP = 0;
    engine::Ref<engine::Object> m_PointerHolder;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    void Awake();
    void ChooseStartHP(bool withAlternativeProgression);
    void RefreshFX(float percent);
    void StepFlash(float dt);
    void StepSpawner(float dt);
    void StepTurret(float dt);
    void StepFire(float dt);
    void StepPointer(float dt);
    bool PlayerInSight() const;
    void ShowParts(bool intact);

    engine::Color m_EmissionColor{0, 0, 0, 1};
    float m_EmissionValue = 0;
    float m_DamageFXBaseRate = 0;
    engine::Vec2 m_DamageFXBaseSize{0, 0};
    float m_SpawnTimer = 0;
    std::vector<engine::Ref<cEnemy>> m_ActiveEnemies;
    int m_ActiveEnemyCount = 0;
    float m_AttackTimer = 0;
    float m_FXPercentage = 1;
    float m_OnFireTimer = 0;
    float m_DisplayPointerTimer = 25;
    std::vector<std::pair<int, std::function<void()>>> m_OnDestroyed;
    int m_NextListenerId = 1;
};
