/*
 * Flies the plane toward its target, then into a low swoop over the player's line while it drops
 * its weapon. OnStep decides when the swoop starts and marks it by setting the target height to
 * the swoop height; that height then selects the speed, and m_Attacking lets OnFrame begin the
 * drops. Hit weakens damage according to how far the plane has come down. Spawn undoes the
 * collider and rigidbody changes made by Death, so it must run before the plane flies again.
 */
#include "game/enemies/air/enemy_plane.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/enemies/air/flight.h"
#include "game/enemies/enemy_context.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"

ENGINE_REGISTER_COMPONENT(cEnemyPlane)

using Enums::eObjectType;
using Sound = cAudioManager::Sound;

namespace {
constexpr float kTurnRate = 60;      // degrees per second
constexpr float kTargetLead = 0.1f;  // the target lies at least this far toward the player
constexpr float kDespawnBehind = 5;
constexpr float kExplosionScale = 10;
const engine::Vec3 kBack{0, 0, -1};
const engine::Vec3 kScrapOffset{0, 1, 0};
}  // namespace

void cEnemyPlane::Describe(engine::Fields<cEnemyPlane>& fields) {
    fields.Extends<cEnemy>();
    fields.Add("m_Rigidbody", &cEnemyPlane::m_Rigidbody);
    fields.Add("m_SpeedCurve", &cEnemyPlane::m_SpeedCurve);
    fields.Add("m_Collider", &cEnemyPlane::m_Collider);
    fields.Add("m_Weapon", &cEnemyPlane::m_Weapon);
    fields.Add("m_FireRate", &cEnemyPlane::m_FireRate);
    fields.Add("m_Damage", &cEnemyPlane::m_Damage);
    fields.Add("m_SwoopDistance", &cEnemyPlane::m_SwoopDistance);
    fields.Add("m_SwoopHeight", &cEnemyPlane::m_SwoopHeight);
    fields.Add("m_SwoopVelocityCurve", &cEnemyPlane::m_SwoopVelocityCurve);
    fields.Add("m_SwoopSpeed", &cEnemyPlane::m_SwoopSpeed);
    fields.Add("m_PlaneDamageDampening", &cEnemyPlane::m_PlaneDamageDampening);
}

void cEnemyPlane::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    GetTransform().SetPosition(position);
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(true);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetKinematic(false);
    m_Speed = m_SpeedCurve.Evaluate(enemies::DifficultyLevel());
    // Keeps the target on the player's side of the spawn point, so the first heading cannot point
    // away or be zero. Spawning at z 100 with a target at z 120 gives 99.9.
    m_TargetPosition = {target.x, target.y, std::min(target.z, position.z - kTargetLead)};
    m_Direction = enemies::NormalisedOrZero(engine::math::Flattened(m_TargetPosition - position));
    m_Velocity = engine::Vec3(0);
    // The plane starts out facing straight back along z whatever its heading; OnStep turns it from
    // there.
    m_Rotation = engine::math::LookRotation(kBack);
    GetTransform().SetRotation(m_Rotation);
    ResetLooks();
    m_Attacking = false;
    m_SoundEngine.StartFollowing(Sound::PLANE_ENGINE_LOOP, GetTransform());
}

void cEnemyPlane::OnStep() {
    if (m_Dead) return;
    float dt = engine::Time::Delta();
    engine::Vec3 position = GetTransform().Position();
    engine::Vec3 player = enemies::PlayerPosition();
    float swoopHeight = float(m_SwoopHeight);
    if (Flight::SwoopStarts(position, m_TargetPosition, swoopHeight, float(m_SwoopDistance))) {
        m_TargetPosition.y = swoopHeight;
        // Aims at the player's x as it is on this step.
        m_TargetPosition.x = player.x;
        m_Attacking = true;
    }

    Flight::EaseToward(m_Direction, enemies::NormalisedOrZero(m_TargetPosition - position), dt);
    // The exact comparison holds because the swoop branch stored this same converted value in the
    // target.
    float speed = m_TargetPosition.y == swoopHeight ? m_SwoopSpeed : m_Speed;
    m_Velocity.x = m_Direction.x * speed;
    m_Velocity.z = speed * m_Direction.z;
    // Vertical speed comes from the swoop curve and not from the heading, so neither m_Speed nor
    // m_SwoopSpeed scales it.
    m_Velocity.y = Flight::SwoopClimb(m_SwoopVelocityCurve, m_SpawnHeight, swoopHeight, position.y, m_TargetPosition.y);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetVelocity(m_Velocity);

    // A heading shorter than about 0.00001 gives no usable direction to turn to, so the last
    // rotation is kept.
    if (engine::math::SqrMagnitude(m_Direction) >= 1e-10f)
        enemies::Face(GetTransform(), m_Rotation, m_Velocity, kTurnRate, dt);
    // With the player at z 100 the plane goes once it is below 95.
    if (position.z < player.z - kDespawnBehind) Despawn();
}

void cEnemyPlane::OnFrame() {
    cEnemy::OnFrame();
    float dt = engine::Time::Delta();
    StepHitPulse(dt);
    // The drop timer stands still until the swoop has begun.
    if (m_Dead || !m_Attacking || !m_Weapon) return;
    m_AttackTimer -= dt;
    if (m_AttackTimer > 0) return;
    // The returned delay spaces the drops; m_AttackTimer has to be reloaded or one would fall
    // every frame.
    m_AttackTimer =
        Flight::DropAhead(*m_Weapon, GetTransform(), float(m_SwoopHeight), m_SwoopSpeed, m_Damage, m_FireRate);
}

void cEnemyPlane::OnDeactivate() { m_SoundEngine.Stop(); }

float cEnemyPlane::DamageFactor() const {
    float t = Flight::Progress(m_SpawnHeight, float(m_SwoopHeight), GetTransform().Position().y);
    // Blends from the authored dampening at t 0 to full damage at t 1. With a dampening of 0.25
    // and t 0.5 the factor is 0.625, so a hit of 10 takes 6 once Hit drops the fraction.
    return m_PlaneDamageDampening + (1 - m_PlaneDamageDampening) * t;
}

void cEnemyPlane::Hit(int damage, bool, bool playerInflicted) {
    if (m_Dead) return;
    enemies::PlayerHitFeedback(playerInflicted);
    sfx::Play(Sound::DRONE_HIT);
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(int(std::trunc(float(damage) * DamageFactor())));
    if (!m_Dead)
        StartHitPulse();
    else if (enemies::SlowmoAndDestruction())
        StartDeathFlash();
}

void cEnemyPlane::Death() {
    cEnemy::Death();
    m_SoundEngine.Stop();
    // Nothing below applies to a plane that is still alive or was despawned.
    if (IsAlive() || m_Despawned || !m_Dead) return;
    // The plane leaves no falling wreck: it stops colliding, its body is frozen and the mesh is
    // hidden, while the explosion takes its place.
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(false);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetKinematic(true);
    PutOnDeathMaterial();
    if (engine::Transform* holder = m_MeshHolder.Get()) holder->GetObject().SetActive(false);
    engine::Vec3 position = GetTransform().Position();
    combat::ShowEffect(eObjectType::TANK_EXPLOSION, position, kExplosionScale);
    sfx::Play(Sound::EXPLOSION_PLANE);
    enemies::MaybeShowScrap(position + kScrapOffset);
    enemies::MaybeShowPlus1();
}
