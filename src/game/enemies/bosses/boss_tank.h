// The tank boss. It rolls toward the player and stops after each stretch of
// driving to attack, turn about: three aimed shells from its turret, then a
// machine-gun phase with a gunner at its gun for as long as he lives. Driven
// into an attack-target volume it stops for good and shells that target.
// Its hit points fill the boss bar and survive a revive; its end clears the
// field and leaves a burning wreck with a blast.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "game/enemies/bosses/gunner_mount.h"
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
class cObstacle;

class cBossTank : public cEnemy, public IReviveable, public engine::PhysicsReceiver {
    ENGINE_COMPONENT(cBossTank)
public:
    ENGINE_NESTED_ENUM(eTankPhase, MOVING = 0, ROCKETS = 1, MACHINEGUN = 2)

    static void Describe(engine::Fields<cBossTank>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void Death() override;
    float GetSpawnHeight() override { return m_SpawnHeight; }
    void ShowElectricShockFX() override;
    cDecal* GetDecal() override;

    std::vector<int> GetReviveState() override;
    void SetReviveState(const std::vector<int>& reviveState) override;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Authored.
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Curve m_SpeedCurve;  // only its value at 0 is used
    std::vector<engine::Ref<engine::Collider>> m_Colliders;
    engine::Ref<engine::MeshRenderer> m_MainRenderer;
    engine::Ref<cDecal> m_Decal;
    engine::Ref<cWeapon> m_TurretWeapon;
    engine::Vec2 m_TurretFireRate{1, 1};  // shots per second
    float m_TurretAttackAccuracy = 0.45f;
    int m_RocketDamage = 1;
    float m_GunDuration = 5;
    engine::Ref<cWeapon> m_GunWeapon;
    engine::Vec2 m_GunFireRate{1, 1};
    float m_GunAttackAimArea = 3;
    int m_GunDamage = 1;
    engine::Ref<engine::Transform> m_GunnerParent;
    engine::Ref<engine::Object> m_GunnerTarget;
    float m_TurretTurnSpeed = 10;  // degrees per second
    engine::Vec2 m_TankAimPositionX{0, 0};
    engine::Vec2 m_TankAimPositionY{0, 0};
    float m_ExplosionSize = 2;
    int m_ExplosionDamage = 50;
    std::vector<engine::Ref<engine::Object>> m_DisableOnDeath;
    std::vector<engine::Ref<engine::Object>> m_EnableOnDeath;
    WreckPieceList m_DeathExplosionObjects;
    int m_DamageToObstacle = 1;
    int m_DamageToTarget = 1;
    float m_TargetDamageCooldownDuration = 1;

    // State.
    engine::Vec3 m_Velocity{0, 0, 0};
    float m_Speed = 0;
    engine::Vec3 m_TargetPosition{0, 0, 0};
    engine::Vec3 m_Direction{0, 0, 0};
    engine::Quat m_Rotation{1, 0, 0, 0};
    eTankPhase m_Phase = eTankPhase::MOVING;
    eTankPhase m_LastAttackingPhase = eTankPhase::MACHINEGUN;
    int m_TurretAttacksRemaining = 0;
    float m_GunTimer = 0;
    float m_AttackTimer = 0;
    engine::Vec3 m_TurretAimPosition{0, 0, 0};
    engine::Ref<cObstacle> m_CollidingObstacle;
    float m_TargetDamageCooldownTimer = 0;
    engine::Ref<engine::Transform> m_AttackingTarget;
    cGunnerMount m_Gunner;
    cWreckPieces m_DeathExplosionPoses;
    cEngineLoop m_SoundEngine;

protected:
    void OnStep() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void FrameAttackTarget(float dt);
    void FrameMoving(float dt);
    void FrameRockets(float dt);
    void FrameMachineGun(float dt);
    void EndMachineGun();
    void ChooseAimPoint();
    bool TurnTurret(const engine::Vec3& point, float dt);
};
