// The enemy tank: it drives toward its target (across the view in a
// convoy) while its slow turret shells the player, the first shell always
// wide. In an attack-target volume it stops for good and shells that target.
#pragma once

#include "engine/content/fields.h"
#include "game/enemies/vehicles/ground_vehicle.h"

namespace engine {
class CapsuleCollider;
}
class cWeapon;

class cEnemyTank : public cGroundVehicle {
    ENGINE_COMPONENT(cEnemyTank)
    friend class cGroundKindChecks;

public:
    static void Describe(engine::Fields<cEnemyTank>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Death() override;
    cDecal* GetDecal() override;

    void OnTriggerEnter(engine::Collider& other) override;

    bool Attacking() const { return m_Attacking; }
    float AttackTimer() const { return m_AttackTimer; }
    const engine::Vec3& TankAimPosition() const { return m_TankAimPosition; }
    float AppliedAttackAccuracy() const { return m_AppliedAttackAccuracy; }
    const engine::Vec2& AppliedFireRate() const { return m_AppliedFireRate; }
    engine::Transform* AttackingTarget() const { return m_AttackingTarget.Get(); }

    bool m_StopToAttack = false;
    engine::Vec2 m_FireRate{1, 1};  // shells per second, lowest and highest
    engine::Vec2 m_ConvoyFireRate{1, 1};
    float m_AttackAccuracy = 1;
    int m_Damage = 1;
    float m_TurretTurnSpeed = 10;  // degrees per second
    int m_DamageToTarget = 1;
    float m_TargetDamageCooldownDuration = 1;

protected:
    void EnableHullColliders() override;
    void OnStep() override;
    void OnFrame() override;

    // The player's position, moved by a random miss.
    engine::Vec3 MissedAim() const;
    // Turns the turret toward the aim; true once it points there.
    bool TurnTurret(const engine::Vec3& aim, float dt);
    void ShellTarget(float dt);
    void ShellPlayer(float dt);

    engine::Ref<engine::CapsuleCollider> m_Collider;
    float m_ConvoySpeed = 0;
    engine::Ref<cWeapon> m_Weapon;
    bool m_Attacking = false;
    engine::Vec2 m_AppliedFireRate{1, 1};
    float m_AttackTimer = 0;
    float m_AppliedAttackAccuracy = 1;
    engine::Vec2 m_TankAimPositionX{2, 4};
    engine::Vec2 m_TankAimPositionY{0, 2};
    engine::Vec3 m_TankAimPosition{0, 0, 0};
    float m_TargetDamageCooldownTimer = 0;
    engine::Ref<engine::Transform> m_AttackingTarget;
    engine::Curve m_HarderDifficulty_SpeedCurve;
    engine::Vec2 m_HarderDifficulty_FireRate{1, 1};
    engine::Vec2 m_HarderDifficulty_ConvoyFireRate{1, 1};
    float m_HarderDifficulty_AttackAccuracy = 0.2f;
    int m_HarderDifficulty_Damage = 1;
    int m_HarderDifficulty_DamageToTarget = 1;
    int m_SplitPaths_HardPathHP = 0;
    float m_SplitPaths_HardPathAccuracy = 0;
    int m_AlternateProgression_HP = 0;
};
