/*
 * Takes the player through a level as a series of runs and stands. SetStage starts a run unless a
 * carrier holds the player, OnStep watches for its end, and Arrive puts the player on the stage's
 * target and lets the waves start. While standing, a press records the camera anchors' angles and
 * Aim turns them by the drag since then. m_Moving, m_AwaitingPlayerDecision and m_InputDown decide
 * which of these may act. LevelLoaded has to come before SetStage, which relies on the level type
 * and on whether the player sits in a carrier.
 */
#include "game/player/player.h"
#include "game/player/helpers/helpers_manager.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/templates.h"
#include "engine/navigation/path_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/stats/game_stats.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_splitter.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/carriers/player_helicopter.h"
#include "game/player/carriers/player_vehicle.h"
#include "game/player/combat/hp.h"
#include "game/player/input/player_input.h"
#include "game/player/secondary/player_secondary_weapon.h"
#include "game/player/weapons/player_weapon.h"

ENGINE_REGISTER_COMPONENT(cPlayer)

void cPlayer::Describe(engine::Fields<cPlayer>& fields) {
    fields.Add("m_Acceleration", &cPlayer::m_Acceleration);
    fields.Add("m_AngularAcceleration", &cPlayer::m_AngularAcceleration);
    fields.Add("m_Speed", &cPlayer::m_Speed);
    fields.Add("m_AimHitMask", &cPlayer::m_AimHitMask);
    fields.Add("m_Animator", &cPlayer::m_Animator);
    fields.Add("m_HP", &cPlayer::m_HP);
}

namespace {
// Without a manager every test counts as inactive.
bool AbActive(cABManager::eABs ab) {
    const cABManager* manager = Core::ABManager.Get();
    return manager && manager->IsABActive(ab);
}

bool InGameplay() {
    const cGameManager* game = Core::GameManager.Get();
    return game && game->GetState() == cGameManager::eState::GAMEPLAY;
}

// Local Euler angles read 0..360; the aim works in -180..180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

// The weapon belongs to the stage, so it changes with m_Stage and is null between stages or where
// a stage has none.
cPlayerWeapon* cPlayer::StageWeapon() const {
    cStage* stage = m_Stage.Get();
    return stage ? stage->m_PlayerWeapon.Get() : nullptr;
}

void cPlayer::OnCreate() {
    m_AnalyticsProviders = {1};
    Core::Player = this;
    HaltBody();
    m_PathAgent = GetComponent<engine::PathAgent>();
    // The agent stays off until StartRun gives it somewhere to go.
    if (engine::PathAgent* agent = m_PathAgent.Get()) agent->SetEnabled(false);
    // Either of the two difficulty tests is enough to turn regeneration off.
    m_RegenEnabled =
        !AbActive(cABManager::eABs::HARDER_DIFFICULTY) && !AbActive(cABManager::eABs::LATE_GAME_DIFFICULTY);
    if (!m_HP) m_HP = GetObject().GetComponentInChildren<cHP>(true);
}

void cPlayer::OnStart() {
    m_Input = GetComponent<cPlayerInput>();
    if (cPlayerInput* input = m_Input.Get()) {
        input->SetInputType(cPlayerInput::eInputType::RELATIVE);
        // The handlers hold a reference to the player and look it up on each call, so an event
        // that comes after the player is gone does nothing.
        engine::Ref<cPlayer> self(this);
        input->PressDownEvent = [self] {
            if (cPlayer* player = self.Get()) player->OnPressDown();
        };
        input->PressUpEvent = [self] {
            if (cPlayer* player = self.Get()) player->OnPressUp();
        };
    } else {
        engine::log::Error("player '{}': no cPlayerInput on the player object", GetObject().Name());
    }

    const cSettings* settings = Core::Settings.Get();
    // Default settings stand in when none are loaded, so the code below needs no checks of its
    // own.
    const cSettings defaults;
    const cSettings& s = settings ? *settings : defaults;
    using Enums::eLevelType;
    const cLevel* level = Core::Level.Get();
    const eLevelType type = level ? level->GetLevelType() : eLevelType::NORMAL;
    m_InputSensitivity = s.m_InputSensitivity;
    m_AimingLimitsX = s.m_AimingLimitsX;
    m_AimingLimitsY = s.m_AimingLimitsY;
    // Helicopter and convoy levels replace the aiming limits, while sniper levels replace only the
    // sensitivity and keep the normal limits.
    if (Enums::IsHelicopterLevel(type)) {
        m_AimingLimitsX = s.m_HelicopterAimingLimitsX;
        m_AimingLimitsY = s.m_HelicopterAimingLimitsY;
    } else if (type == eLevelType::SNIPER) {
        m_InputSensitivity = s.m_SniperInputSensitivity;
    } else if (type == eLevelType::CONVOY) {
        m_AimingLimitsX = s.m_ConvoyAimingLimitsX;
        m_AimingLimitsY = s.m_ConvoyAimingLimitsY;
    }

    if (cHP* hp = m_HP.Get()) hp->Spawn(s.m_PlayerHP);
    m_BulletType = s.m_TracerBullets ? Enums::eObjectType::PLAYER_TRACER_BULLET : Enums::eObjectType::PLAYER_BULLET;
    // The player stays disabled and without a crosshair until LevelStart enables it.
    SetEnabled(false);
    SetCrosshair(false);
    m_Ammo = s.m_MaxAmmo;
}

void cPlayer::OnDestroy() { StopPlayerSound(); }

void cPlayer::LevelLoaded() {
    cLevel* level = Core::Level.Get();
    if (!level) return;
    m_LevelType = level->GetLevelType();
    cPlayerVehicle* vehicle = level->m_PlayerVehicle.Get();
    // Hidden on all levels first; the CAR_CHASE case below shows it again.
    if (vehicle) vehicle->GetObject().SetActive(false);
    using Enums::eLevelType;
    switch (m_LevelType) {
        case eLevelType::SNIPER:
        case eLevelType::CONVOY:
            // These levels begin with the player already at the first stage's target, so there is
            // no opening run to cover.
            if (!level->m_Stages.empty())
                if (cStage* first = level->m_Stages.front().Get())
                    if (engine::Transform* target = first->m_PlayerTarget.Get())
                        GetTransform().SetPosition(target->Position());
            break;
        case eLevelType::HELICOPTER:
        case eLevelType::AIR_FIGHT:
        case eLevelType::BASE_ASSAULT:
            if (cPlayerHelicopter* helicopter = level->m_PlayerHelicopter.Get())
                SitOn(helicopter->m_PlayerAnchor.Get());
            break;
        case eLevelType::CAR_CHASE:
            if (vehicle) {
                vehicle->GetObject().SetActive(true);
                SitOn(vehicle->m_PlayerAnchor.Get());
            }
            break;
        default:
            break;
    }
}

// Fixes the player to the carrier's anchor with no offset or turn of its own. m_InVehicle then
// makes SetStage skip the run. Without an anchor the method returns before setting it, so the
// player is still treated as being on foot.
void cPlayer::SitOn(engine::Transform* anchor) {
    if (!anchor) {
        engine::log::Error("player: the level's carrier has no m_PlayerAnchor");
        return;
    }
    engine::Transform& transform = GetTransform();
    transform.SetParent(anchor, false);
    transform.SetLocalPosition(engine::Vec3(0));
    transform.SetLocalRotation(engine::math::Identity());
    m_InVehicle = true;
    if (cAudioManager* audio = Core::AudioManager.Get())
        m_SoundEngineId = audio->PlaySound2D(cAudioManager::Sound::PLAYER_HELICOPTER_ENGINE_LOOP);
}

void cPlayer::SetStage(cStage* stage) {
    // The flag is tested before this call sets it, which lets the first stage be told from a move
    // between stages.
    if (engine::Animator* animator = m_Animator.Get(); animator && m_StageTransition)
        animator->SetTrigger(m_AnimID_Transition);
    m_StageTransition = true;
    m_Stage = stage;
    if (m_InVehicle) {
        // The player in a carrier has no run whose end would bring the crosshair back, so it is
        // shown here, except on HELICOPTER levels.
        if (m_LevelType != Enums::eLevelType::HELICOPTER) SetCrosshair(true);
    } else {
        StartRun();
    }
    // Looked up after m_Stage has changed, so this is the new stage's weapon.
    if (cPlayerWeapon* weapon = StageWeapon()) weapon->SetPowerupEffect(false);
    const cSettings* settings = Core::Settings.Get();
    // Each new stage starts with full ammunition.
    m_Ammo = settings ? settings->m_MaxAmmo : cSettings().m_MaxAmmo;
    PushSecondaryCharge();
}

// Begins the run to the current stage's target. The timer and the furthest z start afresh, since
// OnStep judges each run by its own values. Hiding the crosshair also stops aiming, as OnFrame
// requires it.
void cPlayer::StartRun() {
    m_Moving = true;
    m_MovingTimer = 0;
    m_MovingMaxZ = GetTransform().Position().z;
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(m_AnimID_Running, m_Moving);
    if (cAudioManager* audio = Core::AudioManager.Get())
        m_AudioIdBreathing = audio->PlaySound2D(cAudioManager::Sound::PLAYER_BREATHING);
    SetCrosshair(false);
    HudRunStart(GetTransform().Position().z);
    using Enums::eLevelType;
    // Other level types get no path. Their run ends in OnStep, either because the player is
    // already at the target or because time is up, and Arrive then puts the player there.
    const bool agentRuns =
        m_LevelType == eLevelType::NORMAL || m_LevelType == eLevelType::BOSS || m_LevelType == eLevelType::CAR_CHASE;
    cStage* stage = m_Stage.Get();
    engine::Transform* target = stage ? stage->m_PlayerTarget.Get() : nullptr;
    if (engine::PathAgent* agent = m_PathAgent.Get(); agent && agentRuns && target) {
        // Both speeds start at zero and are built up frame by frame in OnLateFrame.
        agent->SetSpeed(0);
        agent->SetRotationSpeed(0);
        agent->SetEnabled(true);
        agent->SetDestination(target->Position());
        agent->SearchPath();
    }
}

void cPlayer::OnStep() {
    cStage* stage = m_Stage.Get();
    engine::Transform* target = stage ? stage->m_PlayerTarget.Get() : nullptr;
    // Waiting at a fork returns before the timer moves, so the time taken to choose a path doesn't
    // count against the run.
    if (!m_Moving || !target || m_AwaitingPlayerDecision) return;
    const engine::Vec3 position = GetTransform().Position();
    // The maximum already includes the current position, so being below it means that the player
    // has moved back along z. Runs are expected to go forward only; a step back is logged and the
    // run continues.
    m_MovingMaxZ = std::max(m_MovingMaxZ, position.z);
    if (position.z < m_MovingMaxZ) engine::log::Error("NAV MESH BROKEN!");
    m_MovingTimer += engine::Time::FixedStep();
    if (AbActive(cABManager::eABs::AMMO_LIMIT) && m_AmmoLimit < m_AmmoLimitMax)
        HudRunProgress(position.z, target->Position().z);
    const engine::Vec3 offset = target->Position() - position;
    // Height is left out, so a target slightly above or below the player's feet can still be
    // reached.
    const float flat = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    // The time limit ends the run even if the agent is stuck or stops short. Without it the player
    // might never arrive and the waves would not start.
    if (flat <= 0.05f || m_MovingTimer >= MOVE_BETWEEN_STAGES_TIME) Arrive();
}

// Ends the run and turns the player into a standing shooter. The agent goes off so that it can't
// move the body from its place, and the waves start only after the stage has its camera targets.
void cPlayer::Arrive() {
    cStage* stage = m_Stage.Get();
    if (m_AudioIdBreathing != -1)
        if (cAudioManager* audio = Core::AudioManager.Get()) audio->StopSound(m_AudioIdBreathing, 0);
    // -1 means that no sound is playing; StopPlayerSound tests for the same value.
    m_AudioIdBreathing = -1;
    m_Moving = false;
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(m_AnimID_Running, false);
    SetCrosshair(true);
    // The run may come in at an angle (the far side of a fork): the player
    // stands facing down the stage, or its body turns a corner of its hit box
    // away from the soldiers straight ahead and their shots pass it by.
    if (engine::Transform* target = stage ? stage->m_PlayerTarget.Get() : nullptr) {
        // Closes the last gap to the target, which may be large when the run ended on its time
        // limit.
        GetTransform().SetPosition(target->Position());
        GetTransform().SetRotation(target->Rotation());
    }
    HaltBody();
    if (engine::PathAgent* agent = m_PathAgent.Get()) agent->SetEnabled(false);
    RecalculatePlayerStats();
    // Adding nothing re-reads the charge now that the player stands.
    if (cGameStats* stats = Core::GameStats.Get())
        stats->IncreaseSecondaryAttackStat(cGameStats::eStat::SECONDARY_ATTACK_HITS, 0);
    if (stage) stage->SetCameraTargets();
    // If gameplay has already ended, the player still stops properly but no wave starts and the
    // camera stays as it is.
    if (InGameplay()) {
        if (cWaveManager* waves = Core::WaveManager.Get()) waves->TryStartSpawning();
        if (cCameraManager* cameras = Core::CameraManager.Get()) cameras->ShowCamera(Enums::eCameraType::SHOOTING);
    }
}

void cPlayer::OnLateFrame() {
    if (!m_Moving) return;
    const float dt = engine::Time::Delta();
    if (engine::PathAgent* agent = m_PathAgent.Get()) {
        // Speed grows by m_Acceleration each second up to m_Speed; turning grows in the same way
        // up to 90. m_Moving stays set at a fork, so both values go on rising there too.
        agent->SetSpeed(std::min(m_Speed, agent->Speed() + m_Acceleration * dt));
        agent->SetRotationSpeed(std::min(90.0f, agent->RotationSpeed() + m_AngularAcceleration * dt));
    }
    SnapToGround();
}

// Holds the run at a fork. m_Moving stays true, so the run is only suspended and presses still
// give no scope or zoom; m_AwaitingPlayerDecision is what stops OnStep. SplitPathChosen takes the
// run up again.
void cPlayer::WaitForSplitPathDecision(cStageSplitter* stageSplitter) {
    HaltBody();
    if (engine::PathAgent* agent = m_PathAgent.Get()) {
        agent->ClearPath();
        agent->SetEnabled(false);
    }
    m_AwaitingPlayerDecision = true;
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(m_AnimID_Running, false);
    if (cCameraManager* cameras = Core::CameraManager.Get()) cameras->ShowCamera(Enums::eCameraType::DECISION);
    m_StageSplitter = stageSplitter;
}

void cPlayer::SplitPathChosen(bool right) {
    // The choice can move the stages sideways, so it has to be made before the target's position
    // is read for the new path.
    if (cStageSplitter* splitter = m_StageSplitter.Get()) splitter->PathChosen(right);
    m_StageSplitter.Reset();
    // The second part of the run gets the full time limit again.
    m_MovingTimer = 0;
    cStage* stage = m_Stage.Get();
    engine::Transform* target = stage ? stage->m_PlayerTarget.Get() : nullptr;
    if (engine::PathAgent* agent = m_PathAgent.Get()) {
        // Drops the speed that OnLateFrame built up during the wait, so the player starts from a
        // standstill.
        agent->SetSpeed(0);
        agent->SetRotationSpeed(0);
        agent->SetEnabled(true);
        agent->ClearPath();
        if (target) agent->SetDestination(target->Position());
        agent->SearchPath();
    }
    m_AwaitingPlayerDecision = false;
    if (engine::Animator* animator = m_Animator.Get()) {
        animator->SetBool(m_AnimID_Running, true);
        // Goes straight to the running state instead of waiting for a transition, if the animator
        // has that state.
        if (animator->HasState("Run")) animator->Play("Run");
    }
    if (cCameraManager* cameras = Core::CameraManager.Get()) cameras->ShowCamera(Enums::eCameraType::RUNNING);
}

void cPlayer::LevelStart(bool firstLevel) {
    m_RegenActive = false;
    m_RegenDelayTimer = 0;
    SetEnabled(true);
    RecalculatePlayerStats();
    if (cPlayerInput* input = m_Input.Get()) input->StartGame();
    // The medal count is kept per level, so it starts again from zero.
    if (SaveData::cSaveDataManager* save = Core::SaveDataManager.Get())
        save->SaveData().headshotEventSaveData.player.curLevelMedals = 0;
    if (cStage* stage = m_Stage.Get()) stage->SetCameraTargets();
    // Acts as a press at the start of the first level, so the player can aim without pressing
    // again.
    if (firstLevel) OnPressDown();
    SetAmmoLimit();
}

// Stops running, input, zoom and sound, whether the level was won or lost. The interrupted run is
// noted before m_Moving is cleared, since afterwards there would be no way to tell.
void cPlayer::LevelEnd() {
    // A death in mid-run leaves the run to be taken up again on revive.
    m_RunInterrupted = m_Moving;
    if (m_RunInterrupted) engine::log::Info("The run to the next stage was cut short");
    m_Moving = false;
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(m_AnimID_Running, false);
    HaltBody();
    if (engine::PathAgent* agent = m_PathAgent.Get()) {
        // The old path is dropped as well, so enabling the agent later doesn't set it off along a
        // route that was cut short.
        agent->ClearPath();
        agent->SetEnabled(false);
    }
    SetEnabled(false);
    if (cPlayerInput* input = m_Input.Get()) input->EndGame();
    // The press-up above comes after GAMEPLAY has ended, so it cannot undo
    // the zooms itself.
    EnableScope(false);
    EnableZoom(false);
    SetCrosshair(false);
    StopPlayerSound();
}

// Uses the same input calls as the start and end of a level, so no presses are taken while the
// menu is open.
void cPlayer::PauseMenuActive(bool paused) {
    cPlayerInput* input = m_Input.Get();
    if (!input) return;
    if (paused)
        input->EndGame();
    else
        input->StartGame();
}

cHelpersManager* cPlayer::GetHelpersManager() const {
    const cStage* stage = m_Stage.Get();
    return stage ? stage->m_HelpersManager.Get() : nullptr;
}

// Takes down the anchors' angles as the base that Aim adds the drag to. This happens before the
// gameplay and m_Moving checks, so a press held since the run is ready for aiming on arrival,
// though it gets no scope, zoom or powerup effect.
void cPlayer::OnPressDown() {
    m_InputDown = true;
    if (cStage* stage = m_Stage.Get()) {
        if (engine::Transform* x = stage->m_CameraTargetAnchor_X.Get()) {
            m_CameraTargetAnchor_PressDownRotation_X_Euler = x->LocalEulerAngles();
            // An angle read as 350 becomes -10. Left at 350, it would be cut to the upper limit in
            // Aim and the view would jump.
            m_CameraTargetAnchor_PressDownRotation_X_Euler.x = Signed(m_CameraTargetAnchor_PressDownRotation_X_Euler.x);
        }
        if (engine::Transform* y = stage->m_CameraTargetAnchor_Y.Get()) {
            m_CameraTargetAnchor_PressDownRotation_Y_Euler = y->LocalEulerAngles();
            m_CameraTargetAnchor_PressDownRotation_Y_Euler.y = Signed(m_CameraTargetAnchor_PressDownRotation_Y_Euler.y);
        }
    }
    m_FireCooldown = 0;
    if (!InGameplay() || m_Moving) return;
    PressLooks(true);
    PushSecondaryCharge();
}

void cPlayer::OnPressUp() {
    // Cleared before the checks, so a release during a run or after the level isn't lost and
    // aiming can't stay switched on.
    m_InputDown = false;
    if (!InGameplay() || m_Moving) return;
    PressLooks(false);
    const SaveData::cSaveDataManager* save = Core::SaveDataManager.Get();
    // The secondary weapon isn't fired by a release while the mission index is 0, nor without save
    // data.
    if (!save || save->GetMissionIndex() <= 0) return;
    cPlayerWeapon* weapon = StageWeapon();
    cPlayerSecondaryWeapon* secondary = weapon ? weapon->GetSecondaryWeapon() : nullptr;
    // The secondary weapon fires on release, so the player can aim it for as long as the press is
    // held.
    if (secondary && secondary->m_SecondaryWeaponActive) secondary->Fire();
}

void cPlayer::PressLooks(bool down) {
    // Sniper levels use the scope and never this zoom; elsewhere the zoom depends on its test
    // being active.
    if (m_LevelType == Enums::eLevelType::SNIPER)
        EnableScope(down);
    else if (AbActive(cABManager::eABs::SLOWMO_AND_DESTRUCTION))
        EnableZoom(down);
    if (cPlayerWeapon* weapon = StageWeapon()) weapon->SetPowerupEffect(down);
}

void cPlayer::EnableScope(bool enable) {
    HudScope(enable);
    if (cCameraManager* cameras = Core::CameraManager.Get())
        if (cVCam* shooting = cameras->TryGetVCam(Enums::eCameraType::SHOOTING)) shooting->EnableScopeZoom(enable);
}

void cPlayer::EnableZoom(bool enable) {
    if (cCameraManager* cameras = Core::CameraManager.Get())
        if (cVCam* shooting = cameras->TryGetVCam(Enums::eCameraType::SHOOTING)) shooting->EnableZoom(enable);
}

void cPlayer::StopPlayerSound() {
    cAudioManager* audio = Core::AudioManager.Get();
    if (audio && m_SoundEngineId != -1) audio->StopSound(m_SoundEngineId, 0.2f);
    if (audio && m_AudioIdBreathing != -1) audio->StopSound(m_AudioIdBreathing, 0);
    // The ids are cleared even when there is no audio manager, so a later call won't try to stop
    // the same sounds again.
    m_SoundEngineId = -1;
    m_AudioIdBreathing = -1;
}

void cPlayer::ShowLevelCompleteAnimation() {
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(m_AnimID_LevelComplete);
}

void cPlayer::OnFrame() {
    if (!InGameplay()) return;
    // All three are needed: a held press, no run in progress and a visible crosshair. FireStep
    // runs on each gameplay frame and is told when the player isn't aiming.
    const bool aiming = m_InputDown && !m_Moving && m_CrosshairEnabled;
    if (aiming) Aim();
    FireStep(aiming);
}

// Sets the angles from the press-time base plus the whole drag since then, not from the last
// frame, so the frame rate has no effect. With a base yaw of 10, a drag of 100 and a sensitivity
// of 0.1, the yaw is 20.
void cPlayer::Aim() {
    HudHideHand();
    cStage* stage = m_Stage.Get();
    const cPlayerInput* input = m_Input.Get();
    if (!stage || !input) return;
    const engine::Vec2 drag = input->m_InputCurrentScreenPosition - input->m_InputDownScreenPosition;
    float pitch = m_CameraTargetAnchor_PressDownRotation_X_Euler.x - drag.y * m_InputSensitivity.y;
    // In both limit pairs x is the lowest angle and y the highest. m_AimingLimitsY bounds the
    // pitch, which is a turn about the x axis, and m_AimingLimitsX bounds the yaw. Only the result
    // is cut, so a drag that went past a limit must first come back before the view moves again.
    pitch = std::min(std::max(pitch, m_AimingLimitsY.x), m_AimingLimitsY.y);
    float yaw = m_CameraTargetAnchor_PressDownRotation_Y_Euler.y + drag.x * m_InputSensitivity.x;
    yaw = std::min(std::max(yaw, m_AimingLimitsX.x), m_AimingLimitsX.y);
    // Pitch and yaw go to separate anchors, each turning about a single axis, so neither turn
    // disturbs the other's angle.
    if (engine::Transform* x = stage->m_CameraTargetAnchor_X.Get()) x->SetLocalEulerAngles({pitch, 0, 0});
    if (engine::Transform* y = stage->m_CameraTargetAnchor_Y.Get()) y->SetLocalEulerAngles({0, yaw, 0});
}
