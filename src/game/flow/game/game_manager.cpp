#include "game/flow/game/game_manager.h"

#include <memory>

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/platform/haptics.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/stats/game_stats.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_manager.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(cGameManager)

namespace {
int MissionIndex() {
    auto* save = Core::SaveDataManager.Get();
    return save ? save->GetMissionIndex() : 0;
}
}  // namespace

void cGameManager::Describe(engine::Fields<cGameManager>&) {
    // SKELETON: m_TapToPlay is authored once cTapToPlay lands
}

void cGameManager::OnCreate() {
    Core::GameManager = this;
    // SKELETON(cTapToPlay): if (auto* tap = m_TapToPlay.Get()) tap->SetEnabled(false);
    engine::Ref<cGameManager> self(this);
    quenlo::Quenlo::SubscribeOnInitFinishedEvent([self](const quenlo::QuenloInitCallbackResult&) {
        if (auto* manager = self.Get()) manager->FlushAnalyticsQueue();
    });
}

void cGameManager::OnStart() {
    if (auto* save = Core::SaveDataManager.Get()) engine::haptics::SetEnabled(save->IsHapticsEnabled());
}

void cGameManager::OnDestroy() { engine::Preferences::Shared().Flush(); }

void cGameManager::OnFrame() { StepEndTimers(engine::Time::UnscaledDelta()); }

bool cGameManager::IsInHelicopter() const {
    auto* level = Core::Level.Get();
    return level && Enums::IsHelicopterLevel(level->GetLevelType());
}

void cGameManager::StepEndTimers(float unscaledDelta) {
    if (m_EndGameTimer <= 0) return;
    m_EndGameTimer -= unscaledDelta;
    m_DelayedResultsCamera -= unscaledDelta;
    if (m_DelayedResultsCamera > -1 && m_DelayedResultsCamera < 0) {
        engine::Time::SetScale(1);
        m_DelayedResultsCamera = -1;
        // SKELETON(cCameraManager): RESULTS_COMPLETE_HELICOPTER when IsInHelicopter, else RESULTS
        // SKELETON(cPlayer): Core::Player->ShowLevelCompleteAnimation();
    }
    // A countdown that lands on exactly 0 fires too; waiting for below 0
    // would leave the timer stopped and the level never ending.
    if (m_EndGameTimer <= 0) {
        m_EndGameTimer = 0;
        EndTimerFired();
    }
}

void cGameManager::EndTimerFired() {
    switch (m_State) {
        case eState::OUT_OF_AMMO:
            // SKELETON(cUIManager): ShowPage(OUT_OF_AMMO_SCREEN, true)
            break;
        case eState::LEVEL_COMPLETE: {
            auto* ab = Core::ABManager.Get();
            if (ab && ab->m_AdsConfig.intersititalAfterResults) {
                ShowResultsScreen();
                break;
            }
            // SKELETON(cAdsManager): ShowIntersitial(MISSION_COMPLETE, results) once it links; with no ad
            // it calls back at once, as this does.
            ShowResultsScreen();
            break;
        }
        default: {
            auto* level = Core::Level.Get();
            if (level && level->CanOfferRevive()) {
                // SKELETON(cWaveManager): StoreReviveState
                if (auto* pooling = Core::Pooling.Get()) pooling->CleanUp();
                // SKELETON(cUIManager): ShowPage(REVIVE_SCREEN, true)
            } else {
                SetState(eState::LEVEL_FAILED);
            }
            break;
        }
    }
}

void cGameManager::ShowResultsScreen() {
    // SKELETON(cHelpersManager): Deactivate(true)
    if (auto* pooling = Core::Pooling.Get()) pooling->CleanUp();
    if (auto* level = Core::Level.Get()) level->Despawn();
    // SKELETON(cUIManager): HidePage(GAMEPLAY_SCREEN); ShowPage(RESULTS_1_4_SCREEN or RESULTS_SCREEN by the A/B
    // tests); HidePage(AMMO_COUNT_UP_SCREEN)
}

void cGameManager::StartFirstLevel() {
    // SKELETON(cTapToPlay): if (auto* tap = m_TapToPlay.Get()) tap->SetEnabled(false);
    ScheduleGameplayCamera();
    m_State = eState::GAMEPLAY;
    // SKELETON(cUIManager): HidePage(SPECIAL_BULLETS_SCREEN)
    if (auto* level = Core::Level.Get()) level->LevelStart();
    // SKELETON(cPlayer): LevelStart(true); SKELETON(cGameplayScreen): LevelStart
    StartSpawning();
    if (auto* stats = Core::GameStats.Get()) stats->LevelStart();
    if (m_AnalyticsInitialised) RegisterAnalyticsEvent(MakeLevelStartedEvent(), true);
    if (auto* audio = Core::AudioManager.Get()) audio->StopMusic(true, 2, false);
}

void cGameManager::StartSpawning() {
    // SKELETON(cWaveManager): Core::WaveManager->TryStartSpawning();
}

void cGameManager::ScheduleGameplayCamera() {
    Invoke(kGameplayCameraCall, 1, [this] { SetGameplayCamera(); });
}

void cGameManager::SetGameplayCamera() {
    // SKELETON(cCameraManager): ShowCamera(SHOOTING)
}

void cGameManager::ShowTitleCamera() {
    // SKELETON(cCameraManager): ShowCamera(IsInHelicopter() ? TITLE_HELICOPTER : TITLE)
}

void cGameManager::ShowTitleScreen() {
    // SKELETON(cUIManager): ShowPage(MAP_SCREEN, true); ShowPage(META_MENU_SCREEN, true);
    // ShowPage(META_MAP_SCREEN, true)
}

void cGameManager::LoadingFinished() { StartRoutine(UnloadSplashScene()); }

engine::Routine cGameManager::UnloadSplashScene() {
    auto& world = engine::World::Current();
    // Shared with the unload's callback, which may outlive this routine.
    auto done = std::make_shared<bool>(true);
    if (const auto* splash = world.FindScene("SplashScreen")) {
        *done = false;
        engine::scenes::UnloadAsync(splash->id, [done](engine::SceneId) { *done = true; });
    }
    while (!*done) co_await engine::NextFrame();
    // SKELETON(cInputManager): ActivateEventsSystem
    if (MissionIndex() != 0) {
        SetState(eState::TITLE_SCREEN);
        quenlo::Quenlo::OnGameInteractable();
    } else {
        SetState(eState::LOADING_LEVEL);
    }
}

void cGameManager::PageTransitionInEnded(int) {
    // SKELETON(cUIManager): the page reactions of the map, results and loading pages
}

void cGameManager::PageTransitionOutEnded(int) {}
