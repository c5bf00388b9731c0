// The entry actions of each game state.
#include "engine/platform/preferences.h"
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
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_manager.h"
#include "quenlo/quenlo.h"

namespace {
constexpr float kAirFightSpawnDelay = 1.5f;  // s
constexpr float kMusicFade = 0.5f;           // s

void PlayMusic(cAudioManager::Music music) {
    if (auto* audio = Core::AudioManager.Get()) audio->PlayMusic(music, true, kMusicFade);
}

void StopMusic() {
    if (auto* audio = Core::AudioManager.Get()) audio->StopMusic(true, kMusicFade, false);
}
}  // namespace

void cGameManager::SetState(eState newState) {
    m_State = newState;
    switch (newState) {
        case eState::LOADING:
            break;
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
            // SKELETON(cTitleScreen): m_FirstRun = false
            if (auto* audio = Core::AudioManager.Get()) {
                audio->PlaySound2D(cAudioManager::Sound::TITLE_GAME_START);
                audio->PlayMusic(cAudioManager::Music::MAP, true, kMusicFade);
            }
            EnterLevelWait(0 /* SKELETON(cPage): GAMEPLAY_SCREEN */);
            break;
        case eState::SPECIAL_BULLETS_LEVEL_START:
            // SKELETON(cTitleScreen): m_FirstRun = false; SKELETON(cUIManager): ShowPage(GAMEPLAY_SCREEN)
            EnterLevelWait(0 /* SKELETON(cPage): SPECIAL_BULLETS_SCREEN */);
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

void cGameManager::EnterTitleScreen() {
    CancelInvoke(kGameplayCameraCall);
    // A spawn start still pending from the level just left must not reach
    // the next level's wave manager.
    CancelInvoke(kStartSpawningCall);
    ShowTitleScreen();
    // SKELETON(cEventManager): CheckHeadshotEventData, CheckPopups
    if (auto* pooling = Core::Pooling.Get()) pooling->CleanUp();
}

void cGameManager::EnterLevelWait(int) {
    // SKELETON(cUIManager): ShowPage(page, true); SKELETON(cGameplayScreen): SetPauseButtonEnabled(false)
    // SKELETON(cCameraManager): TITLE_FIRST_LEVEL camera; SHOOTING camera's shake off
    // SKELETON(cTapToPlay): if (auto* tap = m_TapToPlay.Get()) tap->SetEnabled(true);
    quenlo::Quenlo::OnGameInteractable();
}

void cGameManager::EnterGameplay() {
    StopMusic();
    engine::Preferences::Shared().Flush();
    // SKELETON(cUIManager): ShowPage(GAMEPLAY_SCREEN, true)
    ShowTitleCamera();
    // SKELETON(cCameraManager): SHOOTING camera's shake off
    ScheduleGameplayCamera();
    auto* level = Core::Level.Get();
    if (level) level->LevelStart();
    // SKELETON(cPlayer): LevelStart(false); SKELETON(cGameplayScreen): LevelStart
    if (level && level->GetLevelType() == Enums::eLevelType::AIR_FIGHT)
        Invoke(kStartSpawningCall, kAirFightSpawnDelay, [this] { StartSpawning(); });
    else
        StartSpawning();
    if (auto* stats = Core::GameStats.Get()) stats->LevelStart();
    RegisterAnalyticsEvent(MakeLevelStartedEvent(), true);
}

void cGameManager::EnterDead() {
    // SKELETON(cGameplayScreen): EnableScope(false), LevelEnd; SKELETON(cPlayer): LevelEnd
    // SKELETON(cWaveManager): LevelFailed; SKELETON(cHelpersManager): Deactivate(false)
    // SKELETON(cCameraManager): RESULTS_FAILED_HELICOPTER, RESULTS_FAILED_SNIPER or RESULTS
    // SKELETON(cUIManager): HidePage(GAMEPLAY_SCREEN)
    auto* settings = Core::Settings.Get();
    m_EndGameTimer = settings ? settings->m_LevelFailedDelay : 0;
    m_DelayedResultsCamera = -1;
    PlayMusic(cAudioManager::Music::RESULTS_FAILED);
}

void cGameManager::EnterRevive() {
    // SKELETON(cWaveManager): Revive; SKELETON(cPlayer): Revive
    StopMusic();
    // SKELETON(cHelpersManager): Activate
    ShowTitleCamera();
    ScheduleGameplayCamera();
    StartSpawning();
    // SKELETON(cPlayerVehicle): Respawn in a CAR_CHASE level
    m_State = eState::GAMEPLAY;
    // SKELETON(cUIManager): ShowPage(GAMEPLAY_SCREEN); SKELETON(cGameplayScreen): Revive
}

void cGameManager::EnterLevelComplete() {
    RegisterAnalyticsEvent(MakeLevelFinishedEvent(true), true);
    // SKELETON(cGameplayScreen): EnableScope(false), LevelEnd; SKELETON(cPlayer): LevelEnd
    auto* settings = Core::Settings.Get();
    m_EndGameTimer = settings ? settings->GetLevelCompleteDelay() : 0;
    m_DelayedResultsCamera = settings ? settings->m_ResultsCameraDelay : -1;
    if (auto* levels = Core::LevelManager.Get()) levels->IncrementLevel();
    if (auto* save = Core::SaveDataManager.Get()) save->SaveGame();
    PlayMusic(cAudioManager::Music::RESULTS_COMPLETE);
    if (auto* stats = Core::GameStats.Get()) stats->LevelComplete();
    // SKELETON(cEventManager): HeadshotEventLevelComplete under HEADSHOT_EVENT
    // SKELETON(cPlayer): under AMMO_LIMIT, AMMO_COUNT_UP_SCREEN when GetAmmoLimit() >= 1
}

void cGameManager::EnterLevelFailed() {
    ShowResultsScreen();
    RegisterAnalyticsEvent(MakeLevelFinishedEvent(false), true);
    // SKELETON(cEventManager): HeadshotEventLevelComplete under HEADSHOT_EVENT
}

void cGameManager::EnterLoadingLevel() {
    CancelInvoke(kStartSpawningCall);
    // SKELETON(cUIManager): HidePage of TITLE_SCREEN, META_MAP_SCREEN, META_MENU_SCREEN, META_SHOP_SCREEN,
    // META_ARMORY_SCREEN, MULTIPLE_HELPERS_ARMORY_SCREEN, CURRENCY_BAR_SCREEN
    if (auto* levels = Core::LevelManager.Get()) levels->TrySpawnLevel();
}

void cGameManager::EnterOutOfAmmo() {
    // SKELETON(cGameplayScreen): EnableScope(false), SetAmbientActive(false)
    // SKELETON(cHelpersManager): Deactivate(false)
    // SKELETON(cCameraManager): RESULTS_FAILED_HELICOPTER when IsInHelicopter, else RESULTS
    // SKELETON(cUIManager): HidePage(GAMEPLAY_SCREEN)
    auto* settings = Core::Settings.Get();
    m_EndGameTimer = settings ? settings->m_OutOfAmmoPopupDelay : 0;
    m_DelayedResultsCamera = -1;
    PlayMusic(cAudioManager::Music::RESULTS_FAILED);
}

void cGameManager::EnterAmmoRefill() {
    // SKELETON(cHelpersManager): Activate; SKELETON(cUIManager): ShowPage(GAMEPLAY_SCREEN)
    m_State = eState::GAMEPLAY;
    // SKELETON(cPlayer): SetAmmoLimit
    StopMusic();
    // SKELETON(cGameplayScreen): SetAmbientActive(true)
    SetGameplayCamera();
}
