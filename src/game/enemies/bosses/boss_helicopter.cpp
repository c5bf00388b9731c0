/*
 * Flight runs in OnStep and gunfire in OnFrame, and m_Phase decides which step and which gun are
 * active. The phase steps set heading and velocity, then OnStep replaces the vertical part with a
 * climb toward m_TargetPosition and passes the result to the rigidbody. m_WaitTimer is shared by
 * the phases: each phase change reloads it, and the rocket and shooting steps count it down per
 * physics step, while the machine-gun phase does so per frame. Volleys alternate with strafing
 * runs until the third volley, which leads to the machine gun instead.
 */
#include "game/enemies/bosses/boss_helicopter.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/effects/decal.h"
#include "game/core/random/vector_extensions.h"
#include "game/enemies/air/flight.h"
#include "game/enemies/bosses/boss_revive.h"
#include "game/enemies/enemy_context.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"

ENGINE_REGISTER_COMPONENT(cBossHelicopter)

using Enums::eObjectType;
using Sound = cAudioManager::Sound;

namespace {
constexpr float kTurnRate = 120;             // degrees per second
constexpr float kMachineGunTurnRate = 45;    // degrees per second
constexpr float kIntroClimb = 10;            // units gained once over the target depth
constexpr float kMachineGunClimb = 5;        // units gained for the machine-gun phase
constexpr float kDepthAcceleration = 12.5f;  // units per second per second
constexpr float kVolleyPush = 12.5f;         // units per second away from the player
constexpr int kVolleysPerCycle = 3;
constexpr float kDespawnBehind = 50;
constexpr float kWreckPush = 5;
constexpr float kWreckSpin = 360;
constexpr float kExplosionScale = 12;
// The player lies toward negative z, so this heading turns the nose to the player's side of the
// arena.
const engine::Vec3 kBack{0, 0, -1};
const engine::Vec3 kLeft{-1, 0, 0};
}  // namespace

// Binds the authored fields to their content names. Run-time state such as m_Phase and the timers
// is not listed.
void cBossHelicopter::Describe(engine::Fields<cBossHelicopter>& fields) {
    fields.Extends<cEnemy>();
    fields.Add("m_Rigidbody", &cBossHelicopter::m_Rigidbody);
    fields.Add("m_SpeedCurve", &cBossHelicopter::m_SpeedCurve);
    fields.Add("m_MainRenderer", &cBossHelicopter::m_MainRenderer);
    fields.Add("m_Decal", &cBossHelicopter::m_Decal);
    fields.Add("m_HelicopterIntroDamageDampening", &cBossHelicopter::m_HelicopterIntroDamageDampening);
    fields.Add("m_ShootingHeight", &cBossHelicopter::m_ShootingHeight);
    fields.Add("m_ShootingAttackSpeed", &cBossHelicopter::m_ShootingAttackSpeed);
    fields.Add("m_ShootingWaitDuration", &cBossHelicopter::m_ShootingWaitDuration);
    fields.Add("m_ShootingArenaHalfWidth", &cBossHelicopter::m_ShootingArenaHalfWidth);
    fields.Add("m_Gun", &cBossHelicopter::m_Gun);
    fields.Add("m_GunFireRate", &cBossHelicopter::m_GunFireRate);
    fields.Add("m_GunDamage", &cBossHelicopter::m_GunDamage);
    fields.Add("m_RocketsWaitDuration", &cBossHelicopter::m_RocketsWaitDuration);
    fields.Add("m_Rockets", &cBossHelicopter::m_Rockets);
    fields.Add("m_RocketsDamage", &cBossHelicopter::m_RocketsDamage);
    fields.Add("m_RocketAttackAccuracy", &cBossHelicopter::m_RocketAttackAccuracy);
    fields.Add("m_GunnerDuration", &cBossHelicopter::m_GunnerDuration);
    fields.Add("m_GunnerParent", &cBossHelicopter::m_GunnerParent);
    fields.Add("m_GunnerTarget", &cBossHelicopter::m_GunnerTarget);
    fields.Add("m_MachineGunWaitDuration", &cBossHelicopter::m_MachineGunWaitDuration);
    fields.Add("m_MachineGun", &cBossHelicopter::m_MachineGun);
    fields.Add("m_MachineGunAttackAimArea", &cBossHelicopter::m_MachineGunAttackAimArea);
    fields.Add("m_DisableOnDeath", &cBossHelicopter::m_DisableOnDeath);
    fields.Add("m_EnableOnDeath", &cBossHelicopter::m_EnableOnDeath);
    fields.Add("m_DeathExplosionObjects", &cBossHelicopter::m_DeathExplosionObjects);
}

void cBossHelicopter::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    m_Phase = eHelicopterPhase::INTRO;
    GetTransform().SetPosition(position);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        // OnStep drives the body by setting its velocity, so it must not be kinematic. Gravity
        // would pull against the hover, and physics must not turn the body because m_Rotation
        // holds the heading.
        body->SetKinematic(false);
        body->SetUseGravity(false);
        body->SetFreezeRotation(true);
    }
    m_Speed = m_SpeedCurve.Evaluate(0);
    m_Velocity = engine::Vec3(0);
    m_WaitTimer = 0;
    m_TargetPosition = target;
    m_Direction = enemies::NormalisedOrZero(engine::math::Flattened(target - position));
    m_FaceForward = false;
    m_Rotation = engine::math::LookRotation(m_Direction);
    GetTransform().SetRotation(m_Rotation);

    ResetLooks();
    // Works on the same lists that Death switches and flings, so a boss that was wrecked earlier
    // starts in one piece.
    MakeWhole(m_DisableOnDeath, m_EnableOnDeath, m_DeathExplosionPoses, m_DeathExplosionObjects);

    m_Attacking = false;
    m_Gunner.Clear(m_GunnerTarget.Get());
    m_SoundEngine.Start2D(Sound::HELICOPTER_ENGINE_LOOP);
    // Comes last so that a stored snapshot replaces the hit points this spawn began with.
    BossRevive::ApplyStored(*this);
}

std::vector<int> cBossHelicopter::GetReviveState() { return BossRevive::HitPoints(m_HP.Get()); }

void cBossHelicopter::SetReviveState(const std::vector<int>& reviveState) {
    BossRevive::RestoreHitPoints(m_HP.Get(), reviveState);
}

void cBossHelicopter::OnStep() {
    // A dead boss gets no more velocity from here, which leaves the wreck to the tumble that Death
    // gave it.
    if (m_Dead) return;
    float dt = engine::Time::Delta();
    // The order must match the values of eHelicopterPhase: ROCKETS is 2, so StepRockets stands at
    // index 2.
    static constexpr PhaseStep<cBossHelicopter> kSteps[] = {&cBossHelicopter::StepIntro, &cBossHelicopter::StepShooting,
                                                            &cBossHelicopter::StepRockets,
                                                            &cBossHelicopter::StepMachineGun};
    StepPhase(*this, m_Phase, kSteps, dt);

    // StepRockets does not touch the sideways velocity during its wait, and StepShooting may still
    // carry a direction from an earlier phase, so without this the boss would drift while waiting.
    // The machine-gun phase is exempt because it moves during its wait too.
    if (m_WaitTimer > 0 && m_Phase != eHelicopterPhase::MACHINEGUN) m_Velocity.x = m_Velocity.y = 0;
    engine::Vec3 position = GetTransform().Position();
    // The climb rate is proportional to the height error, so it slows on approach: 5 units too low
    // gives 10 units per second, 1 unit gives 2. It overrides whatever vertical speed the phase
    // step set.
    m_Velocity.y = 2 * (m_TargetPosition.y - position.y);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetVelocity(m_Velocity);
    if (engine::Transform* holder = m_MeshHolder.Get())
        Flight::Tilt(*holder, m_Velocity, m_Speed, m_ShootingAttackSpeed, dt);
    if (position.z < enemies::PlayerPosition().z - kDespawnBehind) Despawn();
}

void cBossHelicopter::StepIntro(float dt) {
    if (Flight::ArrivedOverTarget(GetTransform(), m_Direction, m_TargetPosition, m_FaceForward, kIntroClimb)) {
        m_Phase = eHelicopterPhase::ROCKETS;
        m_WaitTimer = Vector2Extension::RandomValue(m_RocketsWaitDuration);
    }
    // Still runs on the step that switches to ROCKETS; the sideways part is then cleared in OnStep
    // if the new wait is above zero.
    m_Velocity = Flight::IntroVelocity(m_Direction, m_Speed, m_Rigidbody.Get());
    enemies::Face(GetTransform(), m_Rotation, m_FaceForward ? kBack : m_Direction, kTurnRate, dt);
}

void cBossHelicopter::StepShooting(float dt) {
    engine::Vec3 position = GetTransform().Position();
    if ((m_WaitTimer <= 0 && m_Direction.z == 0 && m_Direction.x > 0 && position.x >= m_TargetPosition.x) ||
        (m_Direction.x < 0 && position.x <= m_TargetPosition.x)) {
        m_Direction.x = 0;
        m_Direction = enemies::NormalisedOrZero(m_Direction);
        m_Attacking = false;
        m_Phase = eHelicopterPhase::ROCKETS;
        m_WaitTimer = Vector2Extension::RandomValue(m_RocketsWaitDuration);
    } else if (m_WaitTimer > 0) {
        m_WaitTimer -= dt;
        // The run starts on the step in which the wait ends. At x = 4 with the target at -6 the
        // difference is -10, so the direction becomes -1 and the run lasts until x reaches -6.
        // m_Attacking lets FrameGun fire during it.
        if (m_WaitTimer <= 0) {
            m_Direction.x = m_TargetPosition.x - position.x >= 0 ? 1.0f : -1.0f;
            m_Attacking = true;
        }
    }
    HoldDepth(dt);
    enemies::Face(GetTransform(), m_Rotation, enemies::PlayerPosition() - position, kTurnRate, dt);
}

void cBossHelicopter::HoldDepth(float dt) {
    // Sideways speed has no easing: a direction of 1, -1 or 0 means full speed either way or none.
    m_Velocity.x = m_Direction.x * m_ShootingAttackSpeed;
    m_Velocity.z = Flight::HoldDepth(m_Rigidbody.Get(), GetTransform().Position().z, m_TargetPosition.z,
                                     m_ShootingAttackSpeed, kDepthAcceleration, dt);
}

void cBossHelicopter::StepRockets(float dt) {
    engine::Vec3 position = GetTransform().Position();
    enemies::Face(GetTransform(), m_Rotation, enemies::PlayerPosition() - position, kTurnRate, dt);
    if (m_WaitTimer > 0) m_WaitTimer -= dt;
    // Checked again after the countdown, so the volley leaves on the very step in which the wait
    // runs out.
    if (m_WaitTimer > 0) return;
    FireVolley();
    // FireVolley has already counted this volley. Counts 1 and 2 go on to a strafing run; 3 resets
    // the counter and goes straight to the machine gun.
    if (m_RocketsCounter >= kVolleysPerCycle) {
        m_RocketsCounter = 0;
        StartMachineGun();
        return;
    }
    m_WaitTimer = Vector2Extension::RandomValue(m_ShootingWaitDuration);
    // Successive runs switch between the two authored heights. Any height other than x, such as
    // one taken from the spawn target, leads to x first.
    m_TargetPosition.y = m_TargetPosition.y == m_ShootingHeight.x ? m_ShootingHeight.y : m_ShootingHeight.x;
    m_Velocity.z = kVolleyPush;
    m_Phase = eHelicopterPhase::SHOOTING;
    // The far side of the arena; from the middle, the left.
    bool goLeft = std::abs(position.x) < 1 || position.x > 0;
    // With the default half width of 6, a boss at x = 3 heads for -6 and one at -3 for 6, while
    // one at -0.5 counts as in the middle and heads for -6.
    m_TargetPosition.x = goLeft ? -m_ShootingArenaHalfWidth : m_ShootingArenaHalfWidth;
}

void cBossHelicopter::FireVolley() {
    Flight::FireVolley(m_Rockets, m_RocketAttackAccuracy, m_RocketsDamage, false);
    sfx::Play(Sound::TANK_FIRE);
    m_RocketsCounter += 1;
}

void cBossHelicopter::StartMachineGun() {
    m_Phase = eHelicopterPhase::MACHINEGUN;
    m_GunnerTimer = m_GunnerDuration;
    m_Gunner.Man(m_GunnerParent.Get(), m_GunnerTarget.Get());
    m_WaitTimer = Vector2Extension::RandomValue(m_MachineGunWaitDuration);
    // EndMachineGun takes the same amount off again, so the two must stay paired or the hover
    // height would shift with each cycle.
    m_TargetPosition.y += kMachineGunClimb;
}

void cBossHelicopter::StepMachineGun(float dt) {
    // Always heads for x = 0 and reverses after crossing it, which keeps the boss near the middle
    // while the gunner fires.
    m_Direction.x = GetTransform().Position().x <= 0 ? 1.0f : -1.0f;
    HoldDepth(dt);
    enemies::Face(GetTransform(), m_Rotation, kLeft, kMachineGunTurnRate, dt);
}

void cBossHelicopter::EndMachineGun() {
    m_TargetPosition.y -= kMachineGunClimb;
    m_Phase = eHelicopterPhase::ROCKETS;
    m_WaitTimer = Vector2Extension::RandomValue(m_RocketsWaitDuration);
}

void cBossHelicopter::OnFrame() {
    cEnemy::OnFrame();
    float dt = engine::Time::Delta();
    StepHitPulse(dt);
    if (m_Dead) return;
    if (m_Phase == eHelicopterPhase::MACHINEGUN)
        FrameMachineGun(dt);
    else if (m_Phase == eHelicopterPhase::SHOOTING)
        FrameGun(dt);
}

void cBossHelicopter::FrameMachineGun(float dt) {
    // Killing the gunner ends the phase early, before the gun can fire again this frame.
    if (!m_Gunner.GunnerAlive()) {
        m_Gunner.Clear(m_GunnerTarget.Get());
        EndMachineGun();
        return;
    }
    cWeapon* gun = m_MachineGun.Get();
    if (gun) cGunnerMount::PointAtPlayer(*gun);
    // Both timers run during the wait, so m_AttackTimer may already be below zero and the first
    // shot can leave on the frame in which the wait ends.
    if (m_WaitTimer > 0) m_WaitTimer -= dt;
    m_AttackTimer -= dt;
    if (m_AttackTimer <= 0 && m_WaitTimer <= 0) {
        if (gun) cGunnerMount::FireAtPlayer(*gun, m_MachineGunAttackAimArea, m_GunDamage);
        // Turns shots per second into seconds between shots: a rate of 4 gives 0.25. The authored
        // rates must therefore stay above zero.
        m_AttackTimer = 1 / Vector2Extension::RandomValue(m_GunFireRate);
    }
    // The initial wait counts against the gunner's time: with 5 seconds and a 1 second wait, about
    // 4 remain for shooting.
    m_GunnerTimer -= dt;
    if (m_GunnerTimer <= 0) {
        m_Gunner.StandDown(m_GunnerTarget.Get());
        EndMachineGun();
    }
}

void cBossHelicopter::FrameGun(float dt) {
    // StepShooting sets m_Attacking only for the run itself, so the gun is silent during the wait
    // before it.
    if (!m_Attacking || !m_Gun) return;
    m_AttackTimer -= dt;
    if (m_AttackTimer > 0) return;
    m_AttackTimer =
        Flight::FireGun(m_Gun.Get(), Flight::AcrossPlayer(GetTransform().Position().x), m_GunDamage, m_GunFireRate);
}

void cBossHelicopter::OnDeactivate() { m_SoundEngine.Stop(); }

void cBossHelicopter::Hit(int damage, bool, bool playerInflicted) {
    if (!BossRevive::TakesHits(*this)) return;
    enemies::PlayerHitFeedback(playerInflicted);
    sfx::Play(Sound::DRONE_HIT);
    // Truncation rounds toward zero, so at the default factor of 0.25 a hit of 10 counts as 2 and
    // a hit of 3 as 0.
    if (m_Phase == eHelicopterPhase::INTRO) damage = int(std::trunc(float(damage) * m_HelicopterIntroDamageDampening));
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(damage);
    // A hit that killed the boss skips the bar refresh and the pulse.
    if (!IsAlive()) return;
    enemies::RefreshBossBar();
    StartHitPulse();
}

void cBossHelicopter::Death() {
    BossRevive::ClearTheField();
    cEnemy::Death();
    m_SoundEngine.Stop();
    // The wreck is made only if the base class really left the boss dead; a despawn or a death
    // that did not take effect stops here.
    if (IsAlive() || m_Despawned || !m_Dead) return;

    enemies::Tumble(m_Rigidbody.Get(), kWreckPush, kWreckSpin);
    SwitchDeathObjects(m_DisableOnDeath, m_EnableOnDeath, false);
    m_DeathExplosionPoses.Fling(m_DeathExplosionObjects, kWreckPush, kWreckSpin);
    PutOnDeathMaterial();
    combat::ShowEffect(eObjectType::HELICOPTER_EXPLOSION, GetTransform().Position(), kExplosionScale);
    sfx::Play(Sound::EXPLOSION_TANK);
}

void cBossHelicopter::ShowElectricShockFX() { enemies::ShowMachineShock(m_MainRenderer.Get(), GetTransform()); }

cDecal* cBossHelicopter::GetDecal() { return m_Decal.Get(); }
