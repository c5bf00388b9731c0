/*
 * Checks how the level manager turns the saved mission index into a level, a chapter, a zone and a
 * stage scene, and how a win moves that index on. Each test fills the manager's public catalogue
 * by hand with small groups, zones or stages, then queries it by index or after writing the index
 * into the save data. Random stage draws go through Core::LevelRandom, which is seeded to keep
 * them repeatable.
 */
#include "game/flow/level/level_manager.h"

#include <map>

#include "game/core/game_fixture.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level_data.h"

namespace {

using eLevelType = Enums::eLevelType;
using eZone = Enums::eZone;

class LevelManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        m_Saves = &StartSaves();
        engine::CreateObject("Settings").AddComponent<cSettings>();
        m_Levels = &engine::CreateObject("LevelManager").AddComponent<cLevelManager>();
    }
    // Only the catalogue entry gets a title here, not its level data. Tests that read m_LevelTitle
    // from the data therefore also check that the manager copies the title over.
    static cLevelManager::sLevelGroup Group(bool onboarding, int levels, const std::string& title) {
        cLevelManager::sLevelGroup group;
        group.Onboarding = onboarding;
        for (int i = 0; i < levels; i++) {
            cLevelManager::sLevel level;
            level.LevelData = engine::DataRef<cLevelData>(std::make_shared<cLevelData>());
            level.LevelTitle = title + std::to_string(i);
            group.Levels.push_back(level);
        }
        return group;
    }
    // The zone appears only in the scene name, and NORMAL is the one supported level type, so a
    // BOSS request matches none of these stages.
    static cLevelManager::sStage Stage(const std::string& name, int weighting, int minLevel = 1) {
        cLevelManager::sStage stage;
        stage.SceneName = name;
        stage.Weighting = weighting;
        stage.MinLevelUnlock = minLevel;
        stage.m_LevelTypesSupported = {eLevelType::NORMAL};
        return stage;
    }
    void SetMission(int index) { m_Saves->SaveData().m_Level = index; }

    SaveData::cSaveDataManager* m_Saves = nullptr;
    cLevelManager* m_Levels = nullptr;
};

TEST_F(LevelManagerTest, OnboardingGroupsPlayOnceThenTheOthersRepeat) {
    m_Levels->m_LevelGroups = {Group(true, 3, "intro"), Group(false, 4, "a"), Group(false, 2, "b")};
    // Missions 0 to 2 use up the intro; after that the four "a" and two "b" levels repeat every
    // six missions.
    const int expected[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 1};
    for (int index = 0; index < 16; index++)
        EXPECT_EQ(m_Levels->GetLevelGroupIndex(index), expected[index]) << "level " << index;
    // Mission 10 is 7 past the intro, and 7 % 6 = 1 gives "a1"; mission 13 is 10 past it, and 10 %
    // 6 = 4 gives the first "b".
    EXPECT_EQ(m_Levels->GetLevelData(10)->m_LevelTitle, "a1");
    EXPECT_EQ(m_Levels->GetLevelData(13)->m_LevelTitle, "b0");
}

TEST_F(LevelManagerTest, ACatalogueOfOnlyOnboardingLevelsEndsInsteadOfLooping) {
    m_Levels->m_LevelGroups = {Group(true, 2, "intro")};
    EXPECT_EQ(m_Levels->GetLevelData(1)->m_LevelTitle, "intro1");
    EXPECT_EQ(m_Levels->GetLevelData(5), nullptr);  // logged, not a hang
}

TEST_F(LevelManagerTest, AnEmptyBossEntryTakesTheChaptersBossLevel) {
    auto bosses = Group(false, 3, "boss");
    m_Levels->m_BossLevelsAB_BossLevels = bosses.Levels;
    cLevelManager::sLevelGroup group = Group(false, 9, "plain");
    // Tenth entry of the group, so mission 9 lands on it; its empty data reference is what calls
    // for the boss list.
    group.Levels.push_back({eLevelType::BOSS, {}, "The Tower"});
    m_Levels->m_LevelGroups = {group};
    // Four levels a chapter: index 9 is in chapter 2.
    auto data = m_Levels->GetLevelData(9);
    // 9 / 4 = 2 picks the third boss level, while the title still comes from the catalogue entry
    // and not from "boss2".
    EXPECT_EQ(data, bosses.Levels[2].LevelData.Shared());
    EXPECT_EQ(data->m_LevelTitle, "The Tower");
}

TEST_F(LevelManagerTest, ChaptersCycleThroughTheZoneOrder) {
    m_Levels->m_ZoneOrder = {{eZone::SAND, false}, {eZone::SNOW, true}, {eZone::JUNGLE, false}, {eZone::URBAN, true}};
    SetMission(17);
    // 17 / 4 = 4, and with four zones 4 % 4 = 0 wraps back to SAND.
    EXPECT_EQ(m_Levels->GetChapterNumber(17), 4);
    EXPECT_EQ(m_Levels->GetZoneIndex(), 0);
    EXPECT_EQ(m_Levels->GetZone().Zone, eZone::SAND);
    EXPECT_EQ(m_Levels->GetZone(eZone::URBAN).Night, true);
    EXPECT_EQ(m_Levels->GetZone(eZone::BEACH).Zone, eZone::SAND);  // logged, first entry
}

TEST_F(LevelManagerTest, StageScenesAreDrawnByWeightAndUnlockLevel) {
    m_Levels->m_ZoneOrder = {{eZone::SAND, false}};
    m_Levels->m_Stages = {Stage("Stage_Sand_A", 3), Stage("Stage_Sand_B", 1), Stage("Stage_Snow_A", 5),
                          Stage("Stage_Sand_Late", 1, 10)};
    Core::LevelRandom = SeededRandom(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; i++) drawn[m_Levels->GetStageSceneName(eLevelType::NORMAL, false)]++;
    // Mission 0 is level number 1, so the late stage is locked, and the snow stage is out in a
    // sand zone despite its higher weight. The size is read before the lookups below, since
    // operator[] on a map adds missing keys.
    EXPECT_EQ(drawn.size(), 2u);
    // Weights 3 and 1 should split the 4000 draws into about 3000 and 1000.
    EXPECT_NEAR(double(drawn["Stage_Sand_A"]) / drawn["Stage_Sand_B"], 3.0, 0.35);

    SetMission(9);  // level number 10
    bool late = false;
    // Once unlocked, the late stage has weight 1 of 5, so 200 draws in a row without it are
    // practically impossible.
    for (int i = 0; i < 200 && !late; i++)
        late = m_Levels->GetStageSceneName(eLevelType::NORMAL, false) == "Stage_Sand_Late";
    EXPECT_TRUE(late);
    EXPECT_EQ(m_Levels->GetStageSceneName(eLevelType::BOSS, false), "");  // none fits: logged
}

TEST_F(LevelManagerTest, AWonLevelAdvancesTheMissionUnlessRepeatIsOn) {
    m_Levels->IncrementLevel();
    EXPECT_EQ(m_Levels->GetLevelIndex(), 1);
    cLevelManager::m_RepeatSelectedLevel = true;
    m_Levels->IncrementLevel();
    // The flag is static and would otherwise stay on for the tests that follow.
    cLevelManager::m_RepeatSelectedLevel = false;
    EXPECT_EQ(m_Levels->GetLevelIndex(), 1);
}

}  // namespace
