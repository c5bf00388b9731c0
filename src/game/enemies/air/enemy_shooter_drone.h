// The small gun drone. It flies in to one side of an arena in front of the
// stage, waits, then strafes from side to side with its gun firing, pausing
// at each side; a hit stops it for half a second. Over air-fight and
// base-assault levels it hovers in front of the player instead. Ice slows
// its gun; shot down, it drops, tumbles and explodes.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "game/enemies/air/hover_behaviours.h"
#include "game/enemies/enemy.h"
#include "game/enemies/engine_loop.h"

namespace engine {
class Rigidbody;
class CapsuleCollider;
}  // namespace engine
class cMoveSystem;
class cWeapon;

class cEnemyShooterDrone : public cEnemy {
    ENGINE_COMPONENT(cEnemyShooterDrone)
public:
    static void Describe(engine::Fields<cEnemyShooterDrone>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void Death() override;
    float GetSpawnHeight() override { return m_SpawnHeight; }
    void ShowElectricShockFX() override;
    void SetFrozen(bool freeze) override;
    cDecal* GetDecal() override;

    void Fire(const engine::Vec3& _AimPos, float _BulletSpeedMultiplier);
    float GetShooterInitialWaitDuration() const;
    float GetShooterWaitDuration() const;

    // Authored.
    engine::Ref<cMoveSystem> m_MoveSystem;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Curve m_SpeedCurve;
    engine::Ref<engine::CapsuleCollider> m_Collider;
    engine::Ref<engine::MeshRenderer> m_MainRenderer;
    engine::Ref<cDecal> m_Decal;
    engine::Ref<cWeapon> m_Weapon;
    engine::Vec2 m_FireRate{1, 1};  // shots per second
    int m_Damage = 1;
    float m_ShooterAttackSpeed = 5;  // units per second; also the height gain
    engine::Vec2 m_ShooterInitialWaitDuration{0, 0};
    engine::Curve m_ShooterInitialWaitLimitCurve;
    engine::Vec2 m_ShooterWaitDuration{0, 0};
    engine::Curve m_ShooterWaitLimitCurve;
    float m_ShooterArenaHalfWidth = 6;
    engine::Vec2 m_ShooterDroneHeightOffset{0, 10};
    engine::Curve m_HarderDifficulty_SpeedCurve;
    float m_HarderDifficulty_ShooterAttackSpeed = 5;
    int m_HarderDifficulty_Damage = 1;
    engine::Curve m_HarderDifficulty_ShooterInitialWaitLimitCurve;
    engine::Curve m_HarderDifficulty_ShooterWaitLimitCurve;
    float m_AirFightDisanceFromTarget = 20;

    // State.
    engine::Vec3 m_Velocity{0, 0, 0};
    float m_Speed = 0;
    float m_HitRecoilTimer = 0;
    float m_WaitTimer = 0;
    engine::Vec3 m_TargetPosition{0, 0, 0};
    engine::Vec3 m_Direction{0, 0, 0};
    engine::Quat m_Rotation{1, 0, 0, 0};
    bool m_FaceForward = false;
    bool m_Attacking = false;
    float m_AttackTimer = 0;
    engine::Vec2 m_ArenaBounds{0, 0};
    std::unique_ptr<cBehaviourState> m_CurrentBehaviour;
    cEngineLoop m_SoundEngine;

protected:
    void OnStep() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    bool HoverLevel() const;
    void StepStrafe(float dt);
    void LiftOverCarChaseCover();
};
