// The infantry that waves send at the player: it runs from its spawn point
// toward a target in front of the player, stops drifting sideways once level
// with it, turns smoothly, hacks at an obstacle that blocks it, and inside an
// attack-target volume stands and attacks, in melee or with its weapon.
#pragma once

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "game/enemies/soldiers/soldier_enemy.h"

namespace engine {
class Rigidbody;
class CapsuleCollider;
}  // namespace engine
class cObstacle;
class cWeapon;

class cFootSoldier : public cSoldierEnemy, public engine::PhysicsReceiver {
    ENGINE_COMPONENT(cFootSoldier)
    friend class cGroundKindChecks;

public:
    static void Describe(engine::Fields<cFootSoldier>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Death() override;
    float GetSpawnHeight() override { return m_SpawnHeight; }

    // The animation event of the attack, when the blow lands.
    void MeleeAttack();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    const engine::Vec3& Direction() const { return m_Direction; }
    const engine::Vec3& TargetPosition() const { return m_TargetPosition; }
    const engine::Vec3& Velocity() const { return m_Velocity; }
    float Speed() const { return m_Speed; }
    int DamageToTarget() const { return m_DamageToTarget; }
    engine::Transform* AttackingTarget() const { return m_AttackingTarget.Get(); }
    bool HasCollidingObstacle() const;

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    // Animator values reset at every spawn.
    virtual void ResetAnimator();
    // The heavy soldier's harder damage; the basic soldier keeps its own.
    virtual void ApplyHarderDifficulty() {}
    // Whether a convoy level gives this kind its convoy speed and side-on
    // facing, and whether it then leaves once level with its target's x.
    virtual bool UsesConvoySpeed() const { return true; }
    virtual bool UsesConvoyDespawn() const { return true; }
    // Between the velocity from the heading and the recoil and ice.
    virtual void AdjustVelocity(float) {}
    // After a shot of the weapon at an attack target.
    virtual void OnRangedAttack() {}

    // The body falls dead: no collider, no physics, a drawn death animation
    // and the death effects. False, doing nothing, while it lives or once it
    // has despawned.
    bool FallDead();
    void EasePastTarget(float step);
    void TurnTowardHeading(float step);
    bool PastDespawnLine() const;
    void AttackObstacle(float dt);
    void AttackTarget(float dt);

    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Vec3 m_Velocity{0, 0, 0};
    engine::Curve m_SpeedCurve;
    float m_ConvoySpeed = 0;
    float m_Speed = 0;
    engine::Vec3 m_TargetPosition{0, 0, 0};
    engine::Vec3 m_Direction{0, 0, 0};
    engine::Quat m_Rotation{1, 0, 0, 0};
    engine::Ref<engine::CapsuleCollider> m_Collider;
    int m_DamageToObstacle = 1;
    float m_ObstacleDamageCooldownDuration = 1;
    float m_ObstacleDamageCooldownTimer = 0;
    engine::Ref<cObstacle> m_CollidingObstacle;
    int m_DamageToTarget = 1;
    float m_TargetDamageCooldownDuration = 1;
    float m_TargetDamageCooldownTimer = 0;
    engine::Ref<engine::Transform> m_AttackingTarget;
    bool m_MeleeAttackTarget = false;
    engine::Ref<cWeapon> m_Weapon;
    engine::Curve m_HarderDifficulty_SpeedCurve;
    int m_HarderDifficulty_DamageToTarget = 1;
};
