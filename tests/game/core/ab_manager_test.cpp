/*
 * Checks which tests a player is placed in, given a remote JSON file and a flag in the save, and
 * how that choice reaches the ads record, the switch components and the difficulty. Start prepares
 * each situation in a fixed order: remote file, library, save flag, then the manager that reads
 * them. Tests call it again whenever they need another configuration.
 */
#include <gtest/gtest.h>

#include "game/core/ab/ab_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game_fixture.h"
#include "quenlo/quenlo.h"

class ABManagerTest : public GameFixture {
protected:
    void TearDown() override {
        // The library is shut down before the base fixture takes its own state apart.
        quenlo::Quenlo::Shutdown();
        GameFixture::TearDown();
    }
    // A start with this remote file and a save that is (not) validated.
    cABManager& Start(const std::string& remote, bool validated) {
        // The file and the save flag must both be in place before InitialiseData, which works out
        // the active tests from them.
        engine::file::WriteSafely(File("remote.json"), remote);
        quenlo::Quenlo::Initialise({m_Temp.Path(), "", false});
        StartSaves().SaveData().m_UseValidatedABs = validated;
        auto& ab = engine::CreateObject("AB").AddComponent<cABManager>();
        ab.InitialiseData();
        return ab;
    }
};

TEST_F(ABManagerTest, CohortsGiveTheirTestsInOrder) {
    struct Case {
        const char* remote;
        bool validated;
        const char* tests;
    };
    // A validated save adds the boss, league and narrative tests to an empty configuration. Tests
    // named in the remote file come first and are not repeated, as LEAGUE_SYSTEM shows in the
    // fifth row. Some remote tests push out the added ones: counterControl removes all three,
    // counterControl16 only the narrative one.
    const Case cases[] = {
        {"{}", true, " [*BOSS_LEVELS_REVIVE & LEAGUE_SYSTEM & LIGHT_NARRATIVE]"},
        {"{}", false, " [*]"},
        {R"({"ABConfig": {"counterControl": true}})", true, " [*COUNTER_CONTROL_1_5]"},
        {R"({"ABConfig": {"counterControl16": true}})", true,
         " [*COUNTER_CONTROL_1_6 & BOSS_LEVELS_REVIVE & LEAGUE_SYSTEM]"},
        {R"({"ABConfig": {"leagueSystem": true, "harderDifficulty": true}})", true,
         " [*HARDER_DIFFICULTY & LEAGUE_SYSTEM & BOSS_LEVELS_REVIVE & LIGHT_NARRATIVE]"},
        {R"({"ABConfig": {"metaArmoryAndShop": true, "counterControl17": true, "dioramaFast": true},
            "MetaConfig": {"grindyMeta": true}, "DroneRemoteConfig": {"isEnabled": true}})",
         false, " [*DIORAMA_FAST & COUNTER_CONTROL_1_7 & GRINDY_META & DRONE]"},
    };
    for (const Case& c : cases) {
        cABManager& ab = Start(c.remote, c.validated);
        EXPECT_EQ(ab.GetActiveABsText(), c.tests) << c.remote;
        // The last row sets metaArmoryAndShop in the remote file, yet the test must stay inactive
        // and out of the text.
        EXPECT_FALSE(ab.IsABActive(cABManager::eABs::META_ARMORY_AND_SHOP));
        EXPECT_FALSE(ab.IsABActive(cABManager::eABs::RELOAD));
    }
    // The same cohort as the first row, listed by enum number.
    EXPECT_EQ(Start("{}", true).GetActiveABsNumeric(), " [*12 & 19 & 20]");
}

TEST_F(ABManagerTest, TheAdsRecordFollowsTheInterstitialTest) {
    cABManager& plain = Start(R"({"AdsConfig": {"noAdsUntilLevel": 5}})", false);
    EXPECT_EQ(plain.GetAdsConfig().noAdsUntilLevel, 5);
    EXPECT_FALSE(plain.GetAdsConfig().intersititalAfterResults);
    cABManager& after = Start(R"({"ABConfig": {"FSAfterResults": true}, "AdsConfig": {}})", false);
    EXPECT_TRUE(after.GetAdsConfig().intersititalAfterResults);
    // With no value in AdsConfig the limit falls back to 3. The interstitial flag above comes from
    // ABConfig, not from AdsConfig.
    EXPECT_EQ(after.GetAdsConfig().noAdsUntilLevel, 3);
}

TEST_F(ABManagerTest, SwitchComponentsActOnTheirObjectWhenCreated) {
    Start(R"({"ABConfig": {"splitPaths": true}})", false);
    using enum cABManager::eABs;
    struct Case {
        bool turnOff;  // cABTurnOff, else cABEnableDisable
        cABManager::eABs ab;
        bool flag;
        bool activeAfter;
    };
    // cABEnableDisable sets the object's active state to its flag when the test is active and
    // otherwise leaves it alone. cABTurnOff switches the object off when the test's state equals
    // its flag, so with AMMO_LIMIT inactive and the flag false the object goes off.
    const Case cases[] = {{false, SPLIT_PATHS, true, true}, {false, SPLIT_PATHS, false, false},
                          {false, AMMO_LIMIT, false, true}, {true, AMMO_LIMIT, false, false},
                          {true, SPLIT_PATHS, false, true}, {true, SPLIT_PATHS, true, false}};
    for (const Case& c : cases) {
        engine::Object& object = engine::CreateObject("Switched");
        // The object is inactive while the component is added, so the fields can be filled in
        // before activation makes the component act.
        object.SetActive(false);
        if (c.turnOff) {
            auto& turnOff = object.AddComponent<cABTurnOff>();
            turnOff.ab = c.ab;
            turnOff.exists = c.flag;
        } else {
            auto& enable = object.AddComponent<cABEnableDisable>();
            enable.AB = c.ab;
            enable.Enable = c.flag;
        }
        object.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), c.activeAfter) << c.turnOff << int(c.ab) << c.flag;
    }
}

TEST_F(ABManagerTest, TheHardSideOfASplitRaisesTheDifficultyWhileItIsPlayed) {
    using eState = cGameManager::eState;
    engine::CreateObject("Settings").AddComponent<cSettings>();  // hard path +2, ceiling 10
    auto& game = engine::CreateObject("GameManager").AddComponent<cGameManager>();
    auto& level = engine::CreateObject("Level").AddComponent<cLevel>();
    auto& stage = engine::CreateObject("Stage").AddComponent<cStage>();
    level.m_CurrentStage = &stage;
    struct Case {
        bool splitPaths, hard;
        eState state;
        int level, played;
    };
    // A level of 5 plays as 5 + 2 = 7, and 9 would be 11 but stops at the ceiling of 10. The other
    // rows each drop one condition: the hard side, the gameplay state or the split test.
    const Case cases[] = {
        {true, true, eState::GAMEPLAY, 5, 7},  {true, true, eState::GAMEPLAY, 9, 10},
        {true, false, eState::GAMEPLAY, 5, 5}, {true, true, eState::LEVEL_COMPLETE, 5, 5},
        {false, true, eState::GAMEPLAY, 5, 5},
    };
    for (const Case& c : cases) {
        Start(c.splitPaths ? R"({"ABConfig": {"splitPaths": true}})" : "{}", false);
        // Start sets up the saves again, so the reference is fetched anew in each round.
        SaveData::cSaveData& save = Core::SaveDataManager->SaveData();
        save.m_DifficultyLevel = c.level;
        stage.SetHardStage(c.hard);
        game.m_State = c.state;
        EXPECT_EQ(save.GetDifficultyLevel(), c.played) << c.splitPaths << c.hard << int(c.state) << c.level;
        EXPECT_EQ(save.m_DifficultyLevel, c.level);  // the saved level itself does not move
    }
}
