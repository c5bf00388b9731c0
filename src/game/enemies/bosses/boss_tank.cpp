/*
 * Runs the tank boss from two hooks: OnStep drives and turns the hull and decides when the tank
 * has left, while OnFrame counts timers, turns the turret and fires. m_Phase links them, as the
 * hull rolls in MOVING alone. The phases share m_AttackTimer, so each switch reloads it for the
 * phase being entered. An attack target set by OnTriggerEnter takes precedence over the phase
 * steps. Spawn prepares a reused object for its next life, and both ends, killed or gone, pass
 * through Death.
 */
#include "game/enemies/bosses/boss_tank.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/effects/decal.h"
#include "game/core/random/vector_extensions.h"
#include "game/enemies/bosses/boss_revive.h"
#include "game/enemies/bosses/enemy_gunner.h"
#include "game/enemies/enemy_context.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/attack_target_trigger.h"
#include "game/player/combat/explosion_trigger.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/structures/obstacle.h"

ENGINE_REGISTER_COMPONENT(cBossTank)

using Enums::eObjectType;
using Sound = cAudioManager::Sound;

namespace {
// The tank itself sits on the enemy layer while alive and on the wreck layer once killed. The
// other two layers are what the collision and trigger callbacks filter on.
constexpr int kEnemyLayer = 10;
constexpr int kObstacleLayer = 15;
constexpr int kWreckLayer = 17;
constexpr int kAttackTargetLayer = 19;
constexpr float kTurnRate = 120;     // degrees per second
constexpr float kTargetLead = 0.1f;  // the target lies at least this far toward the player
constexpr int kShellsPerAttack = 3;
constexpr float kDriveAfterAttack = 5;  // seconds
constexpr float kDespawnBehind = 5;
// Compared with the dot of two rotations, which is the cosine of half the angle between them.
// 0.999999 allows about 0.16 degrees of error before a shot is held back.
constexpr float kAligned = 0.999999f;
constexpr float kWreckHop = 5;  // units per second upward
constexpr float kWreckPush = 5;
constexpr float kWreckSpin = 360;
constexpr float kExplosionScale = 4;
const engine::Vec3 kBack{0, 0, -1};
const engine::Vec3 kUp1{0, 1, 0};
}  // namespace

// State such as m_Phase is left out of the list, since it is set in code and not authored.
void cBossTank::Describe(engine::Fields<cBossTank>& fields) {
    fields.Extends<cEnemy>();
    fields.Add("m_Rigidbody", &cBossTank::m_Rigidbody);
    fields.Add("m_SpeedCurve", &cBossTank::m_SpeedCurve);
    fields.Add("m_Colliders", &cBossTank::m_Colliders);
    fields.Add("m_MainRenderer", &cBossTank::m_MainRenderer);
    fields.Add("m_Decal", &cBossTank::m_Decal);
    fields.Add("m_TurretWeapon", &cBossTank::m_TurretWeapon);
    fields.Add("m_TurretFireRate", &cBossTank::m_TurretFireRate);
    fields.Add("m_TurretAttackAccuracy", &cBossTank::m_TurretAttackAccuracy);
    fields.Add("m_RocketDamage", &cBossTank::m_RocketDamage);
    fields.Add("m_GunDuration", &cBossTank::m_GunDuration);
    fields.Add("m_GunWeapon", &cBossTank::m_GunWeapon);
    fields.Add("m_GunFireRate", &cBossTank::m_GunFireRate);
    fields.Add("m_GunAttackAimArea", &cBossTank::m_GunAttackAimArea);
    fields.Add("m_GunDamage", &cBossTank::m_GunDamage);
    fields.Add("m_GunnerParent", &cBossTank::m_GunnerParent);
    fields.Add("m_GunnerTarget", &cBossTank::m_GunnerTarget);
    fields.Add("m_TurretTurnSpeed", &cBossTank::m_TurretTurnSpeed);
    fields.Add("m_TankAimPositionX", &cBossTank::m_TankAimPositionX);
    fields.Add("m_TankAimPositionY", &cBossTank::m_TankAimPositionY);
    fields.Add("m_ExplosionSize", &cBossTank::m_ExplosionSize);
    fields.Add("m_ExplosionDamage", &cBossTank::m_ExplosionDamage);
    fields.Add("m_DisableOnDeath", &cBossTank::m_DisableOnDeath);
    fields.Add("m_EnableOnDeath", &cBossTank::m_EnableOnDeath);
    fields.Add("m_DeathExplosionObjects", &cBossTank::m_DeathExplosionObjects);
    fields.Add("m_DamageToObstacle", &cBossTank::m_DamageToObstacle);
    fields.Add("m_DamageToTarget", &cBossTank::m_DamageToTarget);
    fields.Add("m_TargetDamageCooldownDuration", &cBossTank::m_TargetDamageCooldownDuration);
}

// The base Spawn comes first because it refills the hit points and sets m_Convoy, which OnStep
// reads. The rest reverses what Death did to the layer, colliders, body and materials. ApplyStored
// has to stay last, or the fresh points would overwrite the snapshot kept across a revive.
void cBossTank::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    GetTransform().SetPosition(position);
    GetObject().SetLayer(kEnemyLayer);
    for (const auto& ref : m_Colliders)
        if (engine::Collider* collider = ref.Get()) collider->SetEnabled(true);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        // Death leaves gravity on and both freezes off. A driving hull needs the opposite: OnStep
        // moves it by velocity, and it must neither sink nor tip over.
        body->SetKinematic(false);
        body->SetUseGravity(false);
        body->SetFreezeRotation(true);
        body->SetFreezePositionY(true);
    }
    // Read once per life, so the tank drives at one constant speed.
    m_Speed = m_SpeedCurve.Evaluate(0);
    // Keeps the z part of the direction negative, so the tank can neither drive away from the
    // player nor get a zero direction. Spawned at z 30 with a target at z 40, it takes 29.9; a
    // target at z 5 stays 5.
    m_TargetPosition = {target.x, target.y, std::min(target.z, position.z - kTargetLead)};
    m_Direction = enemies::NormalisedOrZero(engine::math::Flattened(m_TargetPosition - position));
    m_Velocity = engine::Vec3(0);
    m_Rotation = engine::math::LookRotation(kBack);
    GetTransform().SetRotation(m_Rotation);

    ResetLooks();
    MakeWhole(m_DisableOnDeath, m_EnableOnDeath, m_DeathExplosionPoses, m_DeathExplosionObjects);

    m_Phase = eTankPhase::MOVING;
    // FrameMoving picks the attack that was not the last one, so this start value makes the shells
    // come first.
    m_LastAttackingPhase = eTankPhase::MACHINEGUN;
    m_AttackingTarget.Reset();
    // A rate in shots per second becomes a wait in seconds: a draw of 0.5 gives 2. The rates have
    // to be above zero, as a draw of 0 would make the wait endless.
    m_AttackTimer = 1 / Vector2Extension::RandomValue(m_TurretFireRate);
    if (cWeapon* turret = m_TurretWeapon.Get()) turret->GetTransform().SetLocalRotation(engine::math::Identity());
    // Drops a gunner left over from an earlier life; otherwise Man would keep him and not ask the
    // waves for a new one.
    m_Gunner.Clear(m_GunnerTarget.Get());
    m_SoundEngine.StartFollowing(Sound::TANK_ENGINE_LOOP, GetTransform());
    m_CollidingObstacle.Reset();
    BossRevive::ApplyStored(*this);
}

std::vector<int> cBossTank::GetReviveState() { return BossRevive::HitPoints(m_HP.Get()); }

void cBossTank::SetReviveState(const std::vector<int>& reviveState) {
    BossRevive::RestoreHitPoints(m_HP.Get(), reviveState);
}

void cBossTank::OnStep() {
    if (m_Dead) return;
    float dt = engine::Time::Delta();
    engine::Rigidbody* body = m_Rigidbody.Get();
    if (m_Phase == eTankPhase::MOVING) {
        // The vertical speed is read back from the body and passed through, so driving sets only x
        // and z.
        float rise = body ? body->Velocity().y : 0;
        m_Velocity = {m_Direction.x * m_Speed, rise, m_Direction.z * m_Speed};
    } else {
        m_Velocity = engine::Vec3(0);
    }
    if (body) body->SetVelocity(m_Velocity);
    // A zero direction has no heading to turn to. OnTriggerEnter sets one when the tank stops for
    // a target, and the hull then keeps its last rotation.
    if (engine::math::SqrMagnitude(m_Direction) >= 1e-10f)
        enemies::Face(GetTransform(), m_Rotation, m_Direction, kTurnRate, dt);
    engine::Vec3 position = GetTransform().Position();
    // In a convoy level the tank is gone once its x has come down to the target's. Elsewhere it
    // must be more than 5 units behind the player: with the player at z 0, that is below -5.
    bool gone = m_Convoy ? position.x <= m_TargetPosition.x : position.z < enemies::PlayerPosition().z - kDespawnBehind;
    if (gone) Despawn();
}

// The base call and the pulse run before the test for death because a wreck still needs both: the
// first counts its time until the return to the pool, the second fades its glow.
void cBossTank::OnFrame() {
    cEnemy::OnFrame();
    float dt = engine::Time::Delta();
    StepHitPulse(dt);
    if (m_Dead || !enemies::InGameplay()) return;
    if (m_AttackingTarget) {
        FrameAttackTarget(dt);
    } else {
        // The entries follow the values of eTankPhase, 0 to 2, so a new phase needs its step at
        // the matching place.
        static constexpr PhaseStep<cBossTank> kSteps[] = {&cBossTank::FrameMoving, &cBossTank::FrameRockets,
                                                          &cBossTank::FrameMachineGun};
        StepPhase(*this, m_Phase, kSteps, dt);
    }
    if (cObstacle* obstacle = m_CollidingObstacle.Get(); obstacle && obstacle->IsDestroyed())
        m_CollidingObstacle.Reset();
}

// Turns the turret about the vertical only, by at most m_TurretTurnSpeed * dt degrees. At 10
// degrees per second a quarter turn takes 9 seconds. Callers fire only on true, so a missing
// turret, which gives false, holds the shot back.
bool cBossTank::TurnTurret(const engine::Vec3& point, float dt) {
    cWeapon* turret = m_TurretWeapon.Get();
    if (!turret) return false;
    engine::Transform& transform = turret->GetTransform();
    engine::Vec3 flat = engine::math::Flattened(point - transform.Position());
    engine::Quat wanted = engine::math::LookRotation(flat);
    transform.SetRotation(engine::math::RotateTowards(transform.Rotation(), wanted, m_TurretTurnSpeed * dt));
    // A signed dot: a turret the long way round is not aligned.
    return glm::dot(transform.Rotation(), wanted) > kAligned;
}

void cBossTank::FrameAttackTarget(float dt) {
    engine::Transform* target = m_AttackingTarget.Get();
    if (!target) return;
    engine::Vec3 point = target->Position();
    bool aligned = TurnTurret(point, dt);
    // The cooldown runs on while the turret turns. If it is over before the turret lines up, the
    // shot leaves on the first aligned frame.
    m_TargetDamageCooldownTimer -= dt;
    if (m_TargetDamageCooldownTimer > 0 || !aligned) return;
    m_TargetDamageCooldownTimer = m_TargetDamageCooldownDuration;
    if (cWeapon* turret = m_TurretWeapon.Get()) turret->Fire(point + kUp1, m_DamageToTarget, 1);
    sfx::Play(Sound::TANK_FIRE);
}

// The point is fixed when it is chosen and does not follow the player afterwards, so a player who
// moves on while the turret turns can get away from the shell.
void cBossTank::ChooseAimPoint() {
    if (engine::Transform* target = m_AttackingTarget.Get()) {
        m_TurretAimPosition = target->Position();
        return;
    }
    engine::Vec3 p = enemies::PlayerPosition();
    // With an accuracy of 0.45, a draw of 0.3 aims at the player and a draw of 0.7 aims beside
    // him.
    if (engine::random::Value() >= m_TurretAttackAccuracy) {
        // The random sign mirrors the sideways offset, so the range is given as distances: 2 to 4
        // means 2 to 4 units to the left or to the right, never in between. The height offset gets
        // no sign and keeps the one it was authored with.
        float side = Vector2Extension::RandomValue(m_TankAimPositionX) * float(Core::RandomSign());
        float up = Vector2Extension::RandomValue(m_TankAimPositionY);
        m_TurretAimPosition = {p.x + side, p.y + up, p.z};
    } else {
        m_TurretAimPosition = p + kUp1;
    }
}

void cBossTank::FrameMoving(float dt) {
    m_AttackTimer -= dt;
    if (m_AttackTimer > 0) return;
    // Both assignments below store the new attack as the last one too, which is what makes the two
    // take turns.
    if (m_LastAttackingPhase == eTankPhase::MACHINEGUN) {
        m_Phase = m_LastAttackingPhase = eTankPhase::ROCKETS;
        m_AttackTimer = 1 / Vector2Extension::RandomValue(m_TurretFireRate);
        m_TurretAttacksRemaining = kShellsPerAttack;
        ChooseAimPoint();
        return;
    }
    m_Phase = m_LastAttackingPhase = eTankPhase::MACHINEGUN;
    m_AttackTimer = 1 / Vector2Extension::RandomValue(m_GunFireRate);
    m_GunTimer = m_GunDuration;
    // The result can be ignored: if nobody was seated, GunnerAlive is false on the next frame, and
    // FrameMachineGun goes straight back to driving.
    m_Gunner.Man(m_GunnerParent.Get(), m_GunnerTarget.Get());
}

// Fires one shell each time both the timer and the turret are ready. The next aim point is chosen
// right after a shot, so the turret can use the wait to turn.
void cBossTank::FrameRockets(float dt) {
    bool aligned = TurnTurret(m_TurretAimPosition, dt);
    m_AttackTimer -= dt;
    // A shell waits for the turret however long the timer has run out.
    if (m_AttackTimer > 0 || !aligned) return;
    if (cWeapon* turret = m_TurretWeapon.Get()) turret->Fire(m_TurretAimPosition, m_RocketDamage, 1);
    sfx::Play(Sound::TANK_FIRE);
    // Counts 3, 2, 1: the first two shells each start another wait with a new aim point, and the
    // third brings 0 and sends the tank driving for 5 seconds.
    m_TurretAttacksRemaining -= 1;
    if (m_TurretAttacksRemaining > 0) {
        m_AttackTimer = 1 / Vector2Extension::RandomValue(m_TurretFireRate);
        ChooseAimPoint();
        return;
    }
    m_AttackTimer = kDriveAfterAttack;
    m_Phase = eTankPhase::MOVING;
}

// Two timers run side by side: m_AttackTimer spaces the shots and m_GunTimer limits the phase. At
// 2 shots per second, a phase of 5 seconds gives about ten shots, fewer if the gunner is killed
// first.
void cBossTank::FrameMachineGun(float dt) {
    if (!m_Gunner.GunnerAlive()) {
        EndMachineGun();
        return;
    }
    cWeapon* gun = m_GunWeapon.Get();
    if (gun) cGunnerMount::PointAtPlayer(*gun);
    m_AttackTimer -= dt;
    if (m_AttackTimer <= 0) {
        if (gun) cGunnerMount::FireAtPlayer(*gun, m_GunAttackAimArea, m_GunDamage);
        m_AttackTimer = 1 / Vector2Extension::RandomValue(m_GunFireRate);
    }
    m_GunTimer -= dt;
    if (m_GunTimer > 0) return;
    // Sent away, not killed: no kill is counted.
    if (cEnemyGunner* gunner = m_Gunner.m_Gunner.Get()) gunner->Despawn();
    EndMachineGun();
}

// Shared by both endings, the gunner's death and the end of his time. Clear forgets him, so he has
// to be sent away before this call; afterwards there is no reference left to do it with.
void cBossTank::EndMachineGun() {
    m_Gunner.Clear(m_GunnerTarget.Get());
    m_AttackTimer = kDriveAfterAttack;
    m_Phase = eTankPhase::MOVING;
}

void cBossTank::OnCollisionEnter(const engine::Collision& collision) {
    if (m_Dead || !collision.collider || collision.collider->GetObject().Layer() != kObstacleLayer) return;
    // The collider that was touched may belong to a child object, so the obstacle is looked for up
    // through its parents.
    auto* obstacle = collision.collider->GetObject().GetComponentInParent<cObstacle>();
    if (!obstacle) return;
    m_CollidingObstacle = obstacle;
    obstacle->Hit(m_DamageToObstacle, true, false);
    // Nothing wears an indestructible one down: the contact hit is all.
    if (obstacle->IsIndestructible()) m_CollidingObstacle.Reset();
}

void cBossTank::OnTriggerEnter(engine::Collider& other) {
    if (m_Dead || other.GetObject().Layer() != kAttackTargetLayer) return;
    auto* trigger = other.GetObject().GetComponentInParent<cAttackTargetTrigger>();
    if (!trigger) return;
    m_AttackingTarget = trigger->GetTarget();
    // OnStep multiplies this by the speed, so zero holds the hull still even in MOVING. Only Spawn
    // sets a direction again, which makes the stop last for the rest of this life.
    m_Direction = engine::Vec3(0);
    m_Velocity = engine::Vec3(0);
    // The phases use these two values only if the target reference goes empty. They would then go
    // on with an aim at the player and a wait taken from the y bound of the rate, not drawn at
    // random.
    m_TurretAimPosition = enemies::PlayerPosition();
    m_AttackTimer = 1 / m_TurretFireRate.y;
}

void cBossTank::OnDeactivate() { m_SoundEngine.Stop(); }

void cBossTank::Hit(int damage, bool, bool playerInflicted) {
    // Must come before any effect, so that a hit that no longer counts gives no feedback, sound or
    // loss of points.
    if (!BossRevive::TakesHits(*this)) return;
    enemies::PlayerHitFeedback(playerInflicted);
    sfx::Play(Sound::DRONE_HIT);
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(damage);
    // Asked after the loss, because this hit may have been the last one. The bar and the pulse are
    // for a boss that is still fighting.
    if (!IsAlive()) return;
    enemies::RefreshBossBar();
    StartHitPulse();
}

// ClearTheField has to run before the base Death, which reports the boss to the wave manager. The
// base call then sets m_Dead from the hit points, and the rest of this method depends on that.
void cBossTank::Death() {
    BossRevive::ClearTheField();
    cEnemy::Death();
    m_SoundEngine.Stop();
    // Only a kill leaves a wreck. A tank that drove off with points left was already returned to
    // the pool by the base call, and must not be given a wreck's layer, physics or materials
    // there.
    if (IsAlive() || m_Despawned || !m_Dead) return;

    GetObject().SetLayer(kWreckLayer);
    for (const auto& ref : m_Colliders)
        if (engine::Collider* collider = ref.Get()) collider->SetEnabled(false);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        body->SetVelocity(engine::Vec3(0));
        body->SetKinematic(false);
        body->SetUseGravity(true);
        // VelocityChange ignores mass, so the hop starts at 5 units per second whatever the hull
        // weighs. The spin below is an impulse and does depend on the body, and it needs the
        // rotation freeze taken off first.
        body->AddForce(engine::math::kUp * kWreckHop, engine::ForceMode::VelocityChange);
        body->SetFreezeRotation(false);
        body->SetFreezePositionY(false);
        body->AddTorque(engine::random::OnUnitSphere() * kWreckSpin, engine::ForceMode::Impulse);
    }
    // Spawn hands the same lists and poses to MakeWhole, so an object added to them is covered
    // both at death and at the next spawn.
    SwitchDeathObjects(m_DisableOnDeath, m_EnableOnDeath, false);
    m_DeathExplosionPoses.Fling(m_DeathExplosionObjects, kWreckPush, kWreckSpin);
    PutOnDeathMaterial();
    engine::Vec3 position = GetTransform().Position();
    combat::ShowEffect(eObjectType::TANK_EXPLOSION, position + kUp1, kExplosionScale);
    sfx::Play(Sound::EXPLOSION_TANK);
    if (engine::Object* blast = combat::PopObject(eObjectType::EXPLOSION_TRIGGER)) {
        // The blast is placed with the height dropped, while the visible explosion sits one unit
        // above the tank. If the pool has no trigger to give, the wreck remains but does no
        // damage.
        blast->GetTransform().SetPosition(engine::math::Flattened(position));
        blast->SetActive(true);
        if (auto* trigger = blast->GetComponent<cExplosionTrigger>())
            trigger->Spawn(m_ExplosionSize, m_ExplosionDamage, false);
    }
}

void cBossTank::ShowElectricShockFX() { enemies::ShowMachineShock(m_MainRenderer.Get(), GetTransform()); }

cDecal* cBossTank::GetDecal() { return m_Decal.Get(); }
