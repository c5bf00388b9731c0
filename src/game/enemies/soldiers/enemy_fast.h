// One class for three kinds that charge the player's line. FAST is the
// suicide runner: it sprints like a foot soldier and blows itself up in an
// attack-target volume, or where it falls when shot. MOTORCYCLE and CAR drive
// the same way, smoke as they are worn down, burst into a fireball when
// destroyed, and hurt the player directly when they get past.
#pragma once

#include "engine/content/fields.h"
#include "game/enemies/soldiers/foot_soldier.h"

class cEnemyFast : public cFootSoldier {
    ENGINE_COMPONENT(cEnemyFast)
    friend class cGroundKindChecks;

public:
    static void Describe(engine::Fields<cEnemyFast>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void Despawn() override;
    void Death() override;

    void OnTriggerEnter(engine::Collider& other) override;

    bool IsRoadVehicle() const;
    float m_ExplosionSize = 2;
    int m_ExplosionDamage = 50;

protected:
    void ResetAnimator() override;
    void ApplyHarderDifficulty() override;
    bool UsesConvoySpeed() const override { return false; }
    bool UsesConvoyDespawn() const override { return false; }
    bool ScrapIconDuringKillShot() const override { return true; }
    bool DeathBurstSound() const override { return false; }

    void ShowDamageEffects(float hpFraction);
    void HideDamageEffects();
    void SpawnExplosion();

    std::vector<engine::Ref<engine::Object>> m_DeathDisableObjects;
    std::vector<engine::Ref<engine::Object>> m_DeathEnableObjects;
    engine::Ref<engine::Object> _FiftyPercentEffects;
    engine::Ref<engine::Object> _SeventyFivePercentEffects;
};
