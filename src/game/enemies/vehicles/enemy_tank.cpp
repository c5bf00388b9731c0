/*
 * Moves a tank in the physics step and works its turret in the frame update. OnStep picks the
 * first aim and sets m_Attacking, which lets OnFrame start shelling the player. Entering an
 * attack-target volume stores a target that takes precedence over the player and zeroes the
 * direction, which halts the drive. Spawn copies the tuning fields into the m_Applied values, and
 * the firing at the player reads those, so stage overrides belong after the copy.
 */
#include "game/enemies/vehicles/enemy_tank.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/effects/decal.h"
#include "game/core/random/vector_extensions.h"
#include "game/enemies/enemy_context.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/attack_target_trigger.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"

ENGINE_REGISTER_COMPONENT(cEnemyTank)

namespace {
constexpr int kWreckLayer = 17;
constexpr int kAttackTargetLayer = 19;
constexpr float kThrowUp = 5;
constexpr float kSpin = 360;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// accepts an error of about 0.16 degrees.
constexpr float kAligned = 0.999999f;
}  // namespace

void cEnemyTank::Describe(engine::Fields<cEnemyTank>& fields) {
    fields.Extends<cGroundVehicle>();
    fields.Add("m_ConvoySpeed", &cEnemyTank::m_ConvoySpeed);
    fields.Add("m_Collider", &cEnemyTank::m_Collider).Required();
    fields.Add("m_MainRenderer", &cEnemyTank::m_MainRenderer);
    fields.Add("m_Decal", &cEnemyTank::m_Decal);
    fields.Add("m_EnableOnDeath", &cEnemyTank::m_EnableOnDeath);
    fields.Add("m_Weapon", &cEnemyTank::m_Weapon);
    fields.Add("m_StopToAttack", &cEnemyTank::m_StopToAttack);
    fields.Add("m_FireRate", &cEnemyTank::m_FireRate);
    fields.Add("m_ConvoyFireRate", &cEnemyTank::m_ConvoyFireRate);
    fields.Add("m_AttackAccuracy", &cEnemyTank::m_AttackAccuracy);
    fields.Add("m_Damage", &cEnemyTank::m_Damage);
    fields.Add("m_TurretTurnSpeed", &cEnemyTank::m_TurretTurnSpeed);
    fields.Add("m_TankAimPositionX", &cEnemyTank::m_TankAimPositionX);
    fields.Add("m_TankAimPositionY", &cEnemyTank::m_TankAimPositionY);
    fields.Add("m_DamageToTarget", &cEnemyTank::m_DamageToTarget);
    fields.Add("m_TargetDamageCooldownDuration", &cEnemyTank::m_TargetDamageCooldownDuration);
    fields.Add("m_HarderDifficulty_SpeedCurve", &cEnemyTank::m_HarderDifficulty_SpeedCurve);
    fields.Add("m_HarderDifficulty_FireRate", &cEnemyTank::m_HarderDifficulty_FireRate);
    fields.Add("m_HarderDifficulty_ConvoyFireRate", &cEnemyTank::m_HarderDifficulty_ConvoyFireRate);
    fields.Add("m_HarderDifficulty_AttackAccuracy", &cEnemyTank::m_HarderDifficulty_AttackAccuracy);
    fields.Add("m_HarderDifficulty_Damage", &cEnemyTank::m_HarderDifficulty_Damage);
    fields.Add("m_HarderDifficulty_DamageToTarget", &cEnemyTank::m_HarderDifficulty_DamageToTarget);
    fields.Add("m_SplitPaths_HardPathHP", &cEnemyTank::m_SplitPaths_HardPathHP);
    fields.Add("m_SplitPaths_HardPathAccuracy", &cEnemyTank::m_SplitPaths_HardPathAccuracy);
    fields.Add("m_AlternateProgression_HP", &cEnemyTank::m_AlternateProgression_HP);
}

void cEnemyTank::EnableHullColliders() {
    // StartFlatDrive calls this hook on each spawn.
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(true);
}

void cEnemyTank::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    bool harder = enemies::HarderDifficulty();
    float speed = m_Convoy ? m_ConvoySpeed : SpeedAtDifficulty(harder ? m_HarderDifficulty_SpeedCurve : m_SpeedCurve);
    StartFlatDrive(position, target, speed, m_Convoy ? engine::Vec3(-1, 0, 0) : engine::Vec3(0, 0, -1));

    // These have to be in place before the applied rate and accuracy are taken from the same
    // fields below.
    if (harder) {
        m_Damage = m_HarderDifficulty_Damage;
        m_DamageToTarget = m_HarderDifficulty_DamageToTarget;
        m_AttackAccuracy = m_HarderDifficulty_AttackAccuracy;
        m_FireRate = m_HarderDifficulty_FireRate;
        m_ConvoyFireRate = m_HarderDifficulty_ConvoyFireRate;
    }
    m_Attacking = false;
    m_AttackingTarget.Reset();
    m_AppliedFireRate = m_Convoy ? m_ConvoyFireRate : m_FireRate;
    m_AppliedAttackAccuracy = m_AttackAccuracy;
    // Rates are in shells per second, so the wait is the reciprocal: a rate of 0.5 waits 2
    // seconds, a rate of 2 waits half a second.
    m_AttackTimer = 1 / Vector2Extension::RandomValue(m_AppliedFireRate);
    // The identity rotation lines the turret up with its parent again, whatever angle the last
    // fight left it at.
    if (cWeapon* weapon = m_Weapon.Get()) weapon->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    StartEngine(cAudioManager::Sound::TANK_ENGINE_LOOP);

    cHP* hp = m_HP.Get();
    // The hard path wins when both conditions hold. Its accuracy also replaces the
    // harder-difficulty one, which is why this comes after the applied value is set.
    if (enemies::OnHardPathStage()) {
        if (hp) hp->SetMaxHP(m_SplitPaths_HardPathHP);
        m_AppliedAttackAccuracy = m_SplitPaths_HardPathAccuracy;
    } else if (enemies::AlternativeProgression()) {
        if (hp) hp->SetMaxHP(m_AlternateProgression_HP);
    }
}

engine::Vec3 cEnemyTank::MissedAim() const {
    return enemies::AimedOff(enemies::PlayerPosition(), m_TankAimPositionX, m_TankAimPositionY);
}

void cEnemyTank::OnStep() {
    if (m_Dead) return;
    float t = engine::Time::FixedStep();
    engine::Rigidbody* body = m_Rigidbody.Get();
    // Runs once per spawn, in the first physics step. OnFrame does not shell the player before
    // this has given it an aim.
    if (!m_Attacking) {
        m_TankAimPosition = MissedAim();  // the first shell always goes wide
        m_Attacking = true;
    }
    m_Velocity = {m_Direction.x * m_Speed, body ? body->Velocity().y : 0.0f, m_Speed * m_Direction.z};
    if (m_Attacking && m_StopToAttack) m_Velocity = engine::Vec3(0);
    if (body) body->SetVelocity(m_Velocity);
    TurnTowardHeading(t);

    if (PastDespawnLine()) Despawn();
}

void cEnemyTank::OnFrame() {
    cGroundVehicle::OnFrame();
    // TurnTurret and both shelling methods use m_Weapon without testing it, and rely on this
    // check.
    if (m_Dead || !enemies::InGameplay() || !m_Weapon) return;
    float dt = engine::Time::Delta();
    if (m_AttackingTarget)
        ShellTarget(dt);
    else if (m_Attacking)
        ShellPlayer(dt);
}

bool cEnemyTank::TurnTurret(const engine::Vec3& aim, float dt) {
    engine::Transform& turret = m_Weapon->GetTransform();
    // Height is dropped from both points, so the turret swings sideways and does not tilt toward a
    // higher or lower aim.
    engine::Vec3 toAim = engine::math::Flattened(aim) - engine::math::Flattened(turret.Position());
    engine::Quat wanted = engine::math::LookRotation(toAim);
    engine::Quat current = turret.Rotation();
    // The step is capped by the turn speed: at the default 10 degrees per second, a quarter turn
    // takes 9 seconds.
    current = engine::math::RotateTowards(current, wanted, m_TurretTurnSpeed * dt);
    turret.SetRotation(current);
    return glm::dot(current, wanted) > kAligned;
}

void cEnemyTank::ShellTarget(float dt) {
    engine::Vec3 aim = m_AttackingTarget->Position();
    bool aligned = TurnTurret(aim, dt);
    // The cooldown keeps running while the turret is still turning, so a tank that lines up late
    // fires at once.
    m_TargetDamageCooldownTimer -= dt;
    if (m_TargetDamageCooldownTimer > 0 || !aligned) return;
    m_TargetDamageCooldownTimer = m_TargetDamageCooldownDuration;
    m_Weapon->Fire(aim + engine::Vec3(0, 1, 0), m_DamageToTarget, 1);
    sfx::Play(cAudioManager::Sound::TANK_FIRE);
}

void cEnemyTank::ShellPlayer(float dt) {
    bool aligned = TurnTurret(m_TankAimPosition, dt);
    m_AttackTimer -= dt;
    if (m_AttackTimer > 0) return;
    if (aligned) {
        m_Weapon->Fire(m_TankAimPosition, m_Damage, 1);
        // This roll decides the next shell, not the one just fired, which gives the turret the
        // whole wait to turn. With an accuracy of 0.2, rolls of 0.2 and above miss, about four in
        // five. A hit aims at where the player stands now, so a player who moves on during the
        // wait is no longer at that point.
        bool miss = engine::random::Value() >= m_AppliedAttackAccuracy;
        m_TankAimPosition = miss ? MissedAim() : enemies::PlayerPosition();
        sfx::Play(cAudioManager::Sound::TANK_FIRE);
    }
    // A new wait is drawn even when the turret was not aligned. That shot is skipped rather than
    // held back, so a slow turret lowers the real rate of fire.
    m_AttackTimer = 1 / Vector2Extension::RandomValue(m_AppliedFireRate);
}

void cEnemyTank::OnTriggerEnter(engine::Collider& other) {
    if (m_Dead || other.GetObject().Layer() != kAttackTargetLayer) return;
    auto* trigger = other.GetObject().GetComponentInParent<cAttackTargetTrigger>();
    if (!trigger) return;
    m_AttackingTarget = trigger->GetTarget();
    // With a zero direction OnStep computes no ground speed and TurnTowardHeading leaves the hull
    // as it stands. Spawn is what sets a direction again.
    m_Direction = m_Velocity = engine::Vec3(0);
    // Prepares for shelling the player should the target reference become empty: the aim is exact,
    // and the wait is the shortest the rate range allows. The timer stands still while a target is
    // set, because ShellPlayer is what counts it down.
    m_TankAimPosition = enemies::PlayerPosition();
    m_AttackTimer = 1 / m_AppliedFireRate.y;
}

void cEnemyTank::Death() {
    // Stands before the early return, so it takes effect on every call of Death, one for a despawn
    // included.
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->DisableUnlimitedWaves();
    cEnemy::Death();
    StopEngine();
    if (IsAlive() || m_Despawned) return;
    // StartFlatDrive puts the enemy layer back when the tank is spawned again.
    GetObject().SetLayer(kWreckLayer);
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(true);
    ThrowHull({0, kThrowUp, 0});
    // Comes after ThrowHull, which frees the rotation that driving keeps frozen.
    if (engine::Rigidbody* body = m_Rigidbody.Get())
        body->AddTorque(engine::random::OnUnitSphere() * kSpin, engine::ForceMode::Impulse);
    Wreck({0, 1, 0});
}

cDecal* cEnemyTank::GetDecal() { return m_Decal.Get(); }
