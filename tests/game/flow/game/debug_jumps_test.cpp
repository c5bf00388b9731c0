// The debug jumps over the level sequence pay what the skipped missions
// would have paid, the level-complete crate's scrap on every second one.
#include <gtest/gtest.h>

#include "game/common/card_type.h"
#include "game/common/crate_type.h"
#include "game/common/currency.h"
#include "game/core/save/save_data_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level_manager.h"
#include "game/meta/meta_fixture.h"

namespace {

class DebugJumpsTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartAB();
        auto set = Set("set", cABManager::eABs::EXPENSIVE_META);
        cMetaCrate crate;
        crate.m_Type = Enums::eCrate::LEVEL_COMPLETE_V2;
        cMetaCardDefinition cash;
        cash.m_Type = Enums::eCard::CASH;
        cash.m_Amount = {7, 7};
        cMetaCardDefinition scrap;
        scrap.m_Type = Enums::eCard::SCRAP;
        scrap.m_Amount = {50, 50};
        crate.m_Cards = {cash, scrap};
        set->m_Crates = {crate};
        MakeMeta({set}).InitialiseData();
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
        engine::CreateObject("LevelManager").AddComponent<cLevelManager>();
        m_Game = &engine::CreateObject("GameManager").AddComponent<cGameManager>();
    }
    int Scrap() const { return Core::SaveDataManager->GetCurrency(Enums::eCurrency::SCRAP); }

    cSettings* m_Settings = nullptr;
    cGameManager* m_Game = nullptr;
};

TEST_F(DebugJumpsTest, SkippedMissionsPayTheirScrapAndTheCratesOnEverySecondOne) {
    const int perMission = m_Settings->GetDioramaData().m_ScrapPerLevelBase.y;
    ASSERT_EQ(m_Settings->GetDioramaData().m_ScrapPerLevelBase.x, perMission);
    m_Game->DebugToLevel(5);  // missions 0 to 4: the crate pays on 0, 2 and 4
    EXPECT_EQ(Save().m_Level, 5);
    EXPECT_EQ(Scrap(), 5 * perMission + 3 * 50);
    m_Game->DebugNextLevel();  // mission 5: odd, no crate
    EXPECT_EQ(Save().m_Level, 6);
    EXPECT_EQ(Scrap(), 6 * perMission + 3 * 50);
    m_Game->DebugNextLevel();  // mission 6: even
    EXPECT_EQ(Scrap(), 7 * perMission + 4 * 50);
    // Jumping back pays nothing.
    m_Game->DebugToLevel(0);
    EXPECT_EQ(Save().m_Level, 0);
    EXPECT_EQ(Scrap(), 7 * perMission + 4 * 50);
}

}  // namespace
