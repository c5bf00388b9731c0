/*
 * Runs a level through its loading states, and checks stage chaining, the navigation rescan,
 * special wave rolls and kill counts. The stage scene named in the catalogue does not exist, so
 * the fixture plays the scene loader: after a world frame has put the level into LOADING_STAGE,
 * ArriveStage builds a stage and hands it over. Another frame after the last stage completes the
 * level. Rolls depend on the saved mission index and wave chance, so tests set those before
 * calling Spawn.
 */
#include "game/flow/level/level.h"

#include "engine/navigation/navigation_grid.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/core/game_fixture.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level_data.h"
#include "game/flow/level/level_manager.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"

namespace {

using eLoadingState = cLevel::eLoadingState;
using eSpecialWaveType = Enums::eSpecialWaveType;

class LevelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        m_Saves = &StartSaves();
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
        // The order matters to the special wave test: with no last type saved the next one is
        // PARATROOPER, and after that HELICOPTER.
        m_Settings->m_SpecialWaveOrder = {eSpecialWaveType::PARATROOPER, eSpecialWaveType::HELICOPTER};
        m_Levels = &engine::CreateObject("LevelManager").AddComponent<cLevelManager>();
        m_Levels->m_ZoneOrder = {{Enums::eZone::SAND, false}};
        cLevelManager::sStage stage;
        stage.SceneName = "Stage_Sand_Missing";  // the loads fail (logged); the test places the stages itself
        stage.m_LevelTypesSupported = {Enums::eLevelType::NORMAL};
        m_Levels->m_Stages = {stage};
    }
    // An onboarding level plays its stage datas as they are, so three datas with a count of {1, 1}
    // still make three stages. Other levels take their number of stages from the count range and
    // may use one data for several stages.
    std::shared_ptr<cLevelData> Data(int stageDatas, bool onboarding, engine::IVec2 count) {
        auto data = std::make_shared<cLevelData>();
        data->Onboarding = onboarding;
        data->StageCount = count;
        for (int i = 0; i < stageDatas; i++) data->Stages.emplace_back(std::make_shared<cStageData>());
        return data;
    }
    cLevel& Spawn(std::shared_ptr<cLevelData> data) {
        // Reseeding from the mission index on each spawn makes two spawns of the same mission draw
        // the same numbers.
        Core::LevelRandom = SeededRandom(m_Saves->GetMissionIndex());
        cLevel& level = engine::CreateObject("Level").AddComponent<cLevel>();
        level.Spawn(std::move(data), Enums::eZone::SAND);
        return level;
    }
    // A stage 10 long whose start attach sits 2 behind its root.
    void ArriveStage(cLevel& level) {
        engine::Object& root = engine::CreateObject("Stage_Sand_Missing");
        root.SetActive(false);  // as a loaded scene: the fields are set before the stage wakes
        engine::Object& start = engine::CreateObject("Start", &root.GetTransform());
        engine::Object& end = engine::CreateObject("End", &root.GetTransform());
        start.GetTransform().SetLocalPosition({0, 0, -2});
        end.GetTransform().SetLocalPosition({0, 0, 8});
        // Taken before the stage can wake, to tell below whether waking already added it to the
        // level.
        size_t before = level.m_Stages.size();
        cStage& stage = root.AddComponent<cStage>();
        stage.m_StartAttach = start.GetTransform();
        stage.m_EndAttach = end.GetTransform();
        root.SetActive(true);
        // Hands the stage over only if waking it did not, so that it is never registered twice.
        if (level.m_Stages.size() == before) level.StageLoaded(stage);
    }

    SaveData::cSaveDataManager* m_Saves = nullptr;
    cSettings* m_Settings = nullptr;
    cLevelManager* m_Levels = nullptr;
};

TEST_F(LevelTest, StagesLoadOneAfterAnotherAndTheBarNeverPassesOne) {
    cLevel& level = Spawn(Data(3, true, {1, 1}));
    EXPECT_EQ(level.m_TotalStages, 3);
    // Five readings are collected: one before loading, one after each of the three stages and one
    // at COMPLETE.
    std::vector<float> progress{level.GetLoadingProgress()};
    for (int i = 0; i < 3; i++) {
        m_World.Frame(0.02f);
        ASSERT_EQ(level.GetState(), eLoadingState::LOADING_STAGE);
        ArriveStage(level);
        progress.push_back(level.GetLoadingProgress());
    }
    m_World.Frame(0.02f);
    EXPECT_EQ(level.GetState(), eLoadingState::COMPLETE);
    progress.push_back(level.GetLoadingProgress());
    m_World.Frame(0.02f);
    EXPECT_EQ(level.GetState(), eLoadingState::NONE);  // COMPLETE lasts one step
    ASSERT_EQ(progress.size(), 5u);
    EXPECT_FLOAT_EQ(progress[1], 1.0f / 3);
    EXPECT_FLOAT_EQ(progress[2], 2.0f / 3);
    EXPECT_LE(progress[3], 1.0f);
    EXPECT_EQ(progress[4], 1.0f);
    // Chained end to start: each start attach lies on the last end.
    EXPECT_FLOAT_EQ(level.m_Stages[0]->m_StartAttach->Position().z, 0);
    EXPECT_FLOAT_EQ(level.m_Stages[1]->m_StartAttach->Position().z, 10);
    EXPECT_FLOAT_EQ(level.m_StageSpawnPosition.z, 30);
}

TEST_F(LevelTest, ALoadedNormalLevelRescansTheWalkingGridOverItsStages) {
    auto& grid = engine::CreateObject("Grid").AddComponent<engine::NavigationGrid>();
    grid.SetNodeSize(2);
    // Bit 15 matches the sandbags' layer below; with another layer the scan would not see them as
    // an obstacle.
    grid.SetObstacleMask(1u << 15);
    engine::Object& sandbags = engine::CreateObject("Sandbags");
    sandbags.SetLayer(15);
    sandbags.GetTransform().SetPosition({0, 1, 15});
    sandbags.AddComponent<engine::BoxCollider>().SetSize({8, 2, 2});

    cLevel& level = Spawn(Data(2, true, {1, 1}));
    for (int i = 0; i < 2; i++) {
        m_World.Frame(0.02f);
        ArriveStage(level);
    }
    m_World.Frame(0.02f);
    ASSERT_EQ(level.GetState(), eLoadingState::COMPLETE);
    // 100 wide and 100 deep per stage, centred on the stages' middle.
    EXPECT_EQ(grid.Graph().Width(), 50);
    EXPECT_EQ(grid.Graph().Depth(), 100);
    EXPECT_FLOAT_EQ(grid.Graph().Center().z, 100);
    ASSERT_NE(grid.Graph().NodeAt({0, 0, 15}), nullptr);
    // The box is 2 deep around z 15, so it blocks z 14 to 16 and leaves z 30 free.
    EXPECT_FALSE(grid.Graph().NodeAt({0, 0, 15})->walkable);  // the run goes around the sandbags
    EXPECT_TRUE(grid.Graph().NodeAt({0, 0, 30})->walkable);
}

TEST_F(LevelTest, TheSameMissionAndChancesGiveTheSameLevel) {
    m_Saves->SaveData().m_Level = 7;
    // A chance of one half lets the wave roll go either way, so equal results depend on both
    // spawns drawing in the same order.
    m_Saves->SaveData().m_SpecialWaveChance = 0.5f;
    auto data = Data(4, false, {2, 4});
    cLevel& first = Spawn(data);
    cLevel& second = Spawn(data);
    EXPECT_EQ(first.m_TotalStages, second.m_TotalStages);
    EXPECT_EQ(first.m_StageDatas, second.m_StageDatas);
    EXPECT_EQ(first.m_SpecialWaveStage, second.m_SpecialWaveStage);
}

TEST_F(LevelTest, SpecialWaveRollsAndTheirBookkeeping) {
    m_Saves->SaveData().m_Level = 3;
    m_Saves->SaveData().m_SpecialWaveChance = 1;  // every draw hits
    // Onboarding levels make no special roll and leave its chance alone.
    cLevel& intro = Spawn(Data(2, true, {1, 1}));
    EXPECT_EQ(intro.m_SpecialWaveStage, -1);

    // Next in order is PARATROOPER: any later stage; then HELICOPTER, which
    // needs the third stage and moves a drawn stage 1 to 2.
    cLevel& plain = Spawn(Data(1, false, {2, 2}));
    // With two stages, index 1 is the only one after the first, so the draw has a single possible
    // result.
    EXPECT_EQ(plain.m_SpecialWaveStage, 1);
    m_Saves->SaveData().m_LastSpecialWaveType = int(eSpecialWaveType::PARATROOPER);
    cLevel& heli = Spawn(Data(1, false, {2, 2}));
    // Index 2 is one past the end of this two-stage level; the move to the third stage is not
    // limited by the stage count.
    EXPECT_EQ(heli.m_SpecialWaveStage, 2);

    // One stage: the hit names a stage the level lacks, yet winning still
    // uses the special wave up.
    m_Saves->SaveData().m_LastSpecialWaveType = -1;
    cLevel& single = Spawn(Data(1, false, {1, 1}));
    EXPECT_EQ(single.m_SpecialWaveStage, 1);
    // With no stages left, StageComplete ends the level as won and updates the saved chance and
    // last type.
    single.m_Stages.clear();
    single.StageComplete();
    EXPECT_EQ(m_Saves->SaveData().m_SpecialWaveChance, 0);
    EXPECT_EQ(m_Saves->SaveData().m_LastSpecialWaveType, int(eSpecialWaveType::PARATROOPER));

    // A won level without one raises the chance, capped at 1.
    m_Saves->SaveData().m_SpecialWaveChance = 0.9f;
    m_Settings->m_SpecialWavesChanceIncrease = 0.25f;
    cLevel& later = Spawn(Data(1, false, {1, 1}));
    // Set by hand because a chance of 0.9 can still hit during Spawn, and this part needs a level
    // without a special wave.
    later.m_SpecialWaveStage = -1;
    later.StageComplete();
    // 0.9 + 0.25 = 1.15, which is cut to 1.
    EXPECT_EQ(m_Saves->SaveData().m_SpecialWaveChance, 1);
}

TEST_F(LevelTest, KillsCountOnlyEnemyKindsAndStartFromZero) {
    cLevel& level = Spawn(Data(1, true, {1, 1}));
    level.RegisterEnemyKill(Enums::eEnemyType::BASIC);
    level.RegisterEnemyKill(Enums::eEnemyType::CAR);
    // COUNT is the enum's end marker and not a kind of enemy, so only the two kills above are
    // counted; headshots have their own counter.
    level.RegisterEnemyKill(Enums::eEnemyType::COUNT);
    level.RegisterHeadshot();
    EXPECT_EQ(level.GetKillCount(), 2);
    EXPECT_EQ(level.GetHeadshotCount(), 1);
}

}  // namespace
