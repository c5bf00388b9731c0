// The ground-attack plane. It comes in high and fast; within a set ground
// distance of the player it swoops to its attack height over the player's
// line, strafes the ground ahead of its nose while low, and flies on past the
// player, where it leaves. High up, shots do it little harm.
#pragma once

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "game/enemies/enemy.h"
#include "game/enemies/engine_loop.h"

namespace engine {
class Rigidbody;
class CapsuleCollider;
}  // namespace engine
class cWeapon;

class cEnemyPlane : public cEnemy {
    ENGINE_COMPONENT(cEnemyPlane)
public:
    static void Describe(engine::Fields<cEnemyPlane>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void Death() override;
    float GetSpawnHeight() override { return m_SpawnHeight; }
    void SetOnFire() override {}  // planes do not burn

    // The share of a hit that counts at the plane's current height.
    float DamageFactor() const;

    // Authored.
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Curve m_SpeedCurve;
    engine::Ref<engine::CapsuleCollider> m_Collider;
    engine::Ref<cWeapon> m_Weapon;
    engine::Vec2 m_FireRate{1, 1};  // shots per second
    int m_Damage = 1;
    int m_SwoopDistance = 100;
    int m_SwoopHeight = 20;  // absolute
    engine::Curve m_SwoopVelocityCurve;
    float m_SwoopSpeed = 20;
    float m_PlaneDamageDampening = 0.25f;

    // State.
    engine::Vec3 m_Velocity{0, 0, 0};
    float m_Speed = 0;
    engine::Vec3 m_TargetPosition{0, 0, 0};
    engine::Vec3 m_Direction{0, 0, 0};
    engine::Quat m_Rotation{1, 0, 0, 0};
    bool m_Attacking = false;
    float m_AttackTimer = 0;
    cEngineLoop m_SoundEngine;

protected:
    void OnStep() override;
    void OnFrame() override;
    void OnDeactivate() override;
};
