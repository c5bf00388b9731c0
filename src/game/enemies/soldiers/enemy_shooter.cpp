/*
 * Switches a walking or truck-borne soldier between moving and firing. OnStep eases him level with
 * his target, tests StartsAttacking and zeroes his velocity while he attacks; OnFrame runs the
 * shot timer, and FireAtPlayer checks the line of sight again before each shot, falling back to
 * walking when it is blocked. A truck must set m_TroopTruck before Spawn, since that reference
 * decides whether the body is kinematic and whether he crouches. m_Registered ties his entry in
 * the wave manager's shooter count to a single removal, whether he dies or is deactivated.
 */
#include "game/enemies/soldiers/enemy_shooter.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy_context.h"
#include "game/enemies/outline_effect.h"
#include "game/enemies/vehicles/enemy_troop_truck.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/weapon.h"

ENGINE_REGISTER_COMPONENT(cEnemyShooter)

namespace {
constexpr float kSightLength = 100;
constexpr float kAimHeight = 1.75f;
constexpr float kStandingHeight = 3.5f;
constexpr float kCrouchedHeight = 2.5f;
constexpr float kCrouchedDrop = -0.5f;
}  // namespace

void cEnemyShooter::Describe(engine::Fields<cEnemyShooter>& fields) {
    fields.Extends<cFootSoldier>();
    fields.Add("m_Outline", &cEnemyShooter::m_Outline);
    fields.Add("m_AttackingRange", &cEnemyShooter::m_AttackingRange);
    fields.Add("m_AttackingLOSBlockingLayers", &cEnemyShooter::m_AttackingLOSBlockingLayers);
    fields.Add("m_FireRate", &cEnemyShooter::m_FireRate);
    fields.Add("m_AttackAccuracyCurve", &cEnemyShooter::m_AttackAccuracyCurve);
    fields.Add("m_Damage", &cEnemyShooter::m_Damage);
}

void cEnemyShooter::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cFootSoldier::Spawn(position, target);
    // The base Spawn has just made the body dynamic. A rider is made kinematic again here, so this
    // has to follow that call.
    if (m_TroopTruck)
        if (auto* body = m_Rigidbody.Get()) body->SetKinematic(true);
    m_Attacking = false;
    if (m_Registered) engine::log::Error("Shooter already registered ({})", GetObject().Name());
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->m_TotalShooterEnemies += 1;
    m_Registered = true;
    m_AttackAccuracy = m_AttackAccuracyCurve.Evaluate(enemies::DifficultyLevel());
    SetCrouched(false);
    EnableOutline(false);
}

void cEnemyShooter::ResetAnimator() {
    cFootSoldier::ResetAnimator();
    // No null check is needed: the base Spawn calls this only when there is an animator.
    Animator()->SetBool("Idle", false);
    Animator()->SetBool("Crouched", false);
}

// Raises only the damage dealt at an attack target; the aimed shots at the player keep using
// m_Damage.
void cEnemyShooter::ApplyHarderDifficulty() { m_DamageToTarget = m_HarderDifficulty_DamageToTarget; }

void cEnemyShooter::SetCrouched(bool crouched) {
    engine::CapsuleCollider* collider = m_Collider.Get();
    if (!collider) return;
    // The feet stay put while the head drops. Standing, a height of 3.5 around 0 spans -1.75 to
    // 1.75; crouched, 2.5 around -0.5 spans -1.75 to 0.75. Change height and drop together, or the
    // capsule lifts off or sinks into the ground.
    collider->SetHeight(crouched ? kCrouchedHeight : kStandingHeight);
    collider->SetCenter({0, crouched ? kCrouchedDrop : 0, 0});
}

void cEnemyShooter::EnableOutline(bool enable) {
    if (cOutlineEffect* outline = m_Outline.Get()) outline->SetOutlined(enable);
}

bool cEnemyShooter::HasLOStoPlayer() {
    engine::LayerMask mask = 0;
    for (int layer : m_AttackingLOSBlockingLayers) mask |= engine::LayerBit(layer);
    engine::Vec3 from = GetTransform().Position();
    engine::Vec3 toPlayer = enemies::NormalisedOrZero(engine::math::Flattened(enemies::PlayerPosition() - from));
    float radius = m_Collider ? m_Collider->Radius() : 0.5f;
    m_Hit = {};
    // A sphere as wide as the body is swept, not a thin ray, so a gap narrower than he is counts
    // as blocked. Any hit on a listed layer means no sight.
    return !engine::Physics().SphereCast(from, radius, toPlayer, kSightLength, mask, &m_Hit);
}

bool cEnemyShooter::StartsAttacking() {
    if (m_Attacking || HasCollidingObstacle()) return false;
    if (!m_TroopTruck) {
        float ahead = GetTransform().Position().z - enemies::PlayerPosition().z;
        // Comparing with exactly zero works because EasePastTarget snaps x to 0 at the end of its
        // easing. With a range of 30 and the player at z 10, he may start at z 40 but not at z 41.
        if (m_Direction.x != 0 || ahead > m_AttackingRange) return false;
    }
    return HasLOStoPlayer();
}

void cEnemyShooter::StartAttacking() {
    m_Attacking = true;
    // The first delay reads the fire rate as seconds, the later ones as shots per second.
    m_AttackTimer = Vector2Extension::RandomValue(m_FireRate);
    if (engine::Animator* animator = Animator()) {
        animator->SetBool("Idle", true);
        if (!m_TroopTruck) animator->SetBool("Crouched", true);
    }
    // A rider stays upright in both animation and collider, so only a man on foot becomes the
    // smaller target.
    if (!m_TroopTruck) SetCrouched(true);
    EnableOutline(true);
    // The heading toward the player is taken once, at the start of the attack, and is not
    // refreshed as the player moves.
    m_Direction =
        enemies::NormalisedOrZero(engine::math::Flattened(enemies::PlayerPosition() - GetTransform().Position()));
}

void cEnemyShooter::StopAttacking() {
    m_Attacking = false;
    if (engine::Animator* animator = Animator()) {
        animator->SetBool("Idle", false);
        animator->SetBool("Crouched", false);
    }
    EnableOutline(false);
    SetCrouched(false);
    // Heading straight down z leaves x at 0, so he can attack again as soon as StartsAttacking
    // finds a clear line.
    m_Direction = {0, 0, -1};
}

void cEnemyShooter::OnStep() {
    if (m_Dead) return;
    float t = engine::Time::FixedStep();
    engine::Rigidbody* body = m_Rigidbody.Get();
    EasePastTarget(t);
    // Tested after the easing and before the velocity is built, so a man who has just come level
    // stops in this same step.
    if (StartsAttacking()) StartAttacking();
    m_Velocity = {m_Direction.x * m_Speed, body ? body->Velocity().y : 0.0f, m_Direction.z * m_Speed};
    if (m_HitRecoilTimer > 0) {
        m_HitRecoilTimer -= t;
        m_Velocity = engine::Vec3(0);
    }
    if (m_Attacking) m_Velocity = engine::Vec3(0);
    // A target volume overrides the heading toward the player, so he turns to the target even
    // while attacking.
    if (engine::Transform* target = m_AttackingTarget.Get()) {
        m_Velocity = engine::Vec3(0);
        m_Direction = engine::math::Flattened(target->Position() - GetTransform().Position());
    }
    if (m_IceTimer > 0)
        if (const cSettings* settings = Core::Settings.Get()) m_Velocity *= settings->m_IceSlowdown;
    if (body) body->SetVelocity(m_Velocity);
    TurnTowardHeading(t);
    if (PastDespawnLine()) Despawn();
}

void cEnemyShooter::OnFrame() {
    cEnemy::OnFrame();
    float dt = engine::Time::Delta();
    StepHitPulse(dt);
    if (m_Dead) return;
    // The weapon is checked here because FireAtPlayer uses it unchecked.
    if (m_Attacking && m_Weapon) {
        m_AttackTimer -= enemies::TimerStep(dt, m_IceTimer > 0);
        if (m_AttackTimer <= 0) FireAtPlayer();
    }
    AttackObstacle(dt);
    AttackTarget(dt);
}

void cEnemyShooter::FireAtPlayer() {
    if (!HasLOStoPlayer()) {
        // m_AttackTimer is left at or below zero, which does no harm because StartAttacking draws
        // a new delay.
        StopAttacking();
        return;
    }
    engine::Vec3 aim = enemies::PlayerPosition() + engine::Vec3(0, kAimHeight, 0);
    if (engine::random::Value() > m_AttackAccuracy) aim = enemies::SoldierMiss(aim);
    m_Weapon->Fire(aim, m_Damage, 1);
    m_AttackTimer = 1 / Vector2Extension::RandomValue(m_FireRate);
}

void cEnemyShooter::Unregister() {
    // Death and OnDeactivate both come here, often for the same life; the flag lets only the first
    // call lower the count.
    if (!m_Registered) return;
    m_Registered = false;
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->m_TotalShooterEnemies -= 1;
}

void cEnemyShooter::Death() {
    cEnemy::Death();
    Unregister();
    if (FallDead()) EnableOutline(false);
}

void cEnemyShooter::LeaveTruck() {
    cEnemyTroopTruck* truck = m_TroopTruck.Get();
    // Cleared before the truck is told, so a call back into this method during ReleaseShooter
    // would find no truck to release again.
    m_TroopTruck.Reset();
    if (truck) truck->ReleaseShooter(*this);
    if (GetTransform().Parent() && GetObject().ActiveInHierarchy()) GetTransform().SetParent(nullptr, true);
}

// Off the seat and free of the truck, so that his next life is his own.
void cEnemyShooter::MoveBackToPool() { LeaveTruck(); }

void cEnemyShooter::OnDeactivate() {
    cFootSoldier::OnDeactivate();
    // Covers a soldier who leaves play without dying, who would otherwise stay in the wave's
    // count.
    Unregister();
    m_TroopTruck.Reset();
}
