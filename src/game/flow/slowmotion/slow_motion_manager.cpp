/*
 * Plays the slow-motion finish of a level: a bullet flies to the recorded hit, the hit freezes,
 * the destruction plays and the results follow. A hit has to be registered before
 * TryActivateSlowMotion, which either starts the shot or completes the level at once.
 * SlowMotionShot stops game time, fills one timer for each phase and registers for updates.
 * StepShot then runs the timers down in order on unscaled time, and the last one releases the
 * bullet and ends the updates.
 */
#include "game/flow/slowmotion/slow_motion_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/haptics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/effects/decal.h"
#include "game/core/settings/settings.h"
#include "game/core/time_manager.h"
#include "game/enemies/enemy.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/player/combat/bullet.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/player.h"
#include "game/player/structures/structure.h"
#include "game/player/weapons/player_weapon.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cSlowMotionManager)

namespace {
using Sound = cAudioManager::Sound;
using eCameraType = Enums::eCameraType;
constexpr float kCloseUpDistance = 3;   // units from the aim point where the kill camera takes over
constexpr float kHeldBulletTime = 999;  // s: the shot's bullet stays out for the whole sequence
constexpr float kReleaseTime = 0.1f;

void SetGameState(cGameManager::eState state) {
    if (cGameManager* game = Core::GameManager.Get()) game->SetState(state);
}

// Absent settings count as slow motion switched off.
bool SlowMotionUsed() {
    const cSettings* settings = Core::Settings.Get();
    return settings && settings->m_SlowMotionUsed;
}
}  // namespace

void cSlowMotionManager::Describe(engine::Fields<cSlowMotionManager>& fields) {
    fields.Add("m_BulletVelocityCurve", &cSlowMotionManager::m_BulletVelocityCurve);
    fields.Add("m_BulletFlyTime", &cSlowMotionManager::m_BulletFlyTime);
    fields.Add("m_OnHitStopTime", &cSlowMotionManager::m_OnHitStopTime);
    fields.Add("m_ExplosionTime", &cSlowMotionManager::m_ExplosionTime);
    fields.Add("m_ResultsTime", &cSlowMotionManager::m_ResultsTime);
}

void cSlowMotionManager::OnCreate() { Core::SlowMotionManager = this; }

void cSlowMotionManager::OnDeactivate() { Unregister(); }

// Both the end of the sequence and deactivation come here, so the flag makes a second call do
// nothing.
void cSlowMotionManager::Unregister() {
    if (!m_Registered) return;
    m_Registered = false;
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
}

// Replaces the whole earlier record. If both an enemy and a structure are given, the enemy decides
// the target and the sounds.
void cSlowMotionManager::RegisterSlowMotionHitPoint(const engine::Vec3& point, cEnemy* enemy, cStructure* structure) {
    m_SlowMotionHitPoint = point;
    m_SlowMotionEnemy = enemy;
    m_SlowMotionStructure = structure;
}

// The hit point may stay, as it is of no use without a target: with neither enemy nor structure,
// TryActivateSlowMotion just completes the level.
void cSlowMotionManager::ClearHitRecord() {
    m_SlowMotionEnemy.Reset();
    m_SlowMotionStructure.Reset();
    m_TargetTransform.Reset();
}

void cSlowMotionManager::TryActivateSlowMotion() {
    cEnemy* enemy = m_SlowMotionEnemy.Get();
    if (SlowMotionUsed() && enemy && enemy->m_EnemyType != Enums::eEnemyType::PLANE) {
        m_TargetTransform = &enemy->GetTransform();
        SlowMotionShot();
        return;
    }
    // A plane gets here too but fails the test for no enemy, so killing one completes the level
    // directly even if a structure was recorded.
    cStructure* structure = m_SlowMotionStructure.Get();
    if (SlowMotionUsed() && !enemy && structure) {
        m_TargetTransform = &structure->GetTransform();
        SlowMotionShot();
        return;
    }
    SetGameState(cGameManager::eState::LEVEL_COMPLETE);
}

void cSlowMotionManager::SlowMotionShot() {
    const cPlayer* player = Core::Player.Get();
    const cLevel* level = Core::Level.Get();
    cStage* stage = level ? level->m_CurrentStage.Get() : nullptr;
    cPlayerWeapon* weapon = stage ? stage->GetPlayerWeapon() : nullptr;
    engine::Transform* muzzle = weapon ? weapon->GetBulletSpawn() : nullptr;
    engine::Transform* target = m_TargetTransform.Get();
    // A bullet is taken from the pool only once player, muzzle and target are all known.
    engine::Object* object = player && muzzle && target ? combat::PopObject(player->GetBulletType()) : nullptr;
    cBullet* bullet = object ? object->GetComponent<cBullet>() : nullptr;
    if (!bullet) {
        // Nothing to fly: finish the level as if the shot had been skipped.
        SetGameState(cGameManager::eState::LEVEL_COMPLETE);
        return;
    }
    // Turn the muzzle first, because the bullet is spawned with the muzzle's rotation.
    muzzle->LookAt(m_SlowMotionHitPoint);
    bullet->Spawn(muzzle->Position(), muzzle->Rotation(), weapon->GetBulletDamage(), 1, nullptr, nullptr, nullptr,
                  nullptr);
    m_Bullet = bullet;
    m_FlyTimer = m_BulletFlyTime;
    m_StopTimer = m_OnHitStopTime;
    m_ExplosionTimer = m_ExplosionTime;
    m_ResultsTimer = m_ResultsTime;
    if (cCameraManager* cameras = Core::CameraManager.Get()) {
        cameras->ShowCamera(eCameraType::SLOW_MOTION_BULLET);
        cameras->Follow(eCameraType::SLOW_MOTION_BULLET, &bullet->GetTransform());
        cameras->LookAt(eCameraType::SLOW_MOTION_BULLET, &bullet->GetTransform());
    }
    // StepFlight places the bullet between fixed ends, so the start is stored now, along with the
    // place where the enemy will be held.
    m_SlowMotionSourcePosition = bullet->GetTransform().Position();
    m_SlowMotionTargetPositionFreeze = target->Position();
    m_SlowMotionActive = true;
    if (cTimeManager* hub = Core::TimeManager.Get(); hub && !m_Registered) {
        hub->RegisterForUpdate(this);
        m_Registered = true;
    }
    // StepFlight sets the position itself, so physics must not move the bullet as well.
    if (engine::Rigidbody* body = bullet->GetObject().GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    bullet->SetDespawnTime(kHeldBulletTime);
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetCrosshairActive(false, false);
    // The game stands still from here until StepFreeze sets the scale back to 1.
    engine::Time::SetScale(0);
    weapon->WeaponUpdate(true);
    SetGameState(cGameManager::eState::SLOW_MOTION);
    if (cAudioManager* audio = Core::AudioManager.Get()) m_SoundId = audio->PlaySound2D(Sound::SLOW_MOTION);
}

// The passed delta is ignored: the timers must keep running while the time scale is 0, so they use
// unscaled time.
void cSlowMotionManager::ProcessUpdate(float) { StepShot(engine::Time::UnscaledDelta()); }

void cSlowMotionManager::StepShot(float dt) {
    const cGameplayScreen* hud = Core::GameplayScreen.Get();
    // Checked before the active test and on every update, so a scope that is on during the
    // sequence is switched off again.
    if (cPlayer* player = Core::Player.Get(); hud && player && hud->ScopeEnabled()) player->EnableScope(false);
    if (!m_SlowMotionActive) return;
    if (m_FlyTimer > 0) {
        StepFlight(dt);
        return;
    }
    // The step that ends the freeze goes straight on to the explosion timer and takes the same dt
    // from it. With 0.02 s of freeze left and a dt of 0.03, the freeze ends and the explosion
    // timer loses 0.03.
    if (m_StopTimer > 0) StepFreeze(dt);
    if (m_StopTimer > 0) return;
    if (m_ExplosionTimer > 0) {
        m_ExplosionTimer = std::max(m_ExplosionTimer - dt, 0.0f);
        if (m_ExplosionTimer > 0) return;
        // Reached once, in the step that brings the timer to 0; later steps skip the block and
        // count down the results time.
        SetGameState(cGameManager::eState::LEVEL_COMPLETE);
    }
    if (m_ResultsTimer > 0) {
        m_ResultsTimer = std::max(m_ResultsTimer - dt, 0.0f);
        if (m_ResultsTimer > 0) return;
    }
    m_SlowMotionActive = false;
    // Replaces the long held time, so the bullet can now despawn shortly.
    if (cBullet* bullet = m_Bullet.Get()) bullet->SetDespawnTime(kReleaseTime);
    Unregister();
}

void cSlowMotionManager::StepFlight(float dt) {
    cEnemy* enemy = m_SlowMotionEnemy.Get();
    engine::Transform* target = m_TargetTransform.Get();
    // Put back on every step so that the enemy can't drift from the bullet's aim. If it disappears
    // in flight, the aim falls back to the recorded hit point.
    if (enemy && target) target->SetPosition(m_SlowMotionTargetPositionFreeze);
    const engine::Vec3 aim =
        enemy && target ? target->Position() : m_SlowMotionHitPoint;  // a structure is struck where it was hit
    cBullet* bullet = m_Bullet.Get();
    m_FlyTimer = std::max(m_FlyTimer - dt, 0.0f);
    if (bullet) {
        engine::Transform& shot = bullet->GetTransform();
        // Runs from 0 to 1 over the flight: with a fly time of 2 s and 0.5 s left, t is 0.75.
        const float t = m_BulletFlyTime > 0 ? 1 - m_FlyTimer / m_BulletFlyTime : 1.0f;
        // The curve gives the share of the way covered, not a speed. Clamping keeps the bullet
        // between start and aim even where the curve overshoots.
        const float k = std::clamp(m_BulletVelocityCurve.Evaluate(t), 0.0f, 1.0f);
        shot.SetPosition(m_SlowMotionSourcePosition + k * (aim - m_SlowMotionSourcePosition));
        shot.LookAt(aim);
        const float distance = engine::math::Distance(shot.Position(), aim);
        engine::log::Info("Distance to enemy: {}, timer: {}", distance, m_FlyTimer);
        // True on many steps in a row near the target; CloseUp returns early once the kill camera
        // is active.
        if (distance < kCloseUpDistance) CloseUp(enemy && target ? target : &shot);
    }
    // The hit sound plays once, on the step that ends the flight; the freeze starts with the next
    // update.
    if (m_FlyTimer > 0) return;
    if (cAudioManager* audio = Core::AudioManager.Get()) audio->StopSound(m_SoundId, kReleaseTime);
    PlayHitSound();
}

void cSlowMotionManager::CloseUp(engine::Transform* subject) {
    cCameraManager* cameras = Core::CameraManager.Get();
    if (!cameras) return;
    const cVCam* active = cameras->GetActiveCamera();
    if (active && active->m_CameraType == eCameraType::SLOW_MOTION_KILL) return;
    // Read before ShowCamera, while the previous camera is still the active one, so the kill
    // camera can take over from its position.
    const engine::Vec3 from = active ? active->GetTransform().Position() : subject->Position();
    cameras->Follow(eCameraType::SLOW_MOTION_KILL, subject);
    cameras->LookAt(eCameraType::SLOW_MOTION_KILL, subject);
    cameras->ShowCamera(eCameraType::SLOW_MOTION_KILL);
    if (cVCam* kill = cameras->TryGetVCam(eCameraType::SLOW_MOTION_KILL)) {
        kill->SetShake(0, 0, 0);
        kill->GetTransform().SetPosition(from);
    }
    // It stays where the bullet camera was and keeps looking.
    cameras->Follow(eCameraType::SLOW_MOTION_KILL, nullptr);
}

// Nothing happens until the timer reaches 0; then time, shake, death effect, sound and haptics all
// go off in that one step.
void cSlowMotionManager::StepFreeze(float dt) {
    m_StopTimer = std::max(m_StopTimer - dt, 0.0f);
    if (m_StopTimer > 0) return;
    engine::Time::SetScale(1);
    const cSettings* settings = Core::Settings.Get();
    // A strength of 0.5, also used without settings, gives a shake of 1.5, 5 and 0.3; a strength
    // of 0 turns it off.
    const float shake = settings ? settings->m_CameraShakeStrength : 0.5f;
    if (cCameraManager* cameras = Core::CameraManager.Get(); cameras && shake > 0)
        if (cVCam* active = cameras->GetActiveCamera()) active->SetShake(3 * shake, 10 * shake, 0.3f);
    const cEnemy* enemy = m_SlowMotionEnemy.Get();
    if (enemy && !enemy->IsVehicleUnit())
        combat::ShowEffect(Enums::eObjectType::ENEMY_DEATH_FX, enemy->GetTransform().Position(), 2);
    PlayDestructionSound();
    engine::haptics::Play(engine::haptics::Pattern::HeavyImpact);
}

// Without an enemy, whether a structure was hit or the enemy has gone, the wood impact is played.
void cSlowMotionManager::PlayHitSound() {
    const cEnemy* enemy = m_SlowMotionEnemy.Get();
    if (enemy) {
        sfx::Play(enemy->IsVehicleUnit() ? Sound::DRONE_HIT : Sound::ENEMY_HIT);
        return;
    }
    sfx::Play(Sound::IMPACT_WOOD_FX);
}

void cSlowMotionManager::PlayDestructionSound() {
    const cEnemy* enemy = m_SlowMotionEnemy.Get();
    if (!enemy) {
        const cStructure* structure = m_SlowMotionStructure.Get();
        // A structure that doesn't explode goes down without a sound here.
        if (!structure || !structure->m_ExplodeOnDestroy) return;
        const cDecal* decal = structure->GetDecal();
        // The decal's impact sound tells the material: metal sounds like a tank, wood like a
        // falling tower. Anything else, or no decal, gets the drone explosion.
        const Sound impact = decal ? decal->m_SFX : Sound::NOT_SET;
        if (impact == Sound::IMPACT_METAL_FX)
            sfx::Play(Sound::EXPLOSION_TANK);
        else if (impact == Sound::IMPACT_WOOD_FX)
            sfx::Play(Sound::TOWER_FALL);
        else
            sfx::Play(Sound::EXPLOSION_DRONE);
        return;
    }
    if (!enemy->IsVehicleUnit()) {
        sfx::Play(Sound::ENEMY_DEATH);
        return;
    }
    switch (enemy->m_EnemyType) {
        case Enums::eEnemyType::TANK:
        case Enums::eEnemyType::HUMMER:
            sfx::Play(Sound::EXPLOSION_TANK);
            break;
        case Enums::eEnemyType::PLANE:
            sfx::Play(Sound::EXPLOSION_PLANE);
            break;
        case Enums::eEnemyType::SHOOTER_DRONE:
            sfx::Play(Sound::EXPLOSION_DRONE);
            break;
        // Other vehicle types have no destruction sound here.
        default:
            break;
    }
}
