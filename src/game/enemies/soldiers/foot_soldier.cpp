/*
 * Moves infantry with a heading and a speed in the physics step and runs their attacks in the
 * frame update. Spawn sets up everything a pooled soldier needs, then calls the virtual hooks for
 * difficulty and animator. Collisions and triggers only record what he has met; AttackObstacle and
 * AttackTarget act on it later, each on its own cooldown. A melee blow takes two stages: the
 * cooldown starts the animation, and the animation's event calls MeleeAttack, which deals the
 * damage. Derived soldiers reuse these steps in their own OnStep and OnFrame, so a change here
 * reaches them too.
 */
#include "game/enemies/soldiers/foot_soldier.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy_context.h"
#include "game/player/combat/attack_target_trigger.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/player.h"
#include "game/player/structures/obstacle.h"

ENGINE_REGISTER_COMPONENT(cFootSoldier)

namespace {
constexpr int kObstacleLayer = 15;
constexpr int kAttackTargetLayer = 19;
constexpr float kEaseRate = 5;       // direction x units per second once level with the target
constexpr float kTurnRate = 120;     // degrees per second
constexpr float kTargetLead = 0.1f;  // the target lies at least this far toward the player
constexpr float kDespawnBehindPlayer = 5;

}  // namespace

void cFootSoldier::Describe(engine::Fields<cFootSoldier>& fields) {
    fields.Extends<cSoldierEnemy>();
    fields.Add("m_Rigidbody", &cFootSoldier::m_Rigidbody).Required();
    fields.Add("m_SpeedCurve", &cFootSoldier::m_SpeedCurve);
    fields.Add("m_ConvoySpeed", &cFootSoldier::m_ConvoySpeed);
    fields.Add("m_Collider", &cFootSoldier::m_Collider).Required();
    fields.Add("m_DamageToObstacle", &cFootSoldier::m_DamageToObstacle);
    fields.Add("m_ObstacleDamageCooldownDuration", &cFootSoldier::m_ObstacleDamageCooldownDuration);
    fields.Add("m_DamageToTarget", &cFootSoldier::m_DamageToTarget);
    fields.Add("m_TargetDamageCooldownDuration", &cFootSoldier::m_TargetDamageCooldownDuration);
    fields.Add("m_Weapon", &cFootSoldier::m_Weapon);
    fields.Add("m_HarderDifficulty_SpeedCurve", &cFootSoldier::m_HarderDifficulty_SpeedCurve);
    fields.Add("m_HarderDifficulty_DamageToTarget", &cFootSoldier::m_HarderDifficulty_DamageToTarget);
}

void cFootSoldier::OnCreate() {
    cSoldierEnemy::OnCreate();
    // Bound once per object, not per spawn, so a reused soldier does not collect several handlers
    // and strike several times with one swing.
    if (engine::Animator* animator = Animator()) animator->OnEvent(*this, "MeleeAttack", [this] { MeleeAttack(); });
}

void cFootSoldier::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    GetTransform().SetPosition(position);
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(true);
    if (auto* body = m_Rigidbody.Get()) body->SetKinematic(false);

    // Both must hold: the level runs a convoy and this kind of soldier follows convoy speed. The
    // result also selects the facing below.
    bool convoy = m_Convoy && UsesConvoySpeed();
    if (convoy) {
        m_Speed = m_ConvoySpeed;
    } else {
        const engine::Curve& curve = enemies::HarderDifficulty() ? m_HarderDifficulty_SpeedCurve : m_SpeedCurve;
        m_Speed = curve.Evaluate(enemies::DifficultyLevel());
    }
    // Keeps the target on the player's side of the spawn point. Spawning at z 50 with a target at
    // z 60 gives 49.9, while a target at z 10 stays at 10. The heading therefore has a negative z
    // part and is never zero at the start.
    m_TargetPosition = {target.x, target.y, std::min(target.z, position.z - kTargetLead)};
    m_Direction = enemies::NormalisedOrZero(Vector3Extension::Flattened(m_TargetPosition - position));
    m_Velocity = engine::Vec3(0);
    // The starting facing is fixed and may differ from the heading; TurnTowardHeading closes the
    // gap over the next steps.
    m_Rotation = engine::math::LookRotation(convoy ? engine::Vec3(-1, 0, 0) : engine::Vec3(0, 0, -1));
    GetTransform().SetRotation(m_Rotation);

    ResetLooks();
    // Left from an earlier life, these would hold the new soldier in place or have him hacking at
    // something far away.
    m_AttackingTarget.Reset();
    m_CollidingObstacle.Reset();
    m_MeleeAttackTarget = false;
    // A virtual call, so a derived class has its harder values in place before the rest of its own
    // Spawn runs.
    if (enemies::HarderDifficulty()) ApplyHarderDifficulty();
    // This check is what lets ResetAnimator and its overrides use the animator unchecked.
    if (Animator()) ResetAnimator();
}

void cFootSoldier::ResetAnimator() {
    engine::Animator* animator = Animator();
    animator->SetFloat("RunType", 0);
    animator->SetBool("Dead", false);
    animator->SetFloat("AnimationSpeed", 1);
}

void cFootSoldier::OnStep() {
    if (m_Dead) return;
    float t = engine::Time::FixedStep();
    engine::Rigidbody* body = m_Rigidbody.Get();
    EasePastTarget(t);
    // The vertical part comes from the body, so gravity keeps building up; writing 0 there would
    // restart the fall in every step.
    m_Velocity = {m_Direction.x * m_Speed, body ? body->Velocity().y : 0.0f, m_Direction.z * m_Speed};
    AdjustVelocity(t);
    if (m_HitRecoilTimer > 0) {
        m_HitRecoilTimer -= t;
        // Recoil stops him fully, vertical motion included, and comes after AdjustVelocity so that
        // nothing added there survives it.
        m_Velocity = engine::Vec3(0);
    }
    if (engine::Transform* target = m_AttackingTarget.Get()) {
        m_Velocity = engine::Vec3(0);
        // The heading is not normalised here, which cannot affect speed because the velocity is
        // already zero; it only steers the turn.
        m_Direction = Vector3Extension::Flattened(target->Position() - GetTransform().Position());
    }
    if (m_IceTimer > 0)
        if (const cSettings* settings = Core::Settings.Get()) m_Velocity *= settings->m_IceSlowdown;
    if (body) body->SetVelocity(m_Velocity);
    TurnTowardHeading(t);
    if (PastDespawnLine()) Despawn();
}

void cFootSoldier::EasePastTarget(float step) {
    float x = GetTransform().Position().x;
    // Past is judged along the direction of travel: moving right at x 4 with a target at x 3
    // counts, moving left there does not. With x at 0 neither case holds, so a finished easing
    // stays finished.
    bool past = (m_Direction.x > 0 && x >= m_TargetPosition.x) || (m_Direction.x < 0 && x <= m_TargetPosition.x);
    if (!past) return;
    float ease = kEaseRate * step;
    // At a step of 0.02 the ease is 0.1, so a heading of (0.6, -0.8) in x and z becomes (0.5,
    // -0.8). What is no larger than the ease snaps to 0, since subtracting it would flip the sign
    // and make him sway.
    m_Direction.x = std::abs(m_Direction.x) <= ease ? 0.0f : m_Direction.x - std::copysign(ease, m_Direction.x);
    // Back to unit length, here about (0.53, -0.85), so that he keeps his full speed while
    // straightening out.
    m_Direction = enemies::NormalisedOrZero(m_Direction);
}

void cFootSoldier::TurnTowardHeading(float step) {
    // With no heading there is nothing to face, so he keeps his present rotation.
    if (glm::dot(m_Direction, m_Direction) < 1e-10f) return;
    enemies::Face(GetTransform(), m_Rotation, m_Direction, kTurnRate, step);
}

bool cFootSoldier::PastDespawnLine() const {
    engine::Vec3 position = GetTransform().Position();
    // A convoy soldier leaves by x alone and never reaches the test against the player.
    if (m_Convoy && UsesConvoyDespawn()) return position.x <= m_TargetPosition.x;
    cPlayer* player = Core::Player.Get();
    // With the player at z 10 he goes once below z 5; at exactly 5 he stays. Without a player this
    // is false.
    return player && position.z < player->GetTransform().Position().z - kDespawnBehindPlayer;
}

void cFootSoldier::OnFrame() {
    cEnemy::OnFrame();
    // Runs before the death check, so the pulse of the killing hit still plays out on the corpse.
    StepHitPulse(engine::Time::Delta());
    if (m_Dead) return;
    AttackObstacle(engine::Time::Delta());
    AttackTarget(engine::Time::Delta());
}

void cFootSoldier::AttackObstacle(float dt) {
    cObstacle* obstacle = m_CollidingObstacle.Get();
    if (!obstacle) return;
    // The reference is dropped here, in the frame after the obstacle falls, which also makes
    // HasCollidingObstacle false again.
    if (obstacle->IsDestroyed()) {
        m_CollidingObstacle.Reset();
        return;
    }
    m_ObstacleDamageCooldownTimer -= dt;
    if (m_ObstacleDamageCooldownTimer > 0) return;
    m_ObstacleDamageCooldownTimer = m_ObstacleDamageCooldownDuration;
    // The blow lands on the attack animation's event.
    if (engine::Animator* animator = Animator()) animator->SetTrigger("Attack");
}

void cFootSoldier::AttackTarget(float dt) {
    engine::Transform* target = m_AttackingTarget.Get();
    if (!target) return;
    // Returning before the countdown freezes the cooldown outside gameplay, so no attack is saved
    // up for the moment play resumes.
    if (!enemies::InGameplay()) return;
    m_TargetDamageCooldownTimer -= dt;
    if (m_TargetDamageCooldownTimer > 0) return;
    m_TargetDamageCooldownTimer = m_TargetDamageCooldownDuration;
    // Melee only starts the swing, with the damage left to MeleeAttack. A ranged attack fires at
    // once and then gives the derived class its hook.
    if (m_MeleeAttackTarget) {
        if (engine::Animator* animator = Animator()) animator->SetTrigger("Attack");
    } else if (cWeapon* weapon = m_Weapon.Get()) {
        weapon->Fire(target->Position(), m_DamageToTarget, 1);
        OnRangedAttack();
    }
}

bool cFootSoldier::HasCollidingObstacle() const { return m_CollidingObstacle.Get() != nullptr; }

void cFootSoldier::MeleeAttack() {
    // Both kinds of swing raise the same event, so the target is decided when the blow lands. An
    // attack target comes before an obstacle, and its damage goes to the player, not to the
    // target's transform.
    if (m_AttackingTarget) {
        if (cPlayer* player = Core::Player.Get()) player->Hit(m_DamageToTarget, this);
        sfx::Play(cAudioManager::Sound::ENEMY_ATTACK);
    } else if (cObstacle* obstacle = m_CollidingObstacle.Get()) {
        // Looked up again at the moment of the blow, because the obstacle may have been dropped
        // since the swing began.
        obstacle->Hit(m_DamageToObstacle, false, false);
    }
}

void cFootSoldier::OnTriggerEnter(engine::Collider& other) {
    if (m_Dead || other.GetObject().Layer() != kAttackTargetLayer) return;
    auto* trigger = other.GetObject().GetComponentInParent<cAttackTargetTrigger>();
    if (!trigger) return;
    m_AttackingTarget = trigger->GetTarget();
    m_MeleeAttackTarget = trigger->m_Melee;
    if (engine::Transform* target = m_AttackingTarget.Get())
        m_Direction = Vector3Extension::Flattened(target->Position() - GetTransform().Position());
    m_Velocity = engine::Vec3(0);
    // Only a shooter goes idle here; a melee attacker gets his animation from the Attack trigger.
    if (!m_MeleeAttackTarget)
        if (engine::Animator* animator = Animator()) animator->SetBool("Idle", true);
}

void cFootSoldier::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || collision.collider->GetObject().Layer() != kObstacleLayer) return;
    // It pushes on while it hacks; an indestructible obstacle is only pushed against.
    cObstacle* obstacle = collision.collider->GetObject().GetComponentInParent<cObstacle>();
    // Touching an indestructible obstacle also clears an earlier one, so AttackObstacle then has
    // nothing to strike.
    m_CollidingObstacle = obstacle && !obstacle->IsIndestructible() ? obstacle : nullptr;
}

void cFootSoldier::Death() {
    cEnemy::Death();
    FallDead();
}

bool cFootSoldier::FallDead() {
    // cEnemy::Death may return with the soldier still alive or already despawned, so the state is
    // tested here and not assumed.
    if (IsAlive() || m_Despawned) return false;
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(false);
    if (auto* body = m_Rigidbody.Get()) body->SetKinematic(true);
    if (engine::Animator* animator = Animator()) {
        // Halving the drawn whole number gives the blend value: 1 becomes 0.5.
        animator->SetFloat("DeathType", float(engine::random::Range(0, 3)) * 0.5f);
        animator->SetBool("Dead", true);
    }
    ShowDeathEffects();
    // Tells a caller that the body really fell, so it can add its own clean-up, as the shooter
    // does with his outline.
    return true;
}
