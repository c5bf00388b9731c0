// The soldier that drops in from high above under a parachute. It falls
// straight down, drops faster once its canopy is shot away (and a hard
// landing then kills it), dies as a ragdoll in the air, and on the ground
// fights exactly like a basic foot soldier.
#pragma once

#include "engine/content/fields.h"
#include "game/enemies/soldiers/foot_soldier.h"

class cParachute;
class cRagdoll;

class cEnemyParatrooper : public cFootSoldier {
    ENGINE_COMPONENT(cEnemyParatrooper)
    friend class cGroundKindChecks;

public:
    static void Describe(engine::Fields<cEnemyParatrooper>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void MoveBackToPool() override;
    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void Death() override;
    // Called by the parachute when the player shoots it away.
    void SetFallAnimation() override;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnStep() override;

    bool OnGround() const { return m_OnGround; }
    // True once the canopy is gone: the fall speeds up and a hard landing kills.
    bool ParachuteShotAway() const;

    engine::Ref<cParachute> m_Parachute;

protected:
    void ResetAnimator() override;
    void ApplyHarderDifficulty() override;
    void AdjustVelocity(float step) override;
    bool UsesConvoySpeed() const override { return false; }
    bool UsesConvoyDespawn() const override { return false; }
    bool ScrapIconDuringKillShot() const override { return true; }
    void Land();

    bool m_OnGround = false;
    // Where the body stands once down: a corpse, whose collider is off,
    // comes to rest there instead of dropping through the ground.
    float m_GroundHeight = 0;
    engine::Ref<cRagdoll> m_Ragdoll;
};
