/*
 * Takes the game from the splash scene to the title or to loading a level, and brings a level to
 * its end through a countdown. A state's entry action starts m_EndGameTimer, OnFrame runs it down,
 * and EndTimerFired then chooses by m_State between the out-of-ammo popup, the results, a revive
 * offer and failure. The other managers are reached through Core and checked for null at each use,
 * so an absent one skips the step that needs it.
 */
#include "game/flow/game/game_manager.h"

#include "engine/base/log.h"
#include "game/flow/game/page_calls.h"
#include "game/ui/pages/ui_manager.h"
#include "game/ui/startup/tap_to_play.h"

#include <memory>

#include "engine/camera/virtual_camera.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/platform/haptics.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/stats/game_stats.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"
#include "game/flow/input/input_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_manager.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/helpers/helpers_manager.h"
#include "game/player/player.h"
#include "game/ui/hud/gameplay_screen.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(cGameManager)

namespace {
using ePage = cPage::ePage;

// The results page with the four steps under any of the tests that bring it.
bool UsesFourStepResults() {
    auto* ab = Core::ABManager.Get();
    // Without the A/B manager no test counts as active, and the plain results page is used.
    if (!ab) return false;
    using eABs = cABManager::eABs;
    for (eABs test : {eABs::TAP_TIMING_RV, eABs::XP_PROMOTION_SYSTEM, eABs::SPLIT_PATHS, eABs::BOSS_LEVELS_REVIVE,
                      eABs::LEAGUE_SYSTEM, eABs::LIGHT_NARRATIVE, eABs::FS_AFTER_RESUTS, eABs::GRINDY_META,
                      eABs::LATE_GAME_DIFFICULTY})
        if (ab->IsABActive(test)) return true;
    return false;
}
}  // namespace

void cGameManager::Describe(engine::Fields<cGameManager>& fields) {
    fields.Add("m_TapToPlay", &cGameManager::m_TapToPlay);
}

void cGameManager::OnCreate() {
    Core::GameManager = this;
    // Tapping stays off until EnterLevelWait turns it on, so no tap can start a level that has not
    // been set up.
    if (auto* tap = m_TapToPlay.Get()) tap->SetEnabled(false);
    engine::Ref<cGameManager> self(this);
    // The SDK may answer after this component is gone, so the callback keeps a Ref and checks it
    // instead of using this.
    quenlo::Quenlo::SubscribeOnInitFinishedEvent([self](const quenlo::QuenloInitCallbackResult&) {
        if (auto* manager = self.Get()) manager->FlushAnalyticsQueue();
    });
}

void cGameManager::OnStart() {
    if (auto* save = Core::SaveDataManager.Get()) engine::haptics::SetEnabled(save->IsHapticsEnabled());
}

void cGameManager::OnDestroy() { engine::Preferences::Shared().Flush(); }

void cGameManager::OnFrame() { StepEndTimers(engine::Time::UnscaledDelta()); }

// With no level this is false, and the ordinary cameras are chosen.
bool cGameManager::IsInHelicopter() const {
    auto* level = Core::Level.Get();
    return level && Enums::IsHelicopterLevel(level->GetLevelType());
}

// Counts both delays of a level's end, but only while m_EndGameTimer is above 0, so the camera
// delay has to be the shorter one. With delays of 2 and 0.5 and frames of 0.25 s, the camera delay
// passes 0.25 and 0 and fires at -0.25 in the third frame; the end fires at 0 in the eighth.
void cGameManager::StepEndTimers(float unscaledDelta) {
    if (m_EndGameTimer <= 0) return;
    m_EndGameTimer -= unscaledDelta;
    m_DelayedResultsCamera -= unscaledDelta;
    if (m_DelayedResultsCamera > -1 && m_DelayedResultsCamera < 0) {
        // Puts game time back to normal speed for the results view; the countdown runs on unscaled
        // time and is not affected.
        engine::Time::SetScale(1);
        m_DelayedResultsCamera = -1;
        ShowCamera(IsInHelicopter() ? Enums::eCameraType::RESULTS_COMPLETE_HELICOPTER : Enums::eCameraType::RESULTS);
        if (auto* player = Core::Player.Get()) player->ShowLevelCompleteAnimation();
    }
    // A countdown that lands on exactly 0 fires too; waiting for below 0
    // would leave the timer stopped and the level never ending.
    if (m_EndGameTimer <= 0) {
        // Cleared before the action below, so that a countdown started by that action would not be
        // wiped out.
        m_EndGameTimer = 0;
        EndTimerFired();
    }
}

// Acts on the state held when the countdown ends, which need not be the one that started it.
void cGameManager::EndTimerFired() {
    switch (m_State) {
        case eState::OUT_OF_AMMO:
            flow::ShowPage(ePage::OUT_OF_AMMO_SCREEN);
            break;
        case eState::LEVEL_COMPLETE: {
            auto* ab = Core::ABManager.Get();
            // With this flag the results open at once and no ad is requested here.
            if (ab && ab->m_AdsConfig.intersititalAfterResults) {
                ShowResultsScreen();
                break;
            }
            engine::Ref<cGameManager> self(this);
            // Handed to the ads manager as the next step, so the results wait for its call.
            // Without a manager it is called directly, or a won level would never reach its
            // results.
            auto results = [self] {
                if (auto* manager = self.Get()) manager->ShowResultsScreen();
            };
            if (auto* ads = Core::AdsManager.Get())
                ads->ShowIntersitial(cAdsManager::eFullsceenAd::MISSION_COMPLETE, results);
            else
                results();
            break;
        }
        default: {
            auto* level = Core::Level.Get();
            // The offer leaves m_State as it is until the next SetState. The waves store their
            // state before the pools are cleaned up, and EnterRevive later resumes through the
            // waves' Revive.
            if (level && level->CanOfferRevive()) {
                if (auto* waves = Core::WaveManager.Get()) waves->StoreReviveState();
                if (auto* pooling = Core::Pooling.Get()) pooling->CleanUp();
                flow::ShowPage(ePage::REVIVE_SCREEN);
            } else {
                SetState(eState::LEVEL_FAILED);
            }
            break;
        }
    }
}

// Clears the stage before the page opens: helpers, pooled objects, then the level. A win comes
// here from EndTimerFired and a loss from EnterLevelFailed; anything still needed from the level
// must be read before the call.
void cGameManager::ShowResultsScreen() {
    if (const cPlayer* player = Core::Player.Get())
        if (cHelpersManager* helpers = player->GetHelpersManager()) helpers->Deactivate(true);
    if (auto* pooling = Core::Pooling.Get()) pooling->CleanUp();
    if (auto* level = Core::Level.Get()) level->Despawn();
    flow::HidePage(ePage::GAMEPLAY_SCREEN);
    flow::ShowPage(UsesFourStepResults() ? ePage::RESULTS_1_4_SCREEN : ePage::RESULTS_SCREEN);
    flow::HidePage(ePage::AMMO_COUNT_UP_SCREEN);
}

// Writes m_State directly, so EnterGameplay does not run and the start is done here in its own
// form: the player gets LevelStart(true) instead of false, no title camera is shown, and spawning
// begins at once for every level type.
void cGameManager::StartFirstLevel() {
    if (auto* tap = m_TapToPlay.Get()) tap->SetEnabled(false);
    ScheduleGameplayCamera();
    m_State = eState::GAMEPLAY;
    engine::log::Debug("Game state GAMEPLAY (the first level)");
    flow::HidePage(ePage::SPECIAL_BULLETS_SCREEN);
    if (auto* level = Core::Level.Get()) level->LevelStart();
    if (auto* player = Core::Player.Get()) player->LevelStart(true);
    if (auto* hud = Core::GameplayScreen.Get()) hud->LevelStart();
    StartSpawning();
    if (auto* stats = Core::GameStats.Get()) stats->LevelStart();
    if (m_AnalyticsInitialised) RegisterAnalyticsEvent(MakeLevelStartedEvent(), true);
    if (auto* audio = Core::AudioManager.Get()) audio->StopMusic(true, 2, false);
}

void cGameManager::StartSpawning() {
    if (auto* waves = Core::WaveManager.Get()) waves->TryStartSpawning();
}

// The call has a name so that EnterTitleScreen can cancel it; left pending, it would switch to the
// shooting view while the map is open.
void cGameManager::ScheduleGameplayCamera() {
    Invoke(kGameplayCameraCall, 1, [this] { SetGameplayCamera(); });
}

void cGameManager::SetGameplayCamera() { ShowCamera(Enums::eCameraType::SHOOTING); }

void cGameManager::ShowTitleCamera() {
    ShowCamera(IsInHelicopter() ? Enums::eCameraType::TITLE_HELICOPTER : Enums::eCameraType::TITLE);
}

void cGameManager::ShowCamera(Enums::eCameraType camera) {
    if (auto* cameras = Core::CameraManager.Get()) cameras->ShowCamera(camera);
}

void cGameManager::StopShootingShake() {
    auto* cameras = Core::CameraManager.Get();
    if (auto* shooting = cameras ? cameras->TryGetVCam(Enums::eCameraType::SHOOTING) : nullptr)
        shooting->SetShake(0, 0, 0);
}

void cGameManager::ShowTitleScreen() {
    flow::ShowPage(ePage::MAP_SCREEN);
    flow::ShowPage(ePage::META_MENU_SCREEN);
    flow::ShowPage(ePage::META_MAP_SCREEN);
}

void cGameManager::LoadingFinished() { StartRoutine(UnloadSplashScene()); }

engine::Routine cGameManager::UnloadSplashScene() {
    auto& world = engine::World::Current();
    // Shared with the unload's callback, which may outlive this routine.
    auto done = std::make_shared<bool>(true);
    // With no splash scene loaded the flag stays true and the loop below does not wait at all.
    if (const auto* splash = world.FindScene("SplashScreen")) {
        *done = false;
        engine::scenes::UnloadAsync(splash->id, [done](engine::SceneId) { *done = true; });
    }
    while (!*done) co_await engine::NextFrame();
    if (auto* input = Core::InputManager.Get()) input->ActivateEventsSystem();
    // At mission index 0 the title is skipped and the level loads straight away; from index 1 on
    // the title pages open.
    if (SaveData::MissionIndex() != 0) {
        SetState(eState::TITLE_SCREEN);
        quenlo::Quenlo::OnGameInteractable();
    } else {
        SetState(eState::LOADING_LEVEL);
    }
}

// Holds the steps that wait until the new page is fully in, so that the map stays in place behind
// it during the transition.
void cGameManager::PageTransitionInEnded(int page) {
    auto* ui = Core::UIManager.Get();
    if (!ui) return;
    auto hideMapObject = [ui] {
        if (auto* map = ui->TryGetPage(ePage::MAP_SCREEN)) map->GetObject().SetActive(false);
    };
    switch (ePage(page)) {
        case ePage::META_ARMORY_SCREEN:
        case ePage::META_SHOP_SCREEN:
        case ePage::EXPERIENCE_SCREEN:
            hideMapObject();
            break;
        case ePage::RESULTS_SCREEN:
        case ePage::RESULTS_1_4_SCREEN:
            flow::ShowPage(ePage::CURRENCY_BAR_SCREEN);
            break;
        // EnterLoadingLevel leaves the map page out of its list; it is hidden here, once the
        // loading page covers it.
        case ePage::LOADING_SCREEN:
            flow::HidePage(ePage::MAP_SCREEN);
            break;
        case ePage::DIORAMA_SCREEN: {
            auto* ab = Core::ABManager.Get();
            if (ab && ab->IsDioramaPresent()) hideMapObject();
            break;
        }
        default:
            break;
    }
}

void cGameManager::PageTransitionOutEnded(int) {}
