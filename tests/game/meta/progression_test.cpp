// The experience system and the league rules, and the save manager's
// level-ups that follow them.
#include <gtest/gtest.h>

#include "game/meta/meta_fixture.h"

using Enums::eExperienceReward;

// Gives each test a cMeta with default flags and a single set, already initialised. The tests read
// its two rule objects directly, or add XP through the save manager, which does the levelling.
class ProgressionTest : public MetaFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because StartAB and MakeMeta build on what it prepares, and
        // the flags come before InitialiseData, which chooses the set by them.
        MetaFixture::SetUp();
        StartAB();
        meta = &MakeMeta({Set("set", cABManager::eABs::EXPENSIVE_META)});
        meta->InitialiseData();
    }
    cMeta* meta = nullptr;
};

TEST_F(ProgressionTest, ExperienceCurveAndRewards) {
    const cSettingsExperienceSystem& exp = meta->m_ExpSystem;
    // A win is worth 50 x 1.125^level rounded up and a loss a fifth of that: level 2 gives 63.28,
    // so 64, and 12.66, so 13. The power is taken afresh for each level; growing the rounded 57
    // would give 65.
    const int won[] = {50, 57, 64, 72, 81, 91};
    const int lost[] = {10, 12, 13, 15, 17, 19};
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(exp.GetExpForMission(level, true), won[level]) << level;
        EXPECT_EQ(exp.GetExpForMission(level, false), lost[level]) << level;
    }
    // Each requirement is a whole number of wins at that level: 2 x 50 = 100, then 3 x 57 = 171
    // and 3 x 64 = 192.
    const int required[] = {100, 171, 192, 288, 243, 273, 408, 460, 516, 725};
    for (int level = 0; level < 10; ++level) EXPECT_EQ(exp.GetRequiredExperience(level), required[level]) << level;
    EXPECT_EQ(exp.GetRequiredExperience(29), 9132);
    // From level 30 on, two wins are asked, and the rounding comes after the doubling: 2 x 1712.19
    // = 3424.4 gives 3425, where doubling a rounded win would give 3426.
    EXPECT_EQ(exp.GetRequiredExperience(30), 3425);
    EXPECT_EQ(exp.GetRequiredExperience(31), 3853);

    const eExperienceReward kinds[] = {eExperienceReward::CASH, eExperienceReward::GOLD, eExperienceReward::CASH,
                                       eExperienceReward::GOLD, eExperienceReward::CRATE};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(exp.GetExpRewardType(level), kinds[level]);
    EXPECT_EQ(exp.GetExpRewardType(9), eExperienceReward::CRATE);
    EXPECT_EQ(exp.GetExpRewardAmount(5, eExperienceReward::GOLD), 4);
    EXPECT_EQ(exp.GetExpRewardAmount(17, eExperienceReward::CASH), 1050);
    EXPECT_EQ(exp.GetExpRewardAmount(4, eExperienceReward::CRATE), 1);
}

TEST_F(ProgressionTest, RankNamesAndIcons) {
    cSettingsExperienceSystem& exp = meta->m_ExpSystem;
    exp.m_ExpRanks = {"first", "second"};
    exp.m_RankIcons = {"a", "b"};
    // A rank belongs to the last level of each group of five, so 4 and 9 have names and 3 has
    // none. Level 14 would be the third rank, past the end of the list, and gives null. The icons
    // below clamp to the first or last entry instead.
    EXPECT_EQ(exp.TryGetExpRankName(3), nullptr);
    EXPECT_EQ(*exp.TryGetExpRankName(4), "first");
    EXPECT_EQ(*exp.TryGetExpRankName(9), "second");
    EXPECT_EQ(exp.TryGetExpRankName(14), nullptr);
    EXPECT_EQ(exp.GetRankIcon(-1), "a");
    EXPECT_EQ(exp.GetRankIcon(99), "b");
}

TEST_F(ProgressionTest, ExperienceGainWaitsForTheUnlockAndLevelsOncePerAddition) {
    cSettingsExperienceSystem& exp = meta->m_ExpSystem;
    Save().m_Level = 8;
    EXPECT_FALSE(exp.IsExpGainEnabled());
    Save().m_Level = 9;
    EXPECT_TRUE(exp.IsExpGainEnabled());
    exp.RegisterMissionExperience(true);
    exp.RegisterMissionExperience(false);
    // 50 for the win and 10 for the loss, at experience level 0. They are held back here and not
    // yet added to the earned XP.
    EXPECT_EQ(Save().m_DelayedExperience, 60);

    // 250 at level 0 passes one level only.
    Core::SaveDataManager->AddCurrency(Enums::eCurrency::XP, 250);
    EXPECT_EQ(Save().m_ExperienceLevel, 1);
    // Passing level 0 costs 100 and the rest is kept: 250 - 100 = 150, short of the 171 that level
    // 1 asks.
    EXPECT_EQ(Save().m_ExperienceEarned, 150);
    // No XP is added at the last level.
    Save().m_ExperienceLevel = exp.m_ExpLevelsCount;
    Core::SaveDataManager->AddCurrency(Enums::eCurrency::XP, 5000);
    EXPECT_EQ(Save().m_ExperienceLevel, exp.m_ExpLevelsCount);
    EXPECT_EQ(Save().m_ExperienceEarned, 150);

    // A passed level's reward unclaimed shows the badge; none at level 0.
    Save().m_ExperienceLevel = 0;
    EXPECT_FALSE(exp.IsExpRewardAvailable());
    Save().m_ExperienceLevel = 3;
    // Both 1 and 2 count as claimed. The 0 belongs to level 3, which the player is still in, so it
    // does not raise the badge; clearing entry 1, a passed level, does.
    Save().m_ExperienceRewardsClaimed = {1, 2, 1, 0};
    EXPECT_FALSE(exp.IsExpRewardAvailable());
    Save().m_ExperienceRewardsClaimed[1] = 0;
    EXPECT_TRUE(exp.IsExpRewardAvailable());
}

TEST_F(ProgressionTest, LeagueCurveRewardsAndRivals) {
    const cSettingsLeagueSystem& league = meta->m_LeagueSystem;
    EXPECT_EQ(league.GetExpForMission(0, 0, true), 50);
    EXPECT_EQ(league.GetExpForMission(0, 0, false), 10);
    // A league and its level map to one running level, league x 5 + level, on the same curve as
    // the experience system. (5, 4) is level 29, so its 9132 matches the value tested there, and
    // (6, 0) is level 30.
    EXPECT_EQ(league.GetExpForMission(5, 4, true), 1522);
    EXPECT_EQ(league.GetExpForMission(6, 0, false), 343);
    EXPECT_EQ(league.GetRequiredExperience(5, 4), 9132);
    EXPECT_EQ(league.GetRequiredExperience(6, 0), 3425);
    // League 0, for example, is 100 + 171 + 192 + 288 + 243 = 994.
    const int wholeLeague[] = {994, 2382, 5924, 11358, 19611, 36722};
    for (int index = 0; index < 6; ++index) {
        int sum = 0;
        for (int level = 0; level < 5; ++level) sum += league.GetRequiredExperience(index, level);
        EXPECT_EQ(sum, wholeLeague[index]) << index;
    }
    const eExperienceReward league1[] = {eExperienceReward::GOLD, eExperienceReward::CASH, eExperienceReward::GOLD,
                                         eExperienceReward::CASH, eExperienceReward::CRATE};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(league.GetExpRewardType(1, level), league1[level]);
    EXPECT_EQ(league.GetExpRewardAmount(1, 0, eExperienceReward::GOLD), 4);
    EXPECT_EQ(league.GetExpRewardAmount(1, 1, eExperienceReward::CASH), 750);
    EXPECT_EQ(league.GetExpRewardAmount(5, 3, eExperienceReward::CASH), 1350);

    // A league-1 rival whose XP stands for 10 missions.
    int exp = 0;
    for (int level = 0; level < 2; ++level) exp += league.GetRequiredExperience(1, level);
    const int missions = league.GetMissionsFromExp(1, exp);
    EXPECT_EQ(missions, 3 + 4);  // the table asks 3 and 4 missions of total levels 5 and 6
    // Three wins at 115 each add 345, less than the 460 of this level, so they count as missions
    // within it: 7 + 3 = 10.
    const int tenMissions = exp + 3 * league.GetExpForMission(1, 2, true);
    EXPECT_EQ(league.GetMissionsFromExp(1, tenMissions), 10);
    EXPECT_EQ(league.GetFakeKillsInLeague(1, tenMissions, 0), 620);
    // The last argument is a roll from 0 up to 1 that spreads the result: the same ten missions
    // give 620 at the bottom and about five percent more at the top.
    EXPECT_EQ(league.GetFakeKillsInLeague(1, tenMissions, 0.999), 651);
    EXPECT_EQ(league.GetFakeHeadshotsInLeague(1, tenMissions, 0.999), 154);
    // XP beyond the whole league counts as the league's full 994, so an oversized value cannot
    // inflate a rival's missions.
    EXPECT_EQ(league.GetMissionsFromExp(0, 1000000), league.GetMissionsFromExp(0, 994));
}

TEST_F(ProgressionTest, LeagueLevelUpsStopAtFiveAndInTheLastLeague) {
    cSettingsLeagueSystem& league = meta->m_LeagueSystem;
    // The number of names sets the number of leagues, so index 2 is the last one here.
    league.m_ExpRanks = {"A", "B", "C"};
    Save().m_Level = 8;
    EXPECT_FALSE(league.IsLeagueSystemAvailable());
    EXPECT_FALSE(league.IsExpGainEnabled());
    Save().m_Level = 9;
    EXPECT_TRUE(league.IsExpGainEnabled());

    auto& saves = *Core::SaveDataManager;
    saves.AddCurrency(Enums::eCurrency::LEAGUE_XP, 250);
    EXPECT_EQ(Save().m_LeagueLevel, 1);
    EXPECT_EQ(Save().m_LeagueExpEarned, 150);

    // Passing level 4 sets level 5 and copies the overall statistics.
    Save().m_LeagueLevel = 4;
    Save().m_LeagueExpEarned = 0;
    Save().m_OverallKills = 321;
    // Exactly the required amount is enough to pass the level.
    saves.AddCurrency(Enums::eCurrency::LEAGUE_XP, league.GetRequiredExperience(0, 4));
    EXPECT_EQ(Save().m_LeagueLevel, 5);
    // The overall kills are copied as a base at this moment, so kills within the league can be
    // measured from it.
    EXPECT_EQ(Save().m_LeagueKillsBase, 321);
    saves.AddCurrency(Enums::eCurrency::LEAGUE_XP, 100000);
    EXPECT_EQ(Save().m_LeagueLevel, 5);  // XP waits for the promotion

    Save().m_LeagueIndex = 2;  // the last league never levels
    Save().m_LeagueLevel = 0;
    EXPECT_TRUE(league.IsMaxLevel());
    saves.AddCurrency(Enums::eCurrency::LEAGUE_XP, 100000);
    EXPECT_EQ(Save().m_LeagueLevel, 0);
}
