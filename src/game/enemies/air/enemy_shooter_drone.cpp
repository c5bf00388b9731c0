/*
 * Flies a gun drone from spawn to wreck in one of two modes chosen in Spawn. If Spawn creates a
 * hover behaviour, OnStep hands movement and firing to SteerHover; otherwise StepStrafe writes the
 * body's velocity itself and OnFrame fires the gun. The strafe is driven by m_Direction,
 * m_TargetPosition and m_WaitTimer: reaching an end of the arena starts a pause, and the end of
 * the pause starts the next run and sets m_Attacking. Both modes shoot through Fire, which also
 * sets the time to the next strafing shot. Hit and Death set the recoil and turn the drone into a
 * falling wreck, and both steps stop their work once m_Dead is set.
 */
#include "game/enemies/air/enemy_shooter_drone.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/effects/decal.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/settings/settings.h"
#include "game/enemies/air/flight.h"
#include "game/enemies/enemy_context.h"
#include "game/flow/movement/move_system.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"

ENGINE_REGISTER_COMPONENT(cEnemyShooterDrone)

using Enums::eLevelType;
using Enums::eObjectType;
using Sound = cAudioManager::Sound;

namespace {
constexpr float kTurnRate = 120;  // degrees per second
// Seconds for which a hit holds the strafe still; StepStrafe counts them down.
constexpr float kHitRecoil = 0.5f;
constexpr float kHoverShotSpeed = 2;
constexpr float kBaseAssaultDistance = 30;
constexpr float kBaseAssaultFloor = 15;
// Despite the name, a larger value shoots worse: it is the greatest height error, up or down, of a
// hovering shot.
constexpr float kHoverAccuracy = 10;
constexpr int kAirFightHP = 30;
// Distance along z behind the player at which a strafing drone is given up.
constexpr float kDespawnBehind = 5;
constexpr float kWreckPush = 5;
constexpr float kWreckSpin = 360;
constexpr float kExplosionScale = 3;
// Car chases: a drone spawned under a bridge or a roof rises above it.
constexpr float kCoverCastRadius = 2;
constexpr float kCoverCastStart = 2;
constexpr float kCoverCastRange = 100;
constexpr float kCoverClearance = 5;
constexpr int kIgnoreRaycastLayer = 2;
const engine::Vec3 kBack{0, 0, -1};
const engine::Vec3 kScrapOffset{0, 1, 0};
}  // namespace

// Binds the authored members to their names. The state members are left out because Spawn and the
// steps fill them in at run time.
void cEnemyShooterDrone::Describe(engine::Fields<cEnemyShooterDrone>& fields) {
    fields.Extends<cEnemy>();
    fields.Add("m_MoveSystem", &cEnemyShooterDrone::m_MoveSystem);
    fields.Add("m_Rigidbody", &cEnemyShooterDrone::m_Rigidbody);
    fields.Add("m_SpeedCurve", &cEnemyShooterDrone::m_SpeedCurve);
    fields.Add("m_Collider", &cEnemyShooterDrone::m_Collider);
    fields.Add("m_MainRenderer", &cEnemyShooterDrone::m_MainRenderer);
    fields.Add("m_Decal", &cEnemyShooterDrone::m_Decal);
    fields.Add("m_Weapon", &cEnemyShooterDrone::m_Weapon);
    fields.Add("m_FireRate", &cEnemyShooterDrone::m_FireRate);
    fields.Add("m_Damage", &cEnemyShooterDrone::m_Damage);
    fields.Add("m_ShooterAttackSpeed", &cEnemyShooterDrone::m_ShooterAttackSpeed);
    fields.Add("m_ShooterInitialWaitDuration", &cEnemyShooterDrone::m_ShooterInitialWaitDuration);
    fields.Add("m_ShooterInitialWaitLimitCurve", &cEnemyShooterDrone::m_ShooterInitialWaitLimitCurve);
    fields.Add("m_ShooterWaitDuration", &cEnemyShooterDrone::m_ShooterWaitDuration);
    fields.Add("m_ShooterWaitLimitCurve", &cEnemyShooterDrone::m_ShooterWaitLimitCurve);
    fields.Add("m_ShooterArenaHalfWidth", &cEnemyShooterDrone::m_ShooterArenaHalfWidth);
    fields.Add("m_ShooterDroneHeightOffset", &cEnemyShooterDrone::m_ShooterDroneHeightOffset);
    fields.Add("m_HarderDifficulty_SpeedCurve", &cEnemyShooterDrone::m_HarderDifficulty_SpeedCurve);
    fields.Add("m_HarderDifficulty_ShooterAttackSpeed", &cEnemyShooterDrone::m_HarderDifficulty_ShooterAttackSpeed);
    fields.Add("m_HarderDifficulty_Damage", &cEnemyShooterDrone::m_HarderDifficulty_Damage);
    fields.Add("m_HarderDifficulty_ShooterInitialWaitLimitCurve",
               &cEnemyShooterDrone::m_HarderDifficulty_ShooterInitialWaitLimitCurve);
    fields.Add("m_HarderDifficulty_ShooterWaitLimitCurve",
               &cEnemyShooterDrone::m_HarderDifficulty_ShooterWaitLimitCurve);
    fields.Add("m_AirFightDisanceFromTarget", &cEnemyShooterDrone::m_AirFightDisanceFromTarget);
}

bool cEnemyShooterDrone::HoverLevel() const { return enemies::HoverLevel(); }

void cEnemyShooterDrone::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    // Steering stays off outside hover levels because StepStrafe sets the body's velocity itself,
    // and two drivers would fight over it.
    if (cMoveSystem* steering = m_MoveSystem.Get()) steering->SetEnabled(enemies::HoverLevel());
    GetTransform().SetPosition(position);
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(true);
    // The body must be non-kinematic for StepStrafe's velocity to move it. Gravity is off because
    // the strafe holds its own height, and rotation is frozen so that a collision cannot turn a
    // drone whose heading is set by code.
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        body->SetKinematic(false);
        body->SetUseGravity(false);
        body->SetFreezeRotation(true);
    }
    // The harder set replaces the live values, here and at the end of Spawn, so the steps, Fire
    // and the wait getters need not ask for the difficulty again.
    bool harder = enemies::HarderDifficulty();
    float difficulty = enemies::DifficultyLevel();
    if (harder) {
        m_Speed = m_HarderDifficulty_SpeedCurve.Evaluate(difficulty);
        m_ShooterAttackSpeed = m_HarderDifficulty_ShooterAttackSpeed;
    } else {
        m_Speed = m_SpeedCurve.Evaluate(difficulty);
    }
    m_WaitTimer = 0;
    m_Velocity = engine::Vec3(0);
    float stageX = enemies::StageX();
    // With the stage at x 10 and a half width of 6, the runs go between x 4 and x 16.
    m_ArenaBounds = {stageX - m_ShooterArenaHalfWidth, stageX + m_ShooterArenaHalfWidth};

    // OnStep hovers whenever a behaviour is set, so one left from an earlier spawn would keep this
    // drone from strafing.
    m_CurrentBehaviour.reset();
    eLevelType level = enemies::LevelType();
    if (level == eLevelType::BASE_ASSAULT) {
        // Hovers 30 to 60 ahead of the player, never aims for a height under 15, and draws one gap
        // of 3 to 10 seconds that it keeps between its shots.
        m_CurrentBehaviour = std::make_unique<cHoveringFireFromFront>(
            &GetTransform(), enemies::PlayerTransform(), kBaseAssaultDistance, engine::random::Range(3.0f, 10.0f),
            kHoverAccuracy, kBaseAssaultFloor);
    } else if (level == eLevelType::AIR_FIGHT) {
        // The maximum goes up before the current value, so that 30 points are already allowed when
        // SetHP fills them in.
        if (cHP* hp = m_HP.Get()) {
            hp->SetMaxHP(kAirFightHP);
            hp->SetHP(kAirFightHP);  // refreshes the bar
        }
        m_CurrentBehaviour = std::make_unique<cHoveringFireFromFront>(
            &GetTransform(), enemies::PlayerTransform(), m_AirFightDisanceFromTarget,
            engine::random::Range(5.0f, 10.0f), kHoverAccuracy, cHoveringFireFromFront::kNoFloor);
    }

    m_TargetPosition = target;
    // The drone heads for the side it spawns on. With bounds 4 and 16, a spawn at x 8 gives 0.33
    // and picks 4; the exact middle also counts as left.
    bool leftHalf = Flight::Progress(m_ArenaBounds.x, m_ArenaBounds.y, position.x) <= 0.5f;
    m_TargetPosition.x = leftHalf ? m_ArenaBounds.x : m_ArenaBounds.y;
    // Only the depth of the caller's target survives unchanged: x becomes an arena bound and the
    // height gets a random offset.
    m_TargetPosition.y = target.y + Vector2Extension::RandomValue(m_ShooterDroneHeightOffset);
    // Flattened because the direction steers only over the ground; StepStrafe corrects the height
    // separately. A spawn right at the target gives a zero direction.
    m_Direction = enemies::NormalisedOrZero(engine::math::Flattened(m_TargetPosition - position));
    m_FaceForward = false;
    m_Rotation = engine::math::LookRotation(kBack);
    GetTransform().SetRotation(m_Rotation);

    ResetLooks();
    m_Attacking = false;
    if (harder) {
        m_Damage = m_HarderDifficulty_Damage;
        m_ShooterInitialWaitLimitCurve = m_HarderDifficulty_ShooterInitialWaitLimitCurve;
        m_ShooterWaitLimitCurve = m_HarderDifficulty_ShooterWaitLimitCurve;
    }
    m_SoundEngine.Start2D(Sound::DRONE_ENGINE_LOOP);
    // Comes after the position is set, as the cast starts from the transform.
    if (level == eLevelType::CAR_CHASE) LiftOverCarChaseCover();
}

void cEnemyShooterDrone::LiftOverCarChaseCover() {
    engine::Vec3 position = GetTransform().Position();
    engine::SceneHit hit;
    // Looks straight up from 2 above the drone for cover within 100, skipping layer 2. With
    // nothing overhead the spawn position stands.
    auto& physics = engine::PhysicsScene::Of(engine::World::Current());
    engine::LayerMask mask = engine::kAllLayers & ~engine::LayerBit(kIgnoreRaycastLayer);
    if (!physics.SphereCast(position + engine::math::kUp * kCoverCastStart, kCoverCastRadius, engine::math::kUp,
                            kCoverCastRange, mask, &hit))
        return;
    // Cover hit at y 10 puts a drone spawned at y 3 up to y 15. The new position is taken from the
    // hit point, so x and z can shift by a little as well.
    if (position.y < hit.point.y + kCoverClearance)
        GetTransform().SetPosition(hit.point + engine::math::kUp * kCoverClearance);
}

void cEnemyShooterDrone::OnStep() {
    if (m_Dead) return;
    if (m_CurrentBehaviour) {
        // The steering moves the body here; the phases still turn and fire.
        engine::Vec3 shot;
        // SteerHover says when a shot is due, so m_AttackTimer does not pace this mode;
        // m_Attacking stays false and OnFrame never adds shots of its own.
        if (SteerHover(*m_CurrentBehaviour, m_MoveSystem.Get(), shot)) Fire(shot, kHoverShotSpeed);
        return;
    }
    StepStrafe(engine::Time::Delta());
}

void cEnemyShooterDrone::StepStrafe(float dt) {
    engine::Vec3 position = GetTransform().Position();
    // The sign of the direction tells from which side the depth is approached, so a step that
    // overshoots still counts as arrival. Normalising afterwards gives the sideways part the full
    // speed.
    if ((m_Direction.z > 0 && position.z >= m_TargetPosition.z) ||
        (m_Direction.z < 0 && position.z <= m_TargetPosition.z)) {
        m_Direction.z = 0;
        m_Direction = enemies::NormalisedOrZero(m_Direction);
    }
    // The leftward test does not wait for the depth: a drone coming in
    // leftward stops at the left bound wherever it is.
    if ((m_Direction.z == 0 && m_Direction.x > 0 && position.x >= m_TargetPosition.x) ||
        (m_Direction.x < 0 && position.x <= m_TargetPosition.x)) {
        // With x at zero the arrival test fails on the next step, so the wait is drawn once per
        // arrival and not again each step.
        m_Direction.x = 0;
        m_Direction = enemies::NormalisedOrZero(m_Direction);
        // The first arrival ends the way in and uses the initial wait; later ones use the
        // shorter-named regular wait. From then on m_FaceForward also selects the attack speed and
        // the heading toward the player.
        if (m_FaceForward) {
            m_WaitTimer = GetShooterWaitDuration();
        } else {
            m_FaceForward = true;
            m_WaitTimer = GetShooterInitialWaitDuration();
        }
        m_Attacking = false;
    }
    // True only on the step in which the pause runs out, which is also when the gun is released
    // for the new run.
    if (Flight::WaitThenTurnRun(m_WaitTimer, dt, position.x, m_ArenaBounds, m_TargetPosition, m_Direction))
        m_Attacking = true;
    engine::Rigidbody* body = m_Rigidbody.Get();
    float speed = m_FaceForward ? m_ShooterAttackSpeed : m_Speed;
    m_Velocity = {m_Direction.x * speed, body ? body->Velocity().y : 0, m_Direction.z * speed};
    // The timer drops even on the step that ends it, so a hit stops at least one step. A pause at
    // the arena's edge goes on counting meanwhile.
    if (m_HitRecoilTimer > 0) {
        m_HitRecoilTimer -= dt;
        m_Velocity = engine::Vec3(0);
    }
    if (m_WaitTimer > 0) m_Velocity = engine::Vec3(0);
    // Set after the stops above, so a paused or recoiling drone still holds its height. The speed
    // grows with the error: at attack speed 5, a drone 2 too low rises at 10 per second.
    m_Velocity.y = m_ShooterAttackSpeed * (m_TargetPosition.y - position.y);
    if (body) body->SetVelocity(m_Velocity);

    // A drone with no direction, as when it waits at its depth, keeps its present heading.
    if (engine::math::SqrMagnitude(m_Direction) >= 1e-10f)
        enemies::Face(GetTransform(), m_Rotation, m_FaceForward ? kBack : m_Direction, kTurnRate, dt);
    if (engine::Transform* holder = m_MeshHolder.Get())
        Flight::Tilt(*holder, m_Velocity, m_Speed, m_ShooterAttackSpeed, dt);
    // With the player at z 100, the drone leaves once it is below z 95.
    if (position.z < enemies::PlayerPosition().z - kDespawnBehind) Despawn();
}

void cEnemyShooterDrone::OnFrame() {
    cEnemy::OnFrame();
    float dt = engine::Time::Delta();
    StepHitPulse(dt);
    if (m_Dead || !m_Attacking || !m_Weapon) return;
    const cSettings* settings = Core::Settings.Get();
    // Ice slows the countdown and not the bullets: at a slowdown of 0.5, a gap of 0.4 seconds
    // takes 0.8.
    float pace = m_IceTimer > 0 && settings ? settings->m_IceSlowdown : 1.0f;
    // The timer runs only while attacking, so what is left of a gap at the end of one run carries
    // over into the next.
    m_AttackTimer -= dt * pace;
    if (m_AttackTimer > 0) return;
    Fire(Flight::AcrossPlayer(GetTransform().Position().x), 1);
}

void cEnemyShooterDrone::OnDeactivate() { m_SoundEngine.Stop(); }

void cEnemyShooterDrone::Fire(const engine::Vec3& _AimPos, float _BulletSpeedMultiplier) {
    // The rate is drawn anew for each shot: rates of 2 to 4 give gaps of 0.5 down to 0.25 seconds.
    m_AttackTimer = Flight::FireGun(m_Weapon.Get(), _AimPos, m_Damage, m_FireRate, _BulletSpeedMultiplier);
}

// The shortest wait is the authored x; the longest comes from the curve at the current difficulty,
// so the level can change the pause without touching the minimum.
float cEnemyShooterDrone::GetShooterInitialWaitDuration() const {
    return engine::random::Range(m_ShooterInitialWaitDuration.x,
                                 m_ShooterInitialWaitLimitCurve.Evaluate(enemies::DifficultyLevel()));
}

float cEnemyShooterDrone::GetShooterWaitDuration() const {
    return engine::random::Range(m_ShooterWaitDuration.x, m_ShooterWaitLimitCurve.Evaluate(enemies::DifficultyLevel()));
}

void cEnemyShooterDrone::Hit(int damage, bool, bool playerInflicted) {
    if (!m_Dead) {
        enemies::PlayerHitFeedback(playerInflicted);
        sfx::Play(Sound::DRONE_HIT);
        if (cHP* hp = m_HP.Get()) hp->DecreaseHP(damage);
    }
    // Tested again instead of using an else, so that a hit which kills during DecreaseHP skips the
    // pulse and recoil just like a hit on a wreck.
    if (m_Dead) {
        if (enemies::SlowmoAndDestruction()) StartDeathFlash();
        return;
    }
    StartHitPulse();
    m_HitRecoilTimer = kHitRecoil;
}

void cEnemyShooterDrone::Death() {
    cEnemy::Death();
    m_SoundEngine.Stop();
    // The wreck, explosion and rewards belong to a real kill. A despawned drone, or one the base
    // call left alive, stops here with only its engine sound ended.
    if (IsAlive() || m_Despawned || !m_Dead) return;
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(true);
    enemies::Tumble(m_Rigidbody.Get(), kWreckPush, kWreckSpin);
    // Steering must let go of the body, or it would go on flying the wreck.
    if (cMoveSystem* steering = m_MoveSystem.Get()) steering->SetEnabled(false);
    PutOnDeathMaterial();
    engine::Vec3 position = GetTransform().Position();
    combat::ShowEffect(eObjectType::DRONE_EXPLOSION, position, kExplosionScale);
    sfx::Play(Sound::EXPLOSION_DRONE);
    enemies::MaybeShowScrap(position + kScrapOffset);
    enemies::MaybeShowPlus1();
}

void cEnemyShooterDrone::SetFrozen(bool freeze) {
    cEnemy::SetFrozen(freeze);
    const cSettings* settings = Core::Settings.Get();
    // Thawing goes back to plain white, which is also the colour used when there are no settings.
    SetBaseColor(freeze && settings ? settings->m_IceColor : engine::Color(1, 1, 1, 1));
}

void cEnemyShooterDrone::ShowElectricShockFX() { enemies::ShowMachineShock(m_MainRenderer.Get(), GetTransform()); }

cDecal* cEnemyShooterDrone::GetDecal() { return m_Decal.Get(); }
