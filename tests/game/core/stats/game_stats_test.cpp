/*
 * Tests how cGameStats counts secondary attack hits, kills and headshots, turns them into a charge
 * and readies the player's secondary weapon, and how it files the shots used when a level is won.
 * The fixture publishes a game manager, a level and a player through Core, and the statistics read
 * the state, level type and weapon from there. The mission index comes from the save data. Tests
 * change one of these conditions, feed in counts and read back the progress or the single figures.
 */
#include "game/core/stats/game_stats.h"

#include "game/core/game_fixture.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/flow/stages/stage.h"
#include "game/player/player.h"
#include "game/player/secondary/player_secondary_weapon.h"
#include "game/player/weapons/player_weapon.h"

namespace {

using eStat = cGameStats::eStat;

// The pointers are borrowed: the components live on their engine objects. Together they form the
// chain that the charge depends on, from player to stage to gun to secondary weapon, and a break
// in it stops the counting.
class GameStatsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        m_Saves = &StartSaves();
        engine::CreateObject("Settings").AddComponent<cSettings>();
        m_Stats = &engine::CreateObject("GameStats").AddComponent<cGameStats>();
        // The game and the level are only read here: kept inactive, so that
        // they load nothing.
        engine::Object& game = engine::CreateObject("Game");
        // Has to come before the components are added, so that they are created on an object that
        // is already inactive.
        game.SetActive(false);
        m_Game = &game.AddComponent<cGameManager>();
        // Counting needs the GAMEPLAY state, so it is the starting point and tests for other
        // states change it.
        m_Game->m_State = cGameManager::eState::GAMEPLAY;
        Core::GameManager = m_Game;
        m_Level = &game.AddComponent<cLevel>();
        m_Level->m_LevelData = std::make_shared<cLevelData>();
        Core::Level = m_Level;
        // A player standing at a stage whose gun carries a secondary weapon.
        m_Player = &game.AddComponent<cPlayer>();
        Core::Player = m_Player;
        m_Stage = &game.AddComponent<cStage>();
        m_Player->m_Stage = m_Stage;
        m_Gun = &game.AddComponent<cPlayerWeapon>();
        m_Stage->m_PlayerWeapon = m_Gun;
        m_Secondary = &game.AddComponent<cPlayerSecondaryWeapon>();
        m_Gun->m_SecondaryWeapon = m_Secondary;
    }
    // The index counts from 0, and index 0 is the first mission, on which nothing is charged.
    void SetMission(int index) { m_Saves->SaveData().m_Level = index; }

    SaveData::cSaveDataManager* m_Saves = nullptr;
    cGameManager* m_Game = nullptr;
    cLevel* m_Level = nullptr;
    cGameStats* m_Stats = nullptr;
    cPlayer* m_Player = nullptr;
    cStage* m_Stage = nullptr;
    cPlayerWeapon* m_Gun = nullptr;
    cPlayerSecondaryWeapon* m_Secondary = nullptr;
};

TEST_F(GameStatsTest, HitsKillsAndHeadshotsCharge) {
    SetMission(4);
    // A kill and a headshot give 1 point each and a hit gives half a point: 10 + 20 * 0.5 + 5 = 25
    // of the 50 needed, a progress of 0.5. Staying below 50 matters, because a ready weapon stops
    // the counting.
    for (int i = 0; i < 10; ++i) m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_KILLS, 1);
    for (int i = 0; i < 20; ++i) m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_HITS, 1);
    for (int i = 0; i < 5; ++i) m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_HEADSHOTS, 1);
    EXPECT_FLOAT_EQ(m_Stats->GetSecondaryAttackProgress(), 0.5f);

    // A headshot kill with its hit: 0.5 + 1 + 1 points of 50.
    m_Stats->LevelStart();
    m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_HITS, 1);
    m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_KILLS, 1);
    m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_HEADSHOTS, 1);
    EXPECT_FLOAT_EQ(m_Stats->GetSecondaryAttackProgress(), 2.5f / 50);

    // Not capped.
    m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_KILLS, 100);
    EXPECT_GT(m_Stats->GetSecondaryAttackProgress(), 1.0f);
    // A new level starts from zero; charge left over from the last one is not carried along.
    m_Stats->LevelStart();
    EXPECT_EQ(m_Stats->GetSecondaryAttackProgress(), 0.0f);
}

TEST_F(GameStatsTest, NoChargeOnTheFirstMissionOutsidePlayOrInSomeLevelTypes) {
    using Enums::eLevelType;
    struct Case {
        int mission;
        cGameManager::eState state;
        eLevelType type;
        bool counts;
    };
    const auto play = cGameManager::eState::GAMEPLAY;
    // Each row with false differs from the first row in one field, so a failure points at the
    // condition that was missed.
    const Case cases[] = {
        {3, play, eLevelType::NORMAL, true},     {3, play, eLevelType::BOSS, true},
        {0, play, eLevelType::NORMAL, false},    {3, cGameManager::eState::SLOW_MOTION, eLevelType::NORMAL, false},
        {3, play, eLevelType::SNIPER, false},    {3, play, eLevelType::HELICOPTER, false},
        {3, play, eLevelType::AIR_FIGHT, false}, {3, play, eLevelType::BASE_ASSAULT, false},
    };
    for (const Case& c : cases) {
        SetMission(c.mission);
        m_Game->m_State = c.state;
        m_Level->m_LevelData->m_LevelType = c.type;
        // The rows share one cGameStats, and a kill counted in an earlier row would otherwise
        // still be there.
        m_Stats->ResetStats();
        m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_KILLS, 1);
        EXPECT_EQ(m_Stats->GetStat(eStat::SECONDARY_ATTACK_KILLS), c.counts ? 1 : 0)
            << c.mission << " " << engine::EnumName(c.state) << " " << engine::EnumName(c.type);
    }
}

TEST_F(GameStatsTest, AFullChargeReadiesTheSecondaryWeaponOnceThePlayerStands) {
    SetMission(2);
    m_Player->m_Moving = true;
    // 50 kills are 50 points, a full charge. They are counted while the player runs, but the
    // weapon is not readied yet.
    m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_KILLS, 50);
    EXPECT_FALSE(m_Secondary->m_SecondaryWeaponActive) << "running between stages";
    // Arriving asks for 0 more hits, which looks at the full charge again.
    m_Player->m_Moving = false;
    m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_HITS, 0);
    EXPECT_TRUE(m_Secondary->m_SecondaryWeaponActive);

    // While it is ready nothing counts.
    m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_KILLS, 1);
    // Still 50, not 51: the kill made while the weapon was ready is dropped, not saved up for the
    // next charge.
    EXPECT_EQ(m_Stats->GetStat(eStat::SECONDARY_ATTACK_KILLS), 50);
}

TEST_F(GameStatsTest, AGunWithoutSecondaryWeaponGathersNoCharge) {
    SetMission(2);
    // Cuts the last link of the chain while player, stage and gun stay in place, so the count has
    // to cope with an empty reference.
    m_Gun->m_SecondaryWeapon.Reset();
    m_Stats->IncreaseSecondaryAttackStat(eStat::SECONDARY_ATTACK_KILLS, 1);
    EXPECT_EQ(m_Stats->GetStat(eStat::SECONDARY_ATTACK_KILLS), 0);
}

TEST_F(GameStatsTest, LevelCompleteKeepsTheShotRecords) {
    // The mission index has already moved past the won level.
    struct Won {
        int missionAfter, shots;
        int lowestLevel, lowest, highestLevel, highest;
    };
    // The rows build on each other, so their order matters. A stored amount of 0 counts as no
    // record, which is why 40 shots replace both after the first row. Then 25 is below 40 and
    // changes the lowest alone, and 60 is above 40 and changes the highest alone.
    const Won levels[] = {
        {1, 0, 2, 0, 2, 0},     // 0 shots: both records "unset" at 0
        {2, 40, 3, 40, 3, 40},  // replaces both
        {3, 25, 4, 25, 3, 40},
        {4, 60, 4, 25, 5, 60},
    };
    int total = 0;
    for (const Won& won : levels) {
        SetMission(won.missionAfter);
        // Adds to a counter that the previous LevelComplete set back to 0, so each round holds
        // just its own shots.
        m_Stats->IncreaseStat(eStat::AMMO_USED_CURRENT_LEVEL, won.shots);
        m_Stats->LevelComplete();
        total += won.shots;
        // LevelComplete moves the current count into the last level's figure and into the total,
        // then clears it. Without the clearing the next row would start with these shots.
        EXPECT_EQ(m_Stats->GetStat(eStat::AMMO_USED_CURRENT_LEVEL), 0);
        EXPECT_EQ(m_Stats->GetStat(eStat::AMMO_USED_LAST_LEVEL), won.shots);
        EXPECT_EQ(m_Stats->GetStat(eStat::AMMO_USAGE_LOWEST_LEVEL), won.lowestLevel) << won.missionAfter;
        EXPECT_EQ(m_Stats->GetStat(eStat::AMMO_USAGE_LOWEST_AMOUNT), won.lowest) << won.missionAfter;
        EXPECT_EQ(m_Stats->GetStat(eStat::AMMO_USAGE_HIGHEST_LEVEL), won.highestLevel) << won.missionAfter;
        EXPECT_EQ(m_Stats->GetStat(eStat::AMMO_USAGE_HIGHEST_AMOUNT), won.highest) << won.missionAfter;
    }
    // The total runs over all levels, 0 + 40 + 25 + 60 = 125, unlike the records, which keep a
    // single level's amount.
    EXPECT_EQ(m_Stats->GetStat(eStat::AMMO_USED_TOTAL), total);
    EXPECT_EQ(m_Stats->GetStat(eStat::LEVELS_COMPLETE), 4);
    // COUNT can be passed to GetStat too and reads 0, even after all the updates above.
    EXPECT_EQ(m_Stats->GetStat(eStat::COUNT), 0);
}

}  // namespace
