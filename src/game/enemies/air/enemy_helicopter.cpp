/*
 * Moves the helicopter through its intro, strafing and rocket phases and handles its guns, damage
 * and death. OnStep runs the current phase, which updates m_Velocity; ApplyMotion then puts that
 * on the rigidbody or, when Spawn has made a hover behaviour, leaves movement to the steering. The
 * phases share m_WaitTimer: reaching the arena edge loads it for the pause before a volley, and
 * the volley loads it again for the pause before the next run. The nose gun runs separately in
 * OnFrame, gated by m_Attacking. Spawn has to come first, since it sets the target, arena and
 * tuning the steps read.
 */
#include "game/enemies/air/enemy_helicopter.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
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
#include "game/enemies/enemy_context.h"
#include "game/flow/movement/move_system.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"

ENGINE_REGISTER_COMPONENT(cEnemyHelicopter)

using eABs = cABManager::eABs;
using Enums::eLevelType;
using Enums::eObjectType;
using Sound = cAudioManager::Sound;

namespace {
constexpr float kTurnRate = 120;             // degrees per second
constexpr float kIntroClimb = 10;            // units gained once over the target depth
constexpr float kDepthAcceleration = 12.5f;  // units per second per second
constexpr float kVolleyPush = 12.5f;         // units per second away from the player
constexpr float kRocketGap = 0.2f;           // seconds between the rockets of a salvo
// Distance handed to the hover behaviour on base assault levels; air fights use the authored
// m_AirFightDisanceFromTarget instead.
constexpr float kBaseAssaultDistance = 130;
constexpr float kBaseAssaultFloor = 15;
// A multiplier on the rocket's speed, not units per second.
constexpr float kHoverRocketSpeed = 2;
constexpr float kDespawnBehind = 50;
constexpr float kWreckPush = 5;
constexpr float kWreckSpin = 360;
constexpr float kExplosionScale = 12;
const engine::Vec3 kScrapOffset{0, 1, -10};
const engine::Vec3 kBack{0, 0, -1};
}  // namespace

// Lists the authored members only. Running state such as the phase and timers stays out.
void cEnemyHelicopter::Describe(engine::Fields<cEnemyHelicopter>& fields) {
    fields.Extends<cEnemy>();
    fields.Add("m_MoveSystem", &cEnemyHelicopter::m_MoveSystem);
    fields.Add("m_Rigidbody", &cEnemyHelicopter::m_Rigidbody);
    fields.Add("m_SpeedCurve", &cEnemyHelicopter::m_SpeedCurve);
    fields.Add("m_MainRenderer", &cEnemyHelicopter::m_MainRenderer);
    fields.Add("m_CamoRenderers", &cEnemyHelicopter::m_CamoRenderers);
    fields.Add("m_Camo", &cEnemyHelicopter::m_Camo);
    fields.Add("m_Decal", &cEnemyHelicopter::m_Decal);
    fields.Add("m_HelicopterIntroDamageDampening", &cEnemyHelicopter::m_HelicopterIntroDamageDampening);
    fields.Add("m_ShootingHeight", &cEnemyHelicopter::m_ShootingHeight);
    fields.Add("m_ShootingAttackSpeed", &cEnemyHelicopter::m_ShootingAttackSpeed);
    fields.Add("m_ShootingWaitDuration", &cEnemyHelicopter::m_ShootingWaitDuration);
    fields.Add("m_ShootingWaitLimitCurve", &cEnemyHelicopter::m_ShootingWaitLimitCurve);
    fields.Add("m_ShootingArenaHalfWidth", &cEnemyHelicopter::m_ShootingArenaHalfWidth);
    fields.Add("m_Gun", &cEnemyHelicopter::m_Gun);
    fields.Add("m_GunFireRate", &cEnemyHelicopter::m_GunFireRate);
    fields.Add("m_GunDamage", &cEnemyHelicopter::m_GunDamage);
    fields.Add("m_Rockets", &cEnemyHelicopter::m_Rockets);
    fields.Add("m_RocketsDamage", &cEnemyHelicopter::m_RocketsDamage);
    fields.Add("m_RocketAttackAccuracy", &cEnemyHelicopter::m_RocketAttackAccuracy);
    fields.Add("m_DisableOnDeath", &cEnemyHelicopter::m_DisableOnDeath);
    fields.Add("m_EnableOnDeath", &cEnemyHelicopter::m_EnableOnDeath);
    fields.Add("m_DeathExplosionObjects", &cEnemyHelicopter::m_DeathExplosionObjects);
    fields.Add("m_HarderDifficulty_ShootingAttackSpeed", &cEnemyHelicopter::m_HarderDifficulty_ShootingAttackSpeed);
    fields.Add("m_HarderDifficulty_ShootingWaitDuration", &cEnemyHelicopter::m_HarderDifficulty_ShootingWaitDuration);
    fields.Add("m_HarderDifficulty_ShootingWaitLimitCurve",
               &cEnemyHelicopter::m_HarderDifficulty_ShootingWaitLimitCurve);
    fields.Add("m_HarderDifficulty_GunFireRate", &cEnemyHelicopter::m_HarderDifficulty_GunFireRate);
    fields.Add("m_HarderDifficulty_GunDamage", &cEnemyHelicopter::m_HarderDifficulty_GunDamage);
    fields.Add("m_HarderDifficulty_RocketsDamage", &cEnemyHelicopter::m_HarderDifficulty_RocketsDamage);
    fields.Add("m_HarderDifficulty_RocketAttackAccuracy", &cEnemyHelicopter::m_HarderDifficulty_RocketAttackAccuracy);
    fields.Add("m_SplitPaths_HardPathHP", &cEnemyHelicopter::m_SplitPaths_HardPathHP);
    fields.Add("m_SplitPaths_HardPathRocketsAccuracy", &cEnemyHelicopter::m_SplitPaths_HardPathRocketsAccuracy);
    fields.Add("m_AlternateProgression_HP", &cEnemyHelicopter::m_AlternateProgression_HP);
    fields.Add("m_AirFightDisanceFromTarget", &cEnemyHelicopter::m_AirFightDisanceFromTarget);
}

void cEnemyHelicopter::OnCreate() {
    cEnemy::OnCreate();
    if (!m_Camo) return;
    // Either test alone is enough to put the camouflage on.
    if (!enemies::TestActive(eABs::BOSS_LEVELS) && !enemies::TestActive(eABs::BOSS_LEVELS_REVIVE)) return;
    // Every material slot gets the camouflage: a renderer with three materials is given three
    // copies of the pointer, and one that reports none still gets one.
    for (const auto& ref : m_CamoRenderers)
        if (engine::MeshRenderer* renderer = ref.Get())
            renderer->SetMaterials(std::vector<std::shared_ptr<engine::Material>>(
                std::max<size_t>(renderer->MaterialCount(), 1), m_Camo.Shared()));
}

bool cEnemyHelicopter::HoverLevel() const { return enemies::HoverLevel(); }

void cEnemyHelicopter::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    if (cMoveSystem* steering = m_MoveSystem.Get()) steering->SetEnabled(enemies::HoverLevel());
    m_Phase = eHelicopterPhase::INTRO;
    GetTransform().SetPosition(position);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        // The body must be dynamic to take the velocities set in ApplyMotion. Gravity is off
        // because height is steered there too, and physics rotation is frozen because the phase
        // steps turn the helicopter themselves.
        body->SetKinematic(false);
        body->SetUseGravity(false);
        body->SetFreezeRotation(true);
    }
    m_Speed = m_SpeedCurve.Evaluate(enemies::DifficultyLevel());
    m_WaitTimer = 0;
    m_Velocity = engine::Vec3(0);
    float stageX = enemies::StageX();
    // x is the left edge and y the right one. A stage at x 20 with a half width of 6 gives 14 and
    // 26.
    m_ArenaBounds = {stageX - m_ShootingArenaHalfWidth, stageX + m_ShootingArenaHalfWidth};
    m_TargetPosition = target;

    // The hover levels read the harder twins whether or not that test is on.
    m_CurrentBehaviour.reset();
    eLevelType level = enemies::LevelType();
    if (level == eLevelType::AIR_FIGHT || level == eLevelType::BASE_ASSAULT) {
        bool air = level == eLevelType::AIR_FIGHT;
        // The fire rate is drawn once here and handed over, so it is not drawn again by this class
        // until the next spawn. Air fights have no floor; base assaults pass a floor of 15.
        m_CurrentBehaviour = std::make_unique<cHoveringFireFromFront>(
            &GetTransform(), enemies::PlayerTransform(), air ? m_AirFightDisanceFromTarget : kBaseAssaultDistance,
            Vector2Extension::RandomValue(m_HarderDifficulty_GunFireRate), m_HarderDifficulty_RocketAttackAccuracy,
            air ? cHoveringFireFromFront::kNoFloor : kBaseAssaultFloor);
    }

    m_Direction = enemies::NormalisedOrZero(engine::math::Flattened(target - position));
    m_FaceForward = false;
    m_Rotation = engine::math::LookRotation(m_Direction);
    GetTransform().SetRotation(m_Rotation);

    ResetLooks();
    MakeWhole(m_DisableOnDeath, m_EnableOnDeath, m_DeathExplosionPoses, m_DeathExplosionObjects);
    m_Attacking = false;

    // Copies the harder values over the plain members, so the steps, the gun and the volleys can
    // read one set of names whichever difficulty is on.
    if (enemies::HarderDifficulty()) {
        m_ShootingAttackSpeed = m_HarderDifficulty_ShootingAttackSpeed;
        m_ShootingWaitDuration = m_HarderDifficulty_ShootingWaitDuration;
        m_ShootingWaitLimitCurve = m_HarderDifficulty_ShootingWaitLimitCurve;
        m_GunFireRate = m_HarderDifficulty_GunFireRate;
        m_GunDamage = m_HarderDifficulty_GunDamage;
        m_RocketsDamage = m_HarderDifficulty_RocketsDamage;
        m_RocketAttackAccuracy = m_HarderDifficulty_RocketAttackAccuracy;
    }
    // Has to follow the copy above to pick up the harder accuracy, and come before the split path
    // case below, which may replace it. Volleys read this applied value.
    m_AppliedRocketAttackAccuracy = m_RocketAttackAccuracy;
    m_SoundEngine.Start2D(Sound::HELICOPTER_ENGINE_LOOP);

    cHP* hp = m_HP.Get();
    // The hard stage of the split paths wins when both tests are on. On any other stage the
    // alternative progression can still set the hit points.
    if (enemies::TestActive(eABs::SPLIT_PATHS) && enemies::HardStage()) {
        if (hp) hp->SetMaxHP(m_SplitPaths_HardPathHP);
        m_AppliedRocketAttackAccuracy = m_SplitPaths_HardPathRocketsAccuracy;
    } else if (enemies::TestActive(eABs::ALTERNATIVE_PROGRESSION)) {
        if (hp) hp->SetMaxHP(m_AlternateProgression_HP);
    }
}

void cEnemyHelicopter::OnStep() {
    // A wreck is left to physics; going on would overwrite its tumble with flight velocity.
    if (m_Dead) return;
    float dt = engine::Time::Delta();
    // The entries stand in the order of the eHelicopterPhase values 0, 1 and 2, so a change to one
    // needs the same change to the other.
    static constexpr PhaseStep<cEnemyHelicopter> kSteps[] = {
        &cEnemyHelicopter::StepIntro, &cEnemyHelicopter::StepShooting, &cEnemyHelicopter::StepRockets};
    StepPhase(*this, m_Phase, kSteps, dt);
    ApplyMotion(dt);
}

void cEnemyHelicopter::StepIntro(float dt) {
    if (Flight::ArrivedOverTarget(GetTransform(), m_Direction, m_TargetPosition, m_FaceForward, kIntroClimb)) {
        engine::Vec3 position = GetTransform().Position();
        m_Phase = eHelicopterPhase::SHOOTING;
        // The first strafe goes to a randomly chosen edge of the arena.
        m_TargetPosition.x = engine::random::Value() > 0.5f ? m_ArenaBounds.x : m_ArenaBounds.y;
        // Takes the depth reached as the one to hold while strafing. It also makes the z of the
        // new direction exactly 0, which the arrival test in StepShooting needs for a run to the
        // right.
        m_TargetPosition.z = position.z;
        m_Direction = enemies::NormalisedOrZero(m_TargetPosition - position);
    }
    m_Velocity = Flight::IntroVelocity(m_Direction, m_Speed, m_Rigidbody.Get());
    enemies::Face(GetTransform(), m_Rotation, m_FaceForward ? kBack : m_Direction, kTurnRate, dt);
}

void cEnemyHelicopter::StepShooting(float dt) {
    engine::Vec3 position = GetTransform().Position();
    // Compares in the direction of travel, so a step that overshoots the edge still counts:
    // running right toward 6, an x of 6.2 ends the run, and running left toward -6, an x of -6.1
    // does.
    if ((m_Direction.z == 0 && m_Direction.x > 0 && position.x >= m_TargetPosition.x) ||
        (m_Direction.x < 0 && position.x <= m_TargetPosition.x)) {
        // With no sideways direction neither arrival test above can pass again until a new run is
        // chosen.
        m_Direction.x = 0;
        m_Direction = enemies::NormalisedOrZero(m_Direction);
        m_WaitTimer = GetRocketsWaitDuration();
        m_Attacking = false;
        m_Phase = eHelicopterPhase::ROCKETS;
    }
    // The gun is switched on nowhere else in this class, so it stays silent through the intro and,
    // after a run has ended, until this reports the next one.
    if (Flight::WaitThenTurnRun(m_WaitTimer, dt, position.x, m_ArenaBounds, m_TargetPosition, m_Direction))
        m_Attacking = true;
    engine::Rigidbody* body = m_Rigidbody.Get();
    m_Velocity.x = m_Direction.x * m_ShootingAttackSpeed;
    m_Velocity.y = body ? body->Velocity().y : 0;
    m_Velocity.z =
        Flight::HoldDepth(body, position.z, m_TargetPosition.z, m_ShootingAttackSpeed, kDepthAcceleration, dt);
    enemies::Face(GetTransform(), m_Rotation, enemies::PlayerPosition() - position, kTurnRate, dt);
}

void cEnemyHelicopter::StepRockets(float dt) {
    if (m_WaitTimer <= 0) return;
    m_WaitTimer -= dt;
    // Passes once per pause, on the step that uses up the timer, so each pause ends in a single
    // volley.
    if (m_WaitTimer > 0) return;
    Flight::FireVolley(m_Rockets, m_AppliedRocketAttackAccuracy, m_RocketsDamage, true);
    sfx::Play(Sound::TANK_FIRE);
    m_WaitTimer = GetShootingWaitDuration();
    // Swaps between the two shooting heights. The exact comparison works because the value was
    // copied from the same member. Any other height goes to x first: with heights 8 and 12, a
    // target of 20 becomes 8, then 12, then 8 again.
    m_TargetPosition.y = m_TargetPosition.y == m_ShootingHeight.x ? m_ShootingHeight.y : m_ShootingHeight.x;
    // ApplyMotion clears x and y during a pause but leaves z alone, so this push reaches the body
    // in the same step unless the steering is flying it.
    m_Velocity.z = kVolleyPush;
    m_Phase = eHelicopterPhase::SHOOTING;
}

void cEnemyHelicopter::ApplyMotion(float dt) {
    // Stops the strafe during a pause. When the body is driven directly, y is worked out again
    // below, so the helicopter still settles to its height while it waits.
    if (m_WaitTimer > 0) m_Velocity.x = m_Velocity.y = 0;
    if (m_CurrentBehaviour) {
        // The steering moves the body here; the phases still turn and fire.
        engine::Vec3 shot;
        // A true result comes with the aim point in shot, and one rocket is fired at it.
        if (SteerHover(*m_CurrentBehaviour, m_MoveSystem.Get(), shot)) FireRockets(shot, 1, kHoverRocketSpeed);
    } else {
        engine::Vec3 position = GetTransform().Position();
        // The climb is proportional to the height still missing: 3 units too low gives 6 units per
        // second up, 1 unit gives 2, so it slows as it gets there.
        m_Velocity.y = 2 * (m_TargetPosition.y - position.y);
        if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetVelocity(m_Velocity);
        // Only the mesh holder leans, which keeps the tilt apart from the heading in m_Rotation.
        if (engine::Transform* holder = m_MeshHolder.Get())
            Flight::Tilt(*holder, m_Velocity, m_Speed, m_ShootingAttackSpeed, dt);
    }
    if (GetTransform().Position().z < enemies::PlayerPosition().z - kDespawnBehind)
        engine::log::Error("Despawn distance ({})", GetObject().Name());
}

void cEnemyHelicopter::OnFrame() {
    cEnemy::OnFrame();
    float dt = engine::Time::Delta();
    // Stands ahead of the test for death so that a pulse already started can go on after it.
    StepHitPulse(dt);
    if (m_Dead || !m_Attacking || !m_Gun) return;
    // Counts down only while attacking, so what is left of the delay is kept across the pauses.
    m_AttackTimer -= dt;
    if (m_AttackTimer > 0) return;
    Fire(Flight::AcrossPlayer(GetTransform().Position().x), 1);
}

void cEnemyHelicopter::OnDeactivate() { m_SoundEngine.Stop(); }

void cEnemyHelicopter::Fire(const engine::Vec3& _AimPos, float _BulletSpeedMultiplier) {
    // FireGun returns the delay until the next shot; without storing it OnFrame would fire again
    // on the next frame.
    m_AttackTimer = Flight::FireGun(m_Gun.Get(), _AimPos, m_GunDamage, m_GunFireRate, _BulletSpeedMultiplier);
}

void cEnemyHelicopter::FireRockets(const engine::Vec3& _AimPos, int _NbRocket, float _BulletSpeedMultiplier) {
    if (m_Rockets.empty()) return;
    StartRoutine(FireRocketsRoutine(_AimPos, _NbRocket, _BulletSpeedMultiplier));
}

// The aim point is taken by value because the routine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine cEnemyHelicopter::FireRocketsRoutine(engine::Vec3 _AimPos, int _NbRocket,
                                                     float _BulletSpeedMultiplier) {
    for (int i = 0; i < _NbRocket; ++i) {
        // Checked on each pass, since the list could change during a wait and an empty one would
        // make the modulo below divide by zero.
        if (m_Rockets.empty()) co_return;
        // Launchers take turns: five rockets from two launchers use 0, 1, 0, 1, 0. A launcher that
        // is gone skips its shot but still takes up its gap.
        if (cWeapon* launcher = m_Rockets[size_t(i) % m_Rockets.size()].Get())
            launcher->Fire(_AimPos, m_RocketsDamage, _BulletSpeedMultiplier);
        co_await engine::WaitSeconds(kRocketGap);
    }
}

float cEnemyHelicopter::GetShootingWaitDuration() const {
    // The shortest wait is authored and the upper limit follows the difficulty curve. With 1 and a
    // curve value of 3 the wait falls between 1 and 3 seconds.
    return engine::random::Range(m_ShootingWaitDuration.x,
                                 m_ShootingWaitLimitCurve.Evaluate(enemies::DifficultyLevel()));
}

// Uses the same range as the wait between runs, but each call draws its own value.
float cEnemyHelicopter::GetRocketsWaitDuration() const { return GetShootingWaitDuration(); }

void cEnemyHelicopter::Hit(int damage, bool, bool playerInflicted) {
    if (m_Dead) {
        // Hits on the wreck cost no hit points but can still make it flash.
        if (enemies::SlowmoAndDestruction()) StartDeathFlash();
        return;
    }
    enemies::PlayerHitFeedback(playerInflicted);
    sfx::Play(Sound::DRONE_HIT);
    // Fractions are dropped, so weak hits may do nothing during the intro: at the default 0.25 a
    // hit of 10 takes 2 and a hit of 3 takes 0.
    if (m_Phase == eHelicopterPhase::INTRO) damage = int(std::trunc(float(damage) * m_HelicopterIntroDamageDampening));
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(damage);
    // m_Dead was false at the top, so true here means this very hit was the fatal one.
    if (m_Dead) {
        if (enemies::SlowmoAndDestruction()) StartDeathFlash();
    } else {
        StartHitPulse();
    }
}

void cEnemyHelicopter::Death() {
    // Placed ahead of the early return below, so it happens even when the rest of this method is
    // skipped.
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->DisableUnlimitedWaves();
    cEnemy::Death();
    m_SoundEngine.Stop();
    // The wreck effects run only if the base call really left the helicopter dead and it was not
    // merely despawned.
    if (IsAlive() || m_Despawned || !m_Dead) return;

    // Over an air fight it falls without tumbling.
    enemies::Tumble(m_Rigidbody.Get(), kWreckPush, enemies::LevelType() == eLevelType::AIR_FIGHT ? 0 : kWreckSpin);
    SwitchDeathObjects(m_DisableOnDeath, m_EnableOnDeath, false);
    m_DeathExplosionPoses.Fling(m_DeathExplosionObjects, kWreckPush, kWreckSpin);
    PutOnDeathMaterial();
    engine::Vec3 position = GetTransform().Position();
    combat::ShowEffect(eObjectType::HELICOPTER_EXPLOSION, position, kExplosionScale);
    sfx::Play(Sound::EXPLOSION_TANK);
    // The offset puts the scrap 10 units back along z, on the player's side of the wreck, and 1
    // unit up.
    enemies::MaybeShowScrap(position + kScrapOffset, false);
    enemies::MaybeShowPlus1();
}

void cEnemyHelicopter::ShowElectricShockFX() { enemies::ShowMachineShock(m_MainRenderer.Get(), GetTransform()); }

cDecal* cEnemyHelicopter::GetDecal() { return m_Decal.Get(); }
