// Every shot in the game: a pooled projectile that flies by its rigid body
// and, each physics step, sweeps a sphere over the path flown since the last
// one. What the sweep touches is resolved by the layer of the collider hit.
// Its lifetime is kept by the update hub's interval receivers.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/incremental_upgrade.h"
#include "game/common/object_type.h"
#include "game/core/time_receivers.h"

namespace engine {
class Rigidbody;
}
class cEnemy;
class cHelper;
class cHelperUnit;
class cStructure;
class cDecal;
class cBulletLifetime;

class cBullet : public engine::Component {
    ENGINE_COMPONENT(cBullet)
public:
    static void Describe(engine::Fields<cBullet>& fields);

    // Starts a bullet popped from the pool; the caller does not activate it.
    void Spawn(const engine::Vec3& position, const engine::Quat& rotation, int damage, float speedMultiplier,
               cEnemy* enemySource, cHelper* helperSource, cStructure* strucureSource, cHelperUnit* helperUnit);
    void Explode(bool playerInflicted);
    void SetDespawnTime(float time);

    Enums::eObjectType BulletType() const { return m_BulletType; }
    bool CollisionEnabled() const { return m_CollisionEnabled; }
    bool IsPlayerBullet() const { return m_PlayerBullet; }
    int Damage() const { return m_BulletDamage; }
    float DespawnTimer() const { return m_DespawnTimer; }
    float AppliedSpeed() const { return m_AppliedBulletSpeed; }
    float ExplodeSize() const { return m_ExplodeSize; }

    // The enemy a secondary-weapon rocket steers at; set right after Spawn.
    engine::Ref<cEnemy> m_SecondaryShotHoming;
    // What the rocket launcher writes for its rockets.
    int m_ExplodeDamage = 0;

private:
    friend class cBulletLifetime;

    void OnCreate() override;
    void OnStep() override;

    // Resolves a sweep hit by layer; false when the bullet lives on.
    bool ResolveHit(const engine::SceneHit& hit);
    void HitPlayer();
    // False when an explosive bullet blew up on the kill.
    bool HitEnemy(const engine::SceneHit& hit);
    void HitSurface(const engine::SceneHit& hit);
    void HitObstacle(const engine::SceneHit& hit);
    void HitStructure(const engine::SceneHit& hit);
    void PlayDecal(cDecal* decal, const engine::SceneHit& hit);
    void Steer();
    // False when the bullet left play.
    bool Home(float step);
    void PopEffectAt(Enums::eObjectType type, const engine::SceneHit& hit);
    void MoveToClosestPoint(const engine::SceneHit& hit);
    // The flash, fireball and sound of a blast where the bullet is.
    void ShowBurst();
    bool IsEnemyRocket() const;
    void ReturnToPool();
    void StartLifetime();
    void LifetimeEnded(cBulletLifetime& lifetime);
    bool FromHelper() const { return m_FromHelper; }

    Enums::eObjectType m_BulletType = Enums::eObjectType::NOT_SET;
    bool m_CollisionEnabled = false;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    float m_BulletSpeed = 500;
    float m_AppliedBulletSpeed = 0;
    float m_BulletAcceleration = 0;
    bool m_Homing = false;
    float m_HomingTimer = 0;
    float m_BulletCollisionRadius = 0.15f;
    int m_BulletDamage = 0;
    float m_DespawnTimer = 0;
    std::vector<int> m_HitLayers;  // authored; m_HitMask is made from it
    uint32_t m_HitMask = 0;
    engine::Ref<cEnemy> m_EnemySource;
    int m_EnemySourceSpawn = 0;  // the shooter's spawn id when it fired
    engine::Ref<cHelper> m_HelperSource;
    engine::Ref<cHelperUnit> m_HelperUnitSource;
    engine::Ref<cStructure> m_StructureSource;
    // The sweep's ray: where the last step ended, along the spawn forward.
    engine::Vec3 m_RayOrigin{0, 0, 0};
    engine::Vec3 m_RayDirection{0, 0, 1};
    engine::SceneHit m_Hit;
    float m_ExplodeSize = 1;
    bool m_PlayerBullet = false;
    // Who fired it, as stored at spawn: a shooter destroyed in flight does
    // not turn its bullet into the player's.
    bool m_FromHelper = false;
    bool m_FromEnemy = false;
    // The ally that fired it (crew kind, or DRONE_MINIGUN), for the level's
    // tally of the allies' kills; -1 for everyone else.
    int m_Ally = -1;

    // One lifetime per spawn; a lifetime whose hub registration is still
    // ending is left to end, and the new spawn takes another.
    std::vector<engine::Ref<cBulletLifetime>> m_Lifetimes;
    engine::Ref<cBulletLifetime> m_Lifetime;
};
