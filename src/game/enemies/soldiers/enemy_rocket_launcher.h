// The rocket soldier: it stands where it was placed, faces its target point
// and fires rockets at the player on a random interval. On a watch tower's
// structure it fires only when the tower picks it, and when the ruin under it
// is gone its body falls.
#pragma once

#include "engine/content/fields.h"
#include "game/enemies/soldiers/foot_soldier.h"

class cOutlineEffect;
class cBossWatchTower;

class cEnemyRocketLauncher : public cFootSoldier {
    ENGINE_COMPONENT(cEnemyRocketLauncher)
    friend class cGroundKindChecks;

public:
    static void Describe(engine::Fields<cEnemyRocketLauncher>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Death() override;
    void SetOriginStructure(cStructure* structure) override;

    // Fires one rocket at the player now.
    void Shoot();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool Attacking() const { return m_Attacking; }
    bool AutoAttackingDisabled() const { return m_AutoAttackingDisabled; }
    float AttackTimer() const { return m_AttackTimer; }
    float AppliedAttackAccuracy() const { return m_AppliedAttackAccuracy; }

    engine::Vec2 m_FireRate{1, 1};  // shots per second, lowest and highest
    float m_AttackAccuracy = 1;
    int m_Damage = 1;

protected:
    void OnStep() override;
    void OnFrame() override;
    void ApplyHarderDifficulty() override;
    bool ScrapIconDuringKillShot() const override { return true; }
    void OnRangedAttack() override;
    bool UsesConvoySpeed() const override { return false; }
    bool UsesConvoyDespawn() const override { return false; }
    // The watch-tower boss that holds it, if its structure belongs to one.
    cBossWatchTower* OriginWatchTower() const;

    bool m_OnGround = false;
    bool m_Attacking = false;
    bool m_AutoAttackingDisabled = false;
    float m_AttackTimer = 0;
    float m_AppliedAttackAccuracy = 0;
    engine::Ref<cStructure> m_OriginStructure;
    engine::Ref<cOutlineEffect> m_Outline;
    engine::Ref<engine::Object> m_Target;
    engine::Vec2 m_HarderDifficulty_FireRate{1, 1};
    float m_HarderDifficulty_AttackAccuracy = 0;
    int m_HarderDifficulty_Damage = 0;
    int m_SplitPaths_HardPathHP = 0;
    float m_SplitPaths_HardPathAccuracy = 0;
};
