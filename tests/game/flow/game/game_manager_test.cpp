/*
 * Drives the game manager through its states and checks its end-of-level countdowns, delayed calls
 * and analytics. SetState enters a state, and frames of a chosen length then run the countdowns.
 * Events pass from the manager through the SDK into a file in the test's temporary folder, which
 * the tests read back one JSON object per line. Each test sets its delays in the settings before
 * it creates the manager.
 */
#include "game/flow/game/game_manager.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/base/file.h"
#include "game/core/game_fixture.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level_manager.h"
#include "quenlo/quenlo.h"

namespace {

using eState = cGameManager::eState;

class GameManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartSaves();
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
    }
    void TearDown() override {
        // The SDK is global and writes into this test's folder, so it is stopped before the base
        // fixture is torn down.
        quenlo::Quenlo::Shutdown();
        GameFixture::TearDown();
    }
    cGameManager& MakeManager() { return engine::CreateObject("GameManager").AddComponent<cGameManager>(); }
    // Steps whole frames until the time is covered: 0.5 seconds at 0.25 is exactly two. A length
    // that is no multiple of the frame runs slightly over.
    void Run(float seconds, float frame) {
        for (float t = 0; t < seconds; t += frame) m_World.Frame(frame);
    }
    // The analytics file's event names, oldest first.
    std::vector<std::string> SentEvents() {
        std::vector<std::string> names;
        auto text = engine::file::Read(File("analytics.jsonl"));
        // No file yet counts as no events, which is the expected state before consent.
        if (!text) return names;
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) names.push_back(nlohmann::ordered_json::parse(line)["event"]);
        return names;
    }

    cSettings* m_Settings = nullptr;
};

TEST_F(GameManagerTest, AFailureCountdownLandingOnZeroStillEndsTheLevel) {
    m_Settings->m_LevelFailedDelay = 0.5f;
    cGameManager& game = MakeManager();
    m_World.Frame(0.25f);
    game.SetState(eState::DEAD);
    // -1 marks the results camera countdown as not running; a failure must not start it.
    EXPECT_FLOAT_EQ(game.m_DelayedResultsCamera, -1);
    Run(0.5f, 0.25f);  // 0.5 - 0.25 - 0.25 is exactly 0
    // No level offers a revive, so the failure is final.
    EXPECT_EQ(game.GetState(), eState::LEVEL_FAILED);
}

TEST_F(GameManagerTest, AFailureDelayOfZeroEndsTheLevelOnTheNextFrame) {
    m_Settings->m_LevelFailedDelay = 0;  // bad data: logged
    cGameManager& game = MakeManager();
    // A countdown that starts at zero still has to fire; treating zero as "not running" would
    // leave the player in DEAD for good.
    game.SetState(eState::DEAD);
    m_World.Frame(0.02f);
    EXPECT_EQ(game.GetState(), eState::LEVEL_FAILED);
}

TEST_F(GameManagerTest, TheKillShotStopsARunningFailureCountdown) {
    m_Settings->m_LevelFailedDelay = 1;
    cGameManager& game = MakeManager();
    game.SetState(eState::DEAD);
    game.SetState(eState::SLOW_MOTION);
    // Three seconds is well past the one-second delay, so a countdown left running would have
    // moved the state to LEVEL_FAILED.
    Run(3, 0.1f);
    EXPECT_EQ(game.GetState(), eState::SLOW_MOTION);
}

TEST_F(GameManagerTest, EndCountdownsRunOnUnscaledTimeAndTheResultsCameraRestoresTheScale) {
    m_Settings->m_ResultsCameraDelay = 0.5f;
    engine::CreateObject("LevelManager").AddComponent<cLevelManager>();
    cGameManager& game = MakeManager();
    game.SetState(eState::LEVEL_COMPLETE);
    int missionAfter = Core::SaveDataManager->GetMissionIndex();
    EXPECT_EQ(missionAfter, 1);  // advanced and saved on entering
    // At scale zero, scaled time stands still, so the half-second countdown can only finish if it
    // uses unscaled time.
    engine::Time::SetScale(0);
    Run(0.6f, 0.1f);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FLOAT_EQ(game.m_DelayedResultsCamera, -1);
}

TEST_F(GameManagerTest, LeavingForTheMapCancelsTheDelayedCalls) {
    cGameManager& game = MakeManager();
    game.SetState(eState::GAMEPLAY);
    // Pending calls are looked up by name, so these strings have to match the names the manager
    // schedules them under.
    EXPECT_TRUE(game.IsInvoking("SetGameplayCamera"));
    game.SetState(eState::TITLE_SCREEN);
    EXPECT_FALSE(game.IsInvoking("SetGameplayCamera"));
    EXPECT_FALSE(game.IsInvoking("StartSpawning"));
}

TEST_F(GameManagerTest, EventsWaitForTheSdkAndGoOutNewestFirst) {
    quenlo::Quenlo::Initialise({m_Temp.Path(), "", false});  // consent not yet given
    cGameManager& game = MakeManager();
    cGameManager::sAnalyticsEvent started, finished, bought;
    started.m_Type = cGameManager::eEventType::STARTED;
    finished.m_Type = cGameManager::eEventType::FINISHED;
    bought.m_Type = cGameManager::eEventType::ITEM_TRANSACTION;
    game.RegisterAnalyticsEvent(started, true);
    game.RegisterAnalyticsEvent(finished, true);
    game.RegisterAnalyticsEvent(bought, true);
    // The second argument decides what happens to an event that comes too early: true keeps it,
    // false discards it. That is why item_transaction appears only once below.
    game.RegisterAnalyticsEvent(bought, false);  // dropped
    EXPECT_TRUE(SentEvents().empty());

    // Giving consent completes the start of the SDK, and the waiting events go out at that moment,
    // last registered first.
    quenlo::Quenlo::SetConsent(true, true);
    EXPECT_TRUE(game.m_AnalyticsInitialised);
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{"item_transaction", "game_finished", "game_started"}));
}

TEST_F(GameManagerTest, AFinishedLevelReportsItsBoosterAndHeadshotEventsKeepTheCallersLevel) {
    quenlo::Quenlo::Initialise({m_Temp.Path(), "", false});
    quenlo::Quenlo::SetConsent(true, true);
    cGameManager& game = MakeManager();
    cGameManager::sAnalyticsEvent lost;
    lost.m_Type = cGameManager::eEventType::FINISHED;
    lost.m_Level = 3;
    game.RegisterAnalyticsEvent(lost, true);
    // The same event again, with only the bullet set, so the booster count going from 0 to 1 can
    // come from nothing else.
    lost.m_SpecialBullet = Enums::eObjectType(26);
    game.RegisterAnalyticsEvent(lost, true);
    // The caller supplies its own level, and the manager must pass 99 on instead of writing the
    // current level over it.
    engine::Json properties = {{"level", 99}};
    game.RegisterHSAnalyticsEvent("hs_event_rank_up", &properties);
    game.RegisterHSStarted();

    auto text = engine::file::Read(File("analytics.jsonl"));
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::vector<nlohmann::ordered_json> sent;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) sent.push_back(nlohmann::ordered_json::parse(line));
    // Consent was given beforehand, so nothing waited and the lines follow the order of the calls.
    // The count is asserted because the indexing below needs all four.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0]["properties"]["status"], false);
    EXPECT_EQ(sent[0]["properties"]["levelDefinitionID"], "level_3");
    EXPECT_EQ(sent[0]["properties"]["nbInGameBoostersUsed"], 0);
    EXPECT_EQ(sent[1]["properties"]["nbInGameBoostersUsed"], 1);
    EXPECT_EQ(sent[2]["properties"]["level"], 99);
    const auto& start = sent[3]["properties"];
    // The size check pins the start event to the three properties named below, so an added one
    // fails here.
    EXPECT_EQ(start.size(), 3u);
    EXPECT_EQ(start["level"], 1);
    EXPECT_TRUE(start.contains("eventStartTime") && start.contains("eventEndTime"));
}

}  // namespace
