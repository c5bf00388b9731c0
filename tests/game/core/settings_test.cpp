// The settings' getters and the save data's own rules, with their limits.
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/log.h"
#include "engine/canvas/text.h"
#include "engine/platform/haptics.h"
#include "game/core/settings/settings.h"
#include "game/ui/currency/currency_screen.h"
#include "game_fixture.h"

class SettingsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        m_Saves = &StartSaves();
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
    }
    // Goes through the manager on each call, so a test can set a field and the getter under test
    // sees it at once.
    SaveData::cSaveData& Save() { return m_Saves->SaveData(); }
    SaveData::cSaveDataManager* m_Saves = nullptr;
    cSettings* m_Settings = nullptr;
};

TEST_F(SettingsTest, CostsFollowTheirCurvesAndSaturate) {
    using enum Enums::eIncrementalUpgrade;
    // The figures fit 100 growing by 7 percent a level: level 10 is 196.7 and comes out as 197. At
    // level 250 the result is about 2.2 billion, above INT_MAX, so the cost has to be limited
    // before it becomes an int.
    const std::pair<int, int> offline[] = {{0, 100}, {1, 107}, {10, 197}, {250, INT_MAX}, {100000, INT_MAX}};
    for (auto [level, cost] : offline) {
        Save().m_IncrementalOfflineEarnings_Level = level;
        EXPECT_EQ(m_Settings->GetUpgradeCost(OFFLINE_EARNINGS), cost) << level;
    }
    // An upgrade value outside the enum gets a cost of 100 instead of failing.
    EXPECT_EQ(m_Settings->GetUpgradeCost(Enums::eIncrementalUpgrade(42)), 100);
    // Level 0 has a price of its own. From level 1 the figures fit 10000 * 1.1^level rounded up to
    // whole hundreds: level 3 is 13310 and becomes 13400. Level 129 is the first listed one to
    // pass INT_MAX.
    const std::pair<int, int> diorama[] = {{0, 3000},  {1, 11000},     {2, 12100},
                                           {3, 13400}, {129, INT_MAX}, {5000, INT_MAX}};
    for (auto [level, cost] : diorama) EXPECT_EQ(m_Settings->GetDioramaBuildCost(level), cost) << level;
}

TEST_F(SettingsTest, BalancesSaturateInsteadOfWrapping) {
    m_Saves->AddCurrency(Enums::eCurrency::CASH, INT_MAX - 5);
    // A plain int addition would overflow here, since only 5 units of room are left; the balance
    // stops at INT_MAX.
    m_Saves->AddCurrency(Enums::eCurrency::CASH, 100);
    EXPECT_EQ(m_Saves->GetCurrency(Enums::eCurrency::CASH), INT_MAX);
    m_Saves->AddCurrency(Enums::eCurrency::GOLD, 250);
    // SpendCurrency returns the balance after the payment: 250 - 100 = 150.
    EXPECT_EQ(m_Saves->SpendCurrency(Enums::eCurrency::GOLD, 100), 150);
    EXPECT_EQ(m_Saves->SpendCurrency(Enums::eCurrency::SCRAP, 10), -10);  // spending checks no balance
    engine::log::Capture capture;
    // XP cannot be spent: the call logs the refusal and returns 0.
    EXPECT_EQ(m_Saves->SpendCurrency(Enums::eCurrency::XP, 1), 0);
    EXPECT_TRUE(capture.Contains("Unable to spend XP"));
}

TEST_F(SettingsTest, TheCurrencyBarRedrawsWhenCashMoves) {
    engine::log::Capture capture;  // a bar made in code has no text at its creation
    auto& bar = engine::CreateObject("CurrencyBar").AddComponent<cCurrencyScreen>();
    auto& coins = engine::CreateObject("Coins").AddComponent<engine::Text>();
    bar.m_CoinsText = &coins;
    // Run by hand because m_CoinsText has been assigned only now, after the component was created.
    bar.OnAwake();
    bar.ProcessInterval();
    EXPECT_EQ(coins.GetText(), "<sprite name=\"cash\">0");
    m_Saves->AddCurrency(Enums::eCurrency::CASH, 1500);
    // The bar is polled, so a changed balance is looked for after its next interval, not directly
    // after AddCurrency.
    bar.ProcessInterval();
    EXPECT_EQ(coins.GetText(), "<sprite name=\"cash\">1,500");
    m_Saves->SpendCurrency(Enums::eCurrency::CASH, 400);
    bar.ProcessInterval();
    EXPECT_EQ(coins.GetText(), "<sprite name=\"cash\">1,100");
}

TEST_F(SettingsTest, TogglingHapticsSwitchesThemAtOnce) {
    // Forced off first, so that the engine switch can only read true below because ToggleHaptics
    // turned it on.
    engine::haptics::SetEnabled(false);
    m_Saves->ToggleHaptics();
    EXPECT_TRUE(m_Saves->IsHapticsEnabled());
    EXPECT_TRUE(engine::haptics::Enabled());
    m_Saves->ToggleHaptics();
    EXPECT_FALSE(m_Saves->IsHapticsEnabled());
    EXPECT_FALSE(engine::haptics::Enabled());
}

TEST_F(SettingsTest, ModifierLookupRunsThroughTheArray) {
    const std::vector<float> modifier{1.5f, 1.3f, 1.2f, 1.1f};
    // The counter runs from the back of the array: index = size - counter, so 3 gives index 1
    // (1.3) and 1 gives index 3 (1.1). A counter beyond the size stays at the first entry, and
    // zero or less means no modifier, a factor of 1.
    const std::pair<int, float> cases[] = {{3, 1.3f}, {1, 1.1f}, {0, 1}, {-2, 1}, {9, 1.5f}};
    for (auto [counter, value] : cases) EXPECT_FLOAT_EQ(ModifierLookup(modifier, counter), value) << counter;
    // An empty array also gives the neutral factor 1 and must not be indexed.
    EXPECT_FLOAT_EQ(ModifierLookup({}, 3), 1);
}

TEST_F(SettingsTest, DifficultyRestsEveryThirdWinFromTheReplaceStart) {
    m_Settings->m_DifficultyReplaceStart = 5;
    Save().m_DifficultyLevel = 5;
    std::vector<std::pair<int, int>> seen;
    // From the replace start on, a level takes three wins. The first two leave it at 5 while the
    // wins left go 2, 1; the third raises it to 6 and brings the counter to 0.
    for (int win = 0; win < 3; ++win) {
        Save().IncreaseDifficultyLevel();
        seen.emplace_back(Save().m_DifficultyLevel, Save().m_DifficultyReplaceLeft);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 2}, {5, 1}, {6, 0}}));
    Save().m_DifficultyLevel = 2;
    // One decrease takes 2 straight to 0, more than a single level.
    Save().DecreaseDifficultyLevel();
    EXPECT_EQ(Save().m_DifficultyLevel, 0);
}

TEST_F(SettingsTest, SpecialWavesComeInOrderAndAnEmptyOrderGivesNone) {
    using enum Enums::eSpecialWaveType;
    m_Settings->m_SpecialWaveOrder = {PARATROOPER, TANK, PLANE};
    // The next type is the entry after the last one used. -1 stands for no wave so far and gives
    // the first entry, the final entry wraps round to the first, and a type that is not in the
    // order gives NONE.
    const std::pair<int, Enums::eSpecialWaveType> cases[] = {
        {-1, PARATROOPER}, {int(TANK), PLANE}, {int(PLANE), PARATROOPER}, {int(HELICOPTER), NONE}};
    for (auto [last, next] : cases) {
        Save().m_LastSpecialWaveType = last;
        EXPECT_EQ(Save().GetNextSpecialType(), next) << last;
    }
    m_Settings->m_SpecialWaveOrder.clear();
    // Started after the loop, so the single error counted below belongs to the empty order alone.
    engine::log::Capture capture;
    EXPECT_EQ(Save().GetNextSpecialType(), NONE);
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 1u);
}

TEST_F(SettingsTest, LeaguePromotionWalksEveryLevel) {
    Save().m_LeagueExpEarned = 100;
    Save().m_LeagueLevelRewardsClaimed = {true, true, false};
    // 100 points pay 60 (40 left), fall short of 80, pay 30 (10 left), fall short of 500 and pay
    // the final 10 exactly. A level that is too dear does not end the walk, so three levels are
    // reached with 0 points left.
    const int required[] = {60, 80, 30, 500, 10};
    Save().PromoteToNextLeague([&](int league, int level) {
        EXPECT_EQ(league, 1);
        return required[level];
    });
    EXPECT_EQ(Save().m_LeagueLevel, 3);
    EXPECT_EQ(Save().m_LeagueExpEarned, 0);
    // The claimed flags are cleared as well, since they belong to the league just left.
    EXPECT_EQ(Save().m_LeagueLevelRewardsClaimed, (std::vector<sBool>{false, false, false}));
}

TEST_F(SettingsTest, ItemsCratesAndHistory) {
    using enum Enums::eUpgradeType;
    engine::log::Capture capture;
    EXPECT_EQ(m_Saves->GetUpgradeBoostLevels(MELEE, 0), 1);
    EXPECT_EQ(m_Saves->GetUpgradeLevel(WEAPON, 6), 0);
    EXPECT_TRUE(capture.Contains("Unable to get uprgade level for WEAPON, id: 6"));
    // Weapon 2 keeps its level in the exclusive weapon field, and raising it also leaves the
    // weapon marked as purchased, which is checked further down.
    m_Saves->IncreaseUpgradeLevel(WEAPON, 2);
    EXPECT_EQ(Save().m_ExclusiveWeaponUpgradeLevel, 1);
    m_Saves->SetUpgradeBoostLevels(DRONE, 0, 2);
    m_Saves->SetUpgradeBoostLevels(CREW_MEMBER, 2, 1);
    m_Saves->DecreaseUpgradeBoostLevels();
    EXPECT_EQ(m_Saves->GetUpgradeBoostLevels(DRONE, 0), 2);  // the drone keeps its boost
    EXPECT_EQ(m_Saves->GetUpgradeBoostLevels(CREW_MEMBER, 2), 0);
    EXPECT_TRUE(m_Saves->PurchaseSaveData().WasUpgradePurchased(WEAPON, 2));

    // Collecting takes 100 off the progress and carries the rest over, 130 to 30. With less than
    // 100 the result stops at 0 instead of going to -30.
    for (auto [progress, left] : {std::pair{130, 30}, std::pair{70, 0}}) {
        Save().m_LevelCompleteCrateProgress = progress;
        m_Saves->CrateCollected();
        EXPECT_EQ(Save().m_LevelCompleteCrateProgress, left);
    }
    Save().AddHeadshotEventCompleteData(1000, 5, 2);
    // Same first argument as the entry above, so the history must not grow although the other two
    // values differ.
    Save().AddHeadshotEventCompleteData(1000, 9, 1);
    EXPECT_EQ(Save().headshotEventHistory.size(), 1u);
}

TEST_F(SettingsTest, DelayedSaveWaitsTwoSecondsAfterTheLastRequest) {
    // Removed first, so that finding the file later proves a new write.
    engine::file::Remove(File("savedata.sav"));
    m_Saves->TriggerDelayedAutoSave();
    for (int i = 0; i < 3; ++i) m_World.Frame(1.0f / 3);  // 1 s
    m_Saves->TriggerDelayedAutoSave();
    // This is 2.67 s after the first request but 1.67 s after the second, so a file here would
    // mean that the second request had not restarted the wait. Two more frames bring it to 2.33 s.
    for (int i = 0; i < 5; ++i) m_World.Frame(1.0f / 3);
    EXPECT_FALSE(engine::file::Exists(File("savedata.sav")));
    for (int i = 0; i < 2; ++i) m_World.Frame(1.0f / 3);
    EXPECT_TRUE(engine::file::Exists(File("savedata.sav")));
    EXPECT_FALSE(m_Saves->IsDelayedSavePending());

    // Going to the background saves at once.
    engine::file::Remove(File("savedata.sav"));
    // No frame runs between this call and the check, so the save has to happen inside the call.
    engine::lifecycle::EnterBackground();
    EXPECT_TRUE(engine::file::Exists(File("savedata.sav")));
}
