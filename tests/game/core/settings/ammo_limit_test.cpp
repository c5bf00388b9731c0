/*
 * Checks which figure cSettings::GetAmmoLimit picks for a level type and a mission index. The
 * fixture puts a level on an inactive object, publishes it through Core::Level and seeds the
 * random generator. The tests then change the type or the index and compare the set of values
 * drawn with the exact set expected.
 */
#include <set>

#include "engine/base/random.h"
#include "game/core/game_fixture.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"

namespace {

using Enums::eLevelType;

class AmmoLimitTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        m_Saves = &StartSaves();
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
        engine::Object& object = engine::CreateObject("Level");
        object.SetActive(false);
        m_Level = &object.AddComponent<cLevel>();
        m_Level->m_LevelData = std::make_shared<cLevelData>();
        Core::Level = m_Level;
        // The tests expect every possible value to turn up at least once, so a fixed seed keeps
        // the result from depending on chance.
        engine::random::Seed(7);
    }
    std::set<int> Draws(int count) {
        std::set<int> seen;
        for (int i = 0; i < count; ++i) seen.insert(m_Settings->GetAmmoLimit());
        return seen;
    }

    SaveData::cSaveDataManager* m_Saves = nullptr;
    cSettings* m_Settings = nullptr;
    cLevel* m_Level = nullptr;
};

TEST_F(AmmoLimitTest, PairsDrawWholeTwentyFivesAboveTheLowEnd) {
    for (eLevelType type : {eLevelType::SNIPER, eLevelType::CONVOY, eLevelType::HELICOPTER, eLevelType::AIR_FIGHT,
                            eLevelType::BASE_ASSAULT}) {
        SCOPED_TRACE(engine::EnumName(type));
        m_Level->m_LevelData->m_LevelType = type;
        // (550, 650): 550 itself never comes, 650 does, nothing above it.
        EXPECT_EQ(Draws(400), (std::set<int>{575, 600, 625, 650}));
    }
    // The steps are multiples of 25, not offsets from the low end: 510 leads to 525, not 535. The
    // high end comes out as 540 although it is no multiple.
    m_Settings->m_AmmoLimitSniper = {510, 540};
    m_Level->m_LevelData->m_LevelType = eLevelType::SNIPER;
    EXPECT_EQ(Draws(200), (std::set<int>{525, 540}));
}

TEST_F(AmmoLimitTest, FirstMissionsTakeTheirOwnFigureThenTheDifficultyCurves) {
    // The mission index selects from this list, so index 1 gives 320. Index 2 is past its end and
    // falls through to a draw between the two curves, 400 and 450.
    m_Settings->m_AmmoLimitPerLevel = {300, 320};
    m_Settings->m_AmmoLimitMin = engine::Curve::Constant(0, 100, 400);
    m_Settings->m_AmmoLimitMax = engine::Curve::Constant(0, 100, 450);
    for (eLevelType type : {eLevelType::NORMAL, eLevelType::BOSS, eLevelType::CAR_CHASE}) {
        m_Level->m_LevelData->m_LevelType = type;
        m_Saves->SaveData().m_Level = 1;
        EXPECT_EQ(m_Settings->GetAmmoLimit(), 320);
        m_Saves->SaveData().m_Level = 2;
        EXPECT_EQ(Draws(200), (std::set<int>{425, 450}));
    }
}

}  // namespace
