// The authored stage scenes, loaded as the level loads them: every
// reference of the stage resolves, the lane's group admits every foot
// kind, and the first missions' waves find a group that hosts them whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/flow/waves/wave_data.h"
#include "support/content_root.h"

namespace {

// Loads one named stage scene per test. The slots in Core are static, so they are cleared before
// and after each test, the second time while the world still exists. The content root is declared
// before the world: members are destroyed in reverse order, so the world goes first, with the root
// still in place.
class StageScenesTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { Core::ClearSlots(); }
    void TearDown() override { Core::ClearSlots(); }
    ScopedContentRoot m_Content{ScopedContentRoot::kGameContent};
    engine::World m_World;
};

// Gives null both when no object has the name and when the object found carries no cStage.
cStage* FindStage(engine::World& world, const std::string& name) {
    engine::Object* root = world.FindObject(name);
    return root ? root->GetComponent<cStage>() : nullptr;
}

TEST_P(StageScenesTest, LoadsWhole) {
    // A default SceneId means the load failed. The parameter serves twice, as the scene to load
    // and as the name of the root object that holds the stage.
    ASSERT_NE(engine::scenes::LoadNow(GetParam()), engine::SceneId{});
    cStage* stage = FindStage(m_World, GetParam());
    ASSERT_NE(stage, nullptr);
    for (auto* anchor : {stage->m_StartAttach.Get(), stage->m_EndAttach.Get(), stage->m_PlayerTarget.Get(),
                         stage->m_CameraTargetAnchor_Y.Get(), stage->m_CameraTargetAnchor_X.Get(),
                         stage->m_CameraTarget.Get(), stage->m_ObstacleSetHolder.Get()})
        EXPECT_NE(anchor, nullptr);
    // The pitch anchor hangs under the yaw anchor and holds the look target.
    EXPECT_EQ(stage->m_CameraTargetAnchor_X->Parent(), stage->m_CameraTargetAnchor_Y.Get());
    EXPECT_EQ(stage->m_CameraTarget->Parent(), stage->m_CameraTargetAnchor_X.Get());
    // From start to end anchor a stage is 100 long, within a thousandth.
    EXPECT_NEAR(stage->m_EndAttach->Position().z - stage->m_StartAttach->Position().z, 100, 1e-3f);
    ASSERT_FALSE(stage->m_SpawnPointGroups.empty());
    for (const auto& group : stage->m_SpawnPointGroups) {
        ASSERT_FALSE(group.EnemySpawnPoints.empty());
        for (const auto& point : group.EnemySpawnPoints) {
            ASSERT_NE(point.Get(), nullptr);
            // Ahead of the player, inside the play area.
            EXPECT_GT(point->GetTransform().Position().z, stage->m_PlayerTarget->Position().z + 30);
            EXPECT_LT(std::abs(point->GetTransform().Position().x), 50);
        }
    }
    for (const char* name : {"first_lone", "first_five", "basic_and_heavy", "heavy_line", "basic_rush"}) {
        auto wave = std::dynamic_pointer_cast<cWaveData>(engine::LoadDataAsset(std::string("waves/") + name, nullptr));
        ASSERT_NE(wave, nullptr) << name;
        const auto* group = stage->GetSpawnPointGroup(*wave);
        // GetSpawnPointGroup falls back to group 0 when no group hosts the whole wave, so getting
        // a group proves nothing by itself; each kind in the wave has to be asked for.
        for (const auto& entry : wave->WaveEnemies) EXPECT_TRUE(group->CanGroupSpawnEnemy(entry.EnemyType)) << name;
    }
}

// Builds 7 x 4 = 28 names, such as Stage_Sand_Normal_A and Stage_Battlefield_Normal_Variety. A
// scene with another name is not covered until its zone or layout is added here.
std::vector<std::string> StageScenes() {
    std::vector<std::string> names;
    for (const char* zone : {"Sand", "Snow", "Jungle", "Urban", "Airport", "Beach", "Battlefield"})
        for (const char* layout : {"A", "B", "C", "Variety"})
            names.push_back(std::string("Stage_") + zone + "_Normal_" + layout);
    return names;
}

// Each name becomes a test of its own, so a fatal assertion in one scene does not keep the others
// from being checked.
INSTANTIATE_TEST_SUITE_P(EveryZone, StageScenesTest, testing::ValuesIn(StageScenes()));

}  // namespace
