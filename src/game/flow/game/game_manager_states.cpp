// The entry actions of each game state.
#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/stats/game_stats.h"
#include "game/core/time_manager.h"
#include "game/events/headshot/event_manager.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/game/page_calls.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_manager.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/carriers/player_vehicle.h"
#include "game/player/combat/hp.h"
#include "game/player/helpers/helpers_manager.h"
#include "game/player/player.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/startup/tap_to_play.h"
#include "game/ui/title/title_screen.h"
#include "quenlo/quenlo.h"

namespace {
// The allied helpers of the player's stage.
cHelpersManager* StageHelpers() {
    // Null without a player or without helpers, so every caller checks the result.
    const cPlayer* player = Core::Player.Get();
    return player ? player->GetHelpersManager() : nullptr;
}

constexpr float kAirFightSpawnDelay = 1.5f;  // s
constexpr float kMusicFade = 0.5f;           // s

// The HUD's and the player's part of a level's end, won or lost.
void EndHud() {
    if (auto* hud = Core::GameplayScreen.Get()) hud->EnableScope(false);
    if (auto* player = Core::Player.Get()) player->LevelEnd();
    if (auto* hud = Core::GameplayScreen.Get()) hud->LevelEnd();
}

// A missing A/B manager counts as the event being off.
bool HeadshotEventOn() {
    cABManager* ab = Core::ABManager.Get();
    return ab && ab->IsABActive(cABManager::eABs::HEADSHOT_EVENT);
}

void PlayMusic(cAudioManager::Music music) {
    if (auto* audio = Core::AudioManager.Get()) audio->PlayMusic(music, true, kMusicFade);
}

void StopMusic() {
    if (auto* audio = Core::AudioManager.Get()) audio->StopMusic(true, kMusicFade, false);
}
}  // namespace

// The state is stored before its entry actions run, so code they call already reads the new one,
// and an entry action may move on by writing m_State itself, as EnterRevive and EnterAmmoRefill
// do. There is no test for an unchanged state: setting the same one again repeats its actions, and
// a second LEVEL_COMPLETE would call IncrementLevel again.
void cGameManager::SetState(eState newState) {
    m_State = newState;
    engine::log::Debug("Game state {}", engine::EnumName(newState));
    switch (newState) {
        case eState::LOADING:
            break;
        // A pending results camera stops with it, since StepEndTimers counts neither delay while
        // m_EndGameTimer is 0.
        case eState::SLOW_MOTION:
            // A last kill in DEAD or OUT_OF_AMMO starts the kill shot; the
            // failure countdown must not run on under it.
            m_EndGameTimer = 0;
            break;
        case eState::START_GAME:
            if (auto* time = Core::TimeManager.Get()) time->StartGame();
            if (auto* objects = Core::ObjectDataManager.Get()) objects->StartGame();
            break;
        case eState::TITLE_SCREEN:
            EnterTitleScreen();
            break;
        case eState::FIRST_LEVEL_START:
            cTitleScreen::m_FirstRun = false;
            if (auto* audio = Core::AudioManager.Get()) {
                audio->PlaySound2D(cAudioManager::Sound::TITLE_GAME_START);
                audio->PlayMusic(cAudioManager::Music::MAP, true, kMusicFade);
            }
            EnterLevelWait(int(cPage::ePage::GAMEPLAY_SCREEN));
            break;
        // The gameplay page opens first and the bullet page after it; StartFirstLevel later hides
        // only the bullet page.
        case eState::SPECIAL_BULLETS_LEVEL_START:
            cTitleScreen::m_FirstRun = false;
            flow::ShowPage(cPage::ePage::GAMEPLAY_SCREEN);
            EnterLevelWait(int(cPage::ePage::SPECIAL_BULLETS_SCREEN));
            break;
        case eState::GAMEPLAY:
            EnterGameplay();
            break;
        case eState::DEAD:
            EnterDead();
            break;
        case eState::REVIVE:
            EnterRevive();
            break;
        case eState::LEVEL_COMPLETE:
            EnterLevelComplete();
            break;
        case eState::LEVEL_FAILED:
            EnterLevelFailed();
            break;
        case eState::LOADING_LEVEL:
            EnterLoadingLevel();
            break;
        case eState::OUT_OF_AMMO:
            EnterOutOfAmmo();
            break;
        case eState::AMMO_REFILL:
            EnterAmmoRefill();
            break;
    }
}

// Starts the countdown that StepEndTimers runs, replacing one still in progress. A
// resultsCameraDelay of -1 means no camera change: after a frame of 0.016 s it is -1.016, already
// outside the range in which the camera fires.
void cGameManager::StartEndTimer(float delay, float resultsCameraDelay) {
    // The countdown only runs above 0: a delay of 0 would leave the level
    // ended for ever, so it ends on the next frame instead.
    if (delay <= 0) {
        engine::log::Error("End-of-level delay {} is not above 0; ending at once", delay);
        delay = kShortestEndDelay;
    }
    m_EndGameTimer = delay;
    m_DelayedResultsCamera = resultsCameraDelay;
}

void cGameManager::EnterTitleScreen() {
    // The first level's tap-to-start belongs to its own start: a way back to
    // the map before that tap must not leave the next tap on the map
    // starting a level that is no longer there.
    if (auto* tap = m_TapToPlay.Get()) tap->SetEnabled(false);
    // The switch to the shooting camera may still be waiting if the level was left within its
    // first second; it must not fire over the map.
    CancelInvoke(kGameplayCameraCall);
    // A spawn start still pending from the level just left must not reach
    // the next level's wave manager.
    CancelInvoke(kStartSpawningCall);
    ShowTitleScreen();
    if (cEventManager* events = Core::EventManager.Get()) events->CheckEvents();
    if (auto* pooling = Core::Pooling.Get()) pooling->CleanUp();
}

// Shows the level but starts nothing: spawning, the level's clock of events and the player wait
// for StartFirstLevel. The pause button is off meanwhile, and the tap is enabled only after page
// and camera are in place. The page comes as a number because the header does not include the page
// framework.
void cGameManager::EnterLevelWait(int page) {
    flow::ShowPage(cPage::ePage(page));
    if (auto* hud = Core::GameplayScreen.Get()) hud->SetPauseButtonEnabled(false);
    ShowCamera(Enums::eCameraType::TITLE_FIRST_LEVEL);
    StopShootingShake();
    if (auto* tap = m_TapToPlay.Get()) tap->SetEnabled(true);
    quenlo::Quenlo::OnGameInteractable();
}

// Starts a level in full. The title camera shows at once and the shooting camera follows a second
// later; level, player and HUD are started before spawning is asked for, so that enemies do not
// arrive ahead of them. A return to play within the same level must not come through here, or all
// of this would run again.
void cGameManager::EnterGameplay() {
    StopMusic();
    engine::Preferences::Shared().Flush();
    flow::ShowPage(cPage::ePage::GAMEPLAY_SCREEN);
    ShowTitleCamera();
    StopShootingShake();
    ScheduleGameplayCamera();
    auto* level = Core::Level.Get();
    if (level) level->LevelStart();
    if (auto* player = Core::Player.Get()) player->LevelStart(false);
    if (auto* hud = Core::GameplayScreen.Get()) hud->LevelStart();
    // In an air fight spawning waits 1.5 s, which is half a second after the shooting camera takes
    // over at 1 s. EnterTitleScreen and EnterLoadingLevel cancel the wait by its name.
    if (level && level->GetLevelType() == Enums::eLevelType::AIR_FIGHT)
        Invoke(kStartSpawningCall, kAirFightSpawnDelay, [this] { StartSpawning(); });
    else
        StartSpawning();
    if (auto* stats = Core::GameStats.Get()) stats->LevelStart();
    // The true lets the event wait in the queue when the SDK is not ready yet.
    RegisterAnalyticsEvent(MakeLevelStartedEvent(), true);
}

// After a death: the helicopter's view, the sniper's while the player
// still lives (a convoy or structure failure), else the results view.
Enums::eCameraType cGameManager::FailureCamera() const {
    // The helicopter is tested first, so its view is used whether or not the player lives.
    if (IsInHelicopter()) return Enums::eCameraType::RESULTS_FAILED_HELICOPTER;
    auto* level = Core::Level.Get();
    bool sniper = level && level->GetLevelType() == Enums::eLevelType::SNIPER;
    auto* player = Core::Player.Get();
    auto* hp = player ? player->m_HP.Get() : nullptr;
    // On a sniper level, a failure with 40 HP left keeps the sniper view; at 0 HP, or with no
    // player, the results view is used.
    if (!hp || hp->GetHP() <= 0) sniper = false;
    return sniper ? Enums::eCameraType::RESULTS_FAILED_SNIPER : Enums::eCameraType::RESULTS;
}

// Ends the play but not yet the level: no finished event is sent here, because a revive may still
// follow. When the countdown ends, EndTimerFired either offers that revive or sets LEVEL_FAILED,
// which sends the report.
void cGameManager::EnterDead() {
    EndHud();
    if (auto* waves = Core::WaveManager.Get()) waves->LevelFailed();
    if (auto* helpers = StageHelpers()) helpers->Deactivate(false);
    ShowCamera(FailureCamera());
    flow::HidePage(cPage::ePage::GAMEPLAY_SCREEN);
    auto* settings = Core::Settings.Get();
    // Without settings the delay is 0, which StartEndTimer raises to 0.001 s. No results camera is
    // asked for, as FailureCamera has already picked the view.
    StartEndTimer(settings ? settings->m_LevelFailedDelay : 0, -1);
    PlayMusic(cAudioManager::Music::RESULTS_FAILED);
}

// Undoes what EnterDead stopped, in the same level: waves and player come back first, then the
// helpers, and spawning is asked for only after that.
void cGameManager::EnterRevive() {
    if (auto* waves = Core::WaveManager.Get()) waves->Revive();
    if (auto* player = Core::Player.Get()) player->Revive();
    StopMusic();
    if (auto* helpers = StageHelpers()) helpers->Activate();
    ShowTitleCamera();
    ScheduleGameplayCamera();
    StartSpawning();
    if (auto* level = Core::Level.Get(); level && level->GetLevelType() == Enums::eLevelType::CAR_CHASE)
        if (cPlayerVehicle* vehicle = level->m_PlayerVehicle.Get()) vehicle->Respawn();
    // Written directly, because SetState(GAMEPLAY) would start the level afresh and report a
    // second start. Up to this line GetState still answers REVIVE.
    m_State = eState::GAMEPLAY;
    flow::ShowPage(cPage::ePage::GAMEPLAY_SCREEN);
    if (auto* hud = Core::GameplayScreen.Get()) hud->Revive();
}

void cGameManager::EnterLevelComplete() {
    // Built before IncrementLevel moves the progress on, so the report names the level just won:
    // mission index 4 goes out as level 5.
    RegisterAnalyticsEvent(MakeLevelFinishedEvent(true), true);
    EndHud();
    auto* settings = Core::Settings.Get();
    // The second delay brings the results camera and the player's level-complete animation while
    // the countdown is still running; without settings it is -1 and both are left out.
    StartEndTimer(settings ? settings->GetLevelCompleteDelay() : 0, settings ? settings->m_ResultsCameraDelay : -1);
    // The step forward comes before the save, so that the saved game already holds it; saved the
    // other way round, a player who quit during the countdown could find the won level waiting
    // again.
    if (auto* levels = Core::LevelManager.Get()) levels->IncrementLevel();
    if (auto* save = Core::SaveDataManager.Get()) save->SaveGame();
    PlayMusic(cAudioManager::Music::RESULTS_COMPLETE);
    if (auto* stats = Core::GameStats.Get()) stats->LevelComplete();
    if (cEventManager* events = Core::EventManager.Get(); events && HeadshotEventOn())
        events->HeadshotEventLevelComplete();
    auto* ab = Core::ABManager.Get();
    auto* player = Core::Player.Get();
    if (ab && player && ab->IsABActive(cABManager::eABs::AMMO_LIMIT)) {
        // Both start at 0, so the page stays closed unless GetAmmoLimit reports at least 1.
        // ShowResultsScreen hides the page again.
        int limit = 0, limitMax = 0;
        player->GetAmmoLimit(limit, limitMax);
        if (limit >= 1) flow::ShowPage(cPage::ePage::AMMO_COUNT_UP_SCREEN);
    }
}

// Opens the results with no delay of its own, since the countdown has already run in the state
// before.
void cGameManager::EnterLevelFailed() {
    // The results page clears the special bullet as it opens, so the
    // report reads it first.
    const sAnalyticsEvent finished = MakeLevelFinishedEvent(false);
    ShowResultsScreen();
    RegisterAnalyticsEvent(finished, true);
    // A lost level is passed on through the same call as a won one.
    if (cEventManager* events = Core::EventManager.Get(); events && HeadshotEventOn())
        events->HeadshotEventLevelComplete();
}

void cGameManager::EnterLoadingLevel() {
    // A spawn start left over from the previous level would otherwise reach the level about to be
    // spawned.
    CancelInvoke(kStartSpawningCall);
    using ePage = cPage::ePage;
    flow::HidePages({ePage::TITLE_SCREEN, ePage::META_MAP_SCREEN, ePage::META_MENU_SCREEN, ePage::META_SHOP_SCREEN,
                     ePage::META_ARMORY_SCREEN, ePage::MULTIPLE_HELPERS_ARMORY_SCREEN, ePage::CURRENCY_BAR_SCREEN});
    if (auto* levels = Core::LevelManager.Get()) levels->TrySpawnLevel();
}

// Holds the level instead of ending it: unlike EnterDead it tells neither the waves nor the player
// that the level is over, so EnterAmmoRefill can carry on. Whatever is switched off here, the
// helpers, the HUD's ambient part and the gameplay page, has to be switched on again there.
void cGameManager::EnterOutOfAmmo() {
    if (auto* hud = Core::GameplayScreen.Get()) {
        hud->EnableScope(false);
        hud->SetAmbientActive(false);
    }
    if (auto* helpers = StageHelpers()) helpers->Deactivate(false);
    ShowCamera(IsInHelicopter() ? Enums::eCameraType::RESULTS_FAILED_HELICOPTER : Enums::eCameraType::RESULTS);
    flow::HidePage(cPage::ePage::GAMEPLAY_SCREEN);
    auto* settings = Core::Settings.Get();
    StartEndTimer(settings ? settings->m_OutOfAmmoPopupDelay : 0, -1);
    PlayMusic(cAudioManager::Music::RESULTS_FAILED);
}

void cGameManager::EnterAmmoRefill() {
    if (auto* helpers = StageHelpers()) helpers->Activate();
    flow::ShowPage(cPage::ePage::GAMEPLAY_SCREEN);
    // Written directly for the same reason as in EnterRevive: the level goes on and must not be
    // started or reported again.
    m_State = eState::GAMEPLAY;
    if (auto* player = Core::Player.Get()) player->SetAmmoLimit();
    StopMusic();
    if (auto* hud = Core::GameplayScreen.Get()) hud->SetAmbientActive(true);
    // The shooting view returns at once, without the title camera and the one-second wait that a
    // revive has.
    SetGameplayCamera();
}
