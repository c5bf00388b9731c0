// The one state machine of the game. Every change of state goes through
// SetState, which runs that state's entry actions: pages, cameras, music,
// the start and end of the level, the player and the HUD, and the level
// analytics. Each frame it counts down the end-of-level delays on unscaled
// time and then shows the results, the revive offer or the out-of-ammo
// popup. Gameplay everywhere reads GetState and acts only in GAMEPLAY.
#pragma once

#include <map>
#include <stack>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/common/analytics_types.h"
#include "game/common/camera_type.h"
#include "game/common/level_type.h"
#include "game/common/zone.h"

class cTapToPlay;
// Declared in full by the armory, the pools and the special-bullet page.
namespace Enums {
enum class ePlayerWeapon : int;
enum class eSecondaryWeapon : int;
enum class eCrewMembers : int;
enum class eObjectType : int;
}  // namespace Enums

class cGameManager : public engine::Component {
    ENGINE_COMPONENT(cGameManager)
public:
    static constexpr int kOrder = -800;  // after the save, A/B and settings, before the scene

    ENGINE_NESTED_ENUM(eState, LOADING = 0, START_GAME = 1, TITLE_SCREEN = 2, FIRST_LEVEL_START = 3,
                       SPECIAL_BULLETS_LEVEL_START = 4, GAMEPLAY = 5, DEAD = 6, REVIVE = 7, LEVEL_COMPLETE = 8,
                       LEVEL_FAILED = 9, LOADING_LEVEL = 10, OUT_OF_AMMO = 11, AMMO_REFILL = 12, SLOW_MOTION = 13)
    ENGINE_NESTED_ENUM(eEventType, STARTED = 0, FINISHED = 1, ITEM_TRANSACTION = 2)

    // One analytics event, copied when queued. Fields a kind does not use
    // stay zero.
    struct sAnalyticsEvent {
        eEventType m_Type = eEventType::STARTED;
        int m_Level = 0;  // mission index + 1
        Enums::ProgressionType m_ProgressionType{};
        int m_Difficulty = 0;
        Enums::GameModeType m_GameModeType{};
        Enums::ePlayerWeapon m_PlayerWeapon{};
        Enums::eSecondaryWeapon m_SecondaryWeapon{};
        Enums::eCrewMembers m_CrewMember{};
        bool m_Success = false;
        int m_Revives = 0;
        Enums::eObjectType m_SpecialBullet = Enums::eObjectType(-1);
        Enums::ItemNameType m_ItemNameType{};
        Enums::ItemType m_ItemType{};
        float m_ItemCost = 0;
        Enums::TransactionType m_TransactionType{};
        Enums::CurrencyUsedType m_ItemCurrencyType{};
        float m_Balance = 0;
        Enums::PlacementType m_Placement{};  // filled by callers, not sent
        int m_ItemTypeId = 0;
        // Filled by pages for an item bought with real money; not sent.
        std::string m_IAPLocalCurrency;
    };

    static void Describe(engine::Fields<cGameManager>& fields);

    void SetState(eState newState);
    eState GetState() const { return m_State; }

    void StartFirstLevel();
    void ShowResultsScreen();
    bool IsInHelicopter() const;
    void StartSpawning();
    void SetGameplayCamera();
    void ShowTitleScreen();
    void LoadingFinished();
    // Page ids are the page framework's cPage::ePage, passed as numbers.
    void PageTransitionInEnded(int page);
    void PageTransitionOutEnded(int page);
    void DebugToLevel(int targetLevelIndex);
    void DebugNextLevel();

    // Analytics (sent through the publisher SDK, queued until it is ready).
    void RegisterAnalyticsEvent(const sAnalyticsEvent& newEvent, bool canQueue);
    void RegisterHSAnalyticsEvent(const std::string& eventName, const engine::Json* properties);
    void RegisterHSStarted();
    void RegisterHSEnded(int prize);
    void RegisterHSRankUp(int rank);
    void RegisterHSWidgetClick(const std::string& widgetType);

    eState m_State = eState::LOADING;
    float m_EndGameTimer = 0;           // s, unscaled; counts while above 0
    float m_DelayedResultsCamera = -1;  // s, unscaled; -1 means none pending
    engine::Ref<cTapToPlay> m_TapToPlay;
    bool m_AnalyticsInitialised = false;
    std::stack<sAnalyticsEvent> m_QueuedEvents;
    std::vector<int> m_AnalyticsProviders{1};

private:
    // Names of the delayed calls, so that a state can cancel them.
    static constexpr const char* kGameplayCameraCall = "SetGameplayCamera";
    static constexpr const char* kStartSpawningCall = "StartSpawning";
    static constexpr float kShortestEndDelay = 0.001f;  // s

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // Entry actions by state (game_manager_states.cpp).
    void EnterTitleScreen();
    void EnterLevelWait(int page);
    void EnterGameplay();
    void EnterDead();
    void EnterRevive();
    void EnterLevelComplete();
    void EnterLevelFailed();
    void EnterLoadingLevel();
    void EnterOutOfAmmo();
    void EnterAmmoRefill();
    void StartEndTimer(float delay, float resultsCameraDelay);
    void StepEndTimers(float unscaledDelta);
    void EndTimerFired();
    void ScheduleGameplayCamera();
    void ShowTitleCamera();
    static void ShowCamera(Enums::eCameraType camera);
    static void StopShootingShake();
    Enums::eCameraType FailureCamera() const;
    sAnalyticsEvent MakeLevelStartedEvent() const;
    sAnalyticsEvent MakeLevelFinishedEvent(bool success) const;
    void FlushAnalyticsQueue();
    engine::Routine UnloadSplashScene();
};
