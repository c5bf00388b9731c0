/*
 * Runs a soldier that holds its post: a one-time setup in the first physics step, then a fire
 * timer in the frame update. Spawn rebuilds the pooled state, and SetOriginStructure must come
 * after it, because Spawn clears the structure link. With a watch tower found through that link,
 * the soldier registers itself and the timer path is switched off, which leaves Shoot to be called
 * from outside. Death uses the same link to unregister, tell the structure and decide whether the
 * body drops. Attacks on a target volume go through the inherited AttackTarget and have their own
 * cooldown.
 */
#include "game/enemies/soldiers/enemy_rocket_launcher.h"

#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/enemies/bosses/boss_watch_tower.h"
#include "game/enemies/enemy_context.h"
#include "game/enemies/outline_effect.h"
#include "game/flow/level/level.h"
#include "game/player/combat/attack_target_trigger.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/structures/structure.h"

ENGINE_REGISTER_COMPONENT(cEnemyRocketLauncher)

namespace {
constexpr int kGroundLayer = 11;
constexpr int kAttackTargetLayer = 19;
constexpr float kOneDeath = 0.5f;  // it always falls the same way
}  // namespace

void cEnemyRocketLauncher::Describe(engine::Fields<cEnemyRocketLauncher>& fields) {
    fields.Extends<cFootSoldier>();
    fields.Add("m_FireRate", &cEnemyRocketLauncher::m_FireRate);
    fields.Add("m_AttackAccuracy", &cEnemyRocketLauncher::m_AttackAccuracy);
    fields.Add("m_Damage", &cEnemyRocketLauncher::m_Damage);
    fields.Add("m_Outline", &cEnemyRocketLauncher::m_Outline);
    fields.Add("m_Target", &cEnemyRocketLauncher::m_Target);
    fields.Add("m_HarderDifficulty_FireRate", &cEnemyRocketLauncher::m_HarderDifficulty_FireRate);
    fields.Add("m_HarderDifficulty_AttackAccuracy", &cEnemyRocketLauncher::m_HarderDifficulty_AttackAccuracy);
    fields.Add("m_HarderDifficulty_Damage", &cEnemyRocketLauncher::m_HarderDifficulty_Damage);
    fields.Add("m_SplitPaths_HardPathHP", &cEnemyRocketLauncher::m_SplitPaths_HardPathHP);
    fields.Add("m_SplitPaths_HardPathAccuracy", &cEnemyRocketLauncher::m_SplitPaths_HardPathAccuracy);
}

void cEnemyRocketLauncher::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    // The attack timer carries over: a reused soldier first waits out what
    // was left of its last interval.
    cFootSoldier::Spawn(position, target);
    // These resets run after the base Spawn, which may call ApplyHarderDifficulty and overwrite
    // m_AttackAccuracy. Copying the accuracy any earlier would give this life the easier value.
    m_OnGround = false;
    m_Attacking = false;
    m_AutoAttackingDisabled = false;
    m_AppliedAttackAccuracy = m_AttackAccuracy;
    m_OriginStructure.Reset();
    if (cOutlineEffect* outline = m_Outline.Get()) outline->SetOutlined(false);
    if (engine::Object* marker = m_Target.Get()) marker->SetActive(false);
    // The hard path has the last word on accuracy: it replaces the applied copy only, so
    // m_AttackAccuracy is intact for the next spawn.
    if (enemies::OnHardPathStage()) {
        if (cHP* hp = m_HP.Get()) hp->SetMaxHP(m_SplitPaths_HardPathHP);
        m_AppliedAttackAccuracy = m_SplitPaths_HardPathAccuracy;
    }
}

// The harder values replace the template's for the rest of the run. Its
// attack on a target keeps the template's damage.
void cEnemyRocketLauncher::ApplyHarderDifficulty() {
    m_Damage = m_HarderDifficulty_Damage;
    m_AttackAccuracy = m_HarderDifficulty_AttackAccuracy;
    m_FireRate = m_HarderDifficulty_FireRate;
}

void cEnemyRocketLauncher::SetOriginStructure(cStructure* structure) {
    m_OriginStructure = structure;
    cBossWatchTower* tower = OriginWatchTower();
    // Without a tower the structure is still remembered for Death, and the soldier goes on firing
    // by its own timer.
    if (!tower) return;
    // A watch tower's soldiers fire only when the tower picks them.
    m_AutoAttackingDisabled = true;
    tower->RegisterRocketLauncher(*this);
    if (cOutlineEffect* outline = m_Outline.Get()) outline->SetOutlined(true);
    if (engine::Object* marker = m_Target.Get()) marker->SetActive(true);
}

cBossWatchTower* cEnemyRocketLauncher::OriginWatchTower() const {
    cStructure* structure = m_OriginStructure.Get();
    cLevel* level = Core::Level.Get();
    // Outside a boss level the answer is null even if the structure has a tower above it, so
    // callers treat null as the ordinary case.
    if (!structure || !level || level->GetLevelType() != Enums::eLevelType::BOSS) return nullptr;
    return structure->GetObject().GetComponentInParent<cBossWatchTower>();
}

void cEnemyRocketLauncher::OnStep() {
    if (m_Dead) return;
    float t = engine::Time::FixedStep();
    engine::Rigidbody* body = m_Rigidbody.Get();
    // Spawn leaves the body non-kinematic, and the first step freezes it and takes the heading
    // once. The flag also opens the fire timer in OnFrame, so no timed shot comes before this
    // step.
    if (!m_Attacking) {
        m_Attacking = true;
        if (engine::Animator* animator = Animator()) animator->SetBool("Idle", true);
        if (body) body->SetKinematic(true);
        m_Direction = enemies::NormalisedOrZero(engine::math::Flattened(m_TargetPosition - GetTransform().Position()));
    }
    if (m_HitRecoilTimer > 0) m_HitRecoilTimer -= t;
    // It stands where it was put from its first step on.
    m_Velocity = engine::Vec3(0);
    if (body) body->SetVelocity(m_Velocity);
    TurnTowardHeading(t);
    if (PastDespawnLine()) Despawn();
}

void cEnemyRocketLauncher::OnFrame() {
    // Calls cEnemy's version and not cFootSoldier's, which would run the hit pulse and both attack
    // steps a second time in the same frame.
    cEnemy::OnFrame();
    float dt = engine::Time::Delta();
    StepHitPulse(dt);
    if (m_Dead) return;
    // Its own fire does not wait for play; its attack on a target does.
    if (m_Attacking && !m_AutoAttackingDisabled && m_Weapon) {
        // The timer runs only while automatic fire is allowed, so for a tower's soldier it stands
        // still between shots.
        m_AttackTimer -= enemies::TimerStep(dt, m_IceTimer > 0);
        if (m_AttackTimer <= 0) Shoot();
    }
    AttackObstacle(dt);
    AttackTarget(dt);
}

void cEnemyRocketLauncher::Shoot() {
    cWeapon* weapon = m_Weapon.Get();
    if (!weapon) return;
    engine::Vec3 aim = enemies::PlayerPosition();
    // The roll must exceed the accuracy to miss: at 0.8 a roll of 0.9 goes wide, while 0.8 itself
    // is still on target.
    if (Vector2Extension::RandomValue({0, 1}) > m_AppliedAttackAccuracy) aim = enemies::SoldierMiss(aim);
    weapon->Fire(aim, m_Damage, 1);
    sfx::Play(cAudioManager::Sound::TANK_FIRE);
    // The rate is drawn anew for each shot and inverted into seconds: 0.5 shots per second gives a
    // wait of 2, and 4 gives 0.25. Both ends of m_FireRate must be above zero for the wait to be
    // finite and positive.
    m_AttackTimer = 1 / Vector2Extension::RandomValue(m_FireRate);
}

// AttackTarget calls this after firing the weapon at a target volume. Shoot does not pass through
// there, so it plays the sound itself.
void cEnemyRocketLauncher::OnRangedAttack() { sfx::Play(cAudioManager::Sound::TANK_FIRE); }

void cEnemyRocketLauncher::OnCollisionEnter(const engine::Collision& collision) {
    // One touch counts for the whole life, since only Spawn clears the flag. Death reads it to
    // tell a soldier on the ground from one still up on its structure.
    if (collision.collider && collision.collider->GetObject().Layer() == kGroundLayer) m_OnGround = true;
    cFootSoldier::OnCollisionEnter(collision);
}

// Unlike the others it keeps its facing at a target volume.
void cEnemyRocketLauncher::OnTriggerEnter(engine::Collider& other) {
    if (m_Dead || other.GetObject().Layer() != kAttackTargetLayer) return;
    auto* trigger = other.GetObject().GetComponentInParent<cAttackTargetTrigger>();
    if (!trigger) return;
    m_AttackingTarget = trigger->GetTarget();
    m_MeleeAttackTarget = trigger->m_Melee;
    // A zero heading makes TurnTowardHeading return early, and OnStep sets the heading only in its
    // first step, so later steps leave the rotation alone.
    m_Direction = m_Velocity = engine::Vec3(0);
    if (!m_MeleeAttackTarget)
        if (engine::Animator* animator = Animator()) animator->SetBool("Idle", true);
}

void cEnemyRocketLauncher::Death() {
    // Goes straight to cEnemy, because the foot soldier's Death would switch off the collider and
    // freeze the body, which a falling corpse must not have.
    cEnemy::Death();
    if (IsAlive() || m_Despawned) return;
    if (cBossWatchTower* tower = OriginWatchTower()) tower->UnregisterRocketLauncher(*this);
    cStructure* structure = m_OriginStructure.Get();
    if (structure) structure->EnemyDied(*this);
    const cHP* ruin = structure ? structure->m_HP.Get() : nullptr;
    // On a structure that is gone, a soldier that never touched the ground
    // falls from the ruin; any other stays where it died.
    bool falls = structure && ruin && ruin->GetHP() <= 0 && !m_OnGround;
    // One flag drives both parts. With the structure at 0 HP and no ground touched, the collider
    // stays on and the body is dynamic with gravity; with 10 HP left, the collider goes off and
    // the body stays kinematic.
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(falls);
    if (auto* body = m_Rigidbody.Get()) {
        body->SetKinematic(!falls);
        if (falls) body->SetUseGravity(true);
    }
    if (engine::Animator* animator = Animator()) {
        animator->SetFloat("DeathType", kOneDeath);
        animator->SetBool("Dead", true);
    }
    if (cOutlineEffect* outline = m_Outline.Get()) outline->SetOutlined(false);
    if (engine::Object* marker = m_Target.Get()) marker->SetActive(false);
    ShowDeathEffects();
}
