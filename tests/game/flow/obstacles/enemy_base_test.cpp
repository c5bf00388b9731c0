/*
 * Plays the capture of an enemy base floor by floor, from the top one down to the ground.
 * PrepareFloors builds every floor's obstacle set but opens only the top floor, and each
 * UpdateFloors call may then open the next one below. A floor counts as cleared when its
 * structures are destroyed and the number of living enemies passed in is zero. The helicopter loop
 * follows the open floor, and the index ends at -1 once the base is taken.
 */
#include "game/flow/obstacles/enemy_base.h"

#include "engine/content/assets.h"
#include "engine/scene/transform.h"
#include "game/core/game_fixture.h"
#include "game/flow/obstacles/obstacle_generator.h"
#include "game/flow/paths/helicopter_path.h"
#include "game/flow/paths/path_way_point.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/player/combat/hp.h"
#include "game/player/structures/structure.h"
#include "support/content_root.h"

namespace {

using engine::Vec3;

// A base of three floors, 20 apart in height, each forcing the same set,
// and a loop of three waypoints for the helicopter.
class EnemyBaseTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object& root = engine::CreateObject("Stage");
        // Kept inactive until all references are wired, so the components wake with their floors,
        // walls and path in place.
        root.SetActive(false);
        cStage& stage = root.AddComponent<cStage>();
        stage.m_StageData = std::make_shared<cStageData>();
        stage.m_StageData->ForceObstacleSet = true;
        stage.m_StageData->ObstacleSet = engine::TemplateRef("floor_set");
        m_Base = &root.AddComponent<cEnemyBase>();
        for (int i = 0; i < 3; i++) {
            engine::Object& floor = engine::CreateObject("Floor", &root.GetTransform());
            floor.GetTransform().SetPosition({0, 20.0f * float(i), 0});
            engine::Object& wall = engine::CreateObject("Wall", &floor.GetTransform());
            cObstacleGenerator& generator = floor.AddComponent<cObstacleGenerator>();
            generator.m_DestroyableWall = &wall;
            // The list runs from the ground up, so the top floor has the highest index and the
            // base counts down through it.
            m_Base->m_ObstaclesSteps.emplace_back(&generator);
        }
        engine::Object& loop = engine::CreateObject("Loop", &root.GetTransform());
        m_Path = &loop.AddComponent<cHelicopterPath>();
        std::vector<engine::Ref<cPathWayPoint>> points;
        for (const Vec3& at : {Vec3{0, 0, 0}, Vec3{40, 0, 0}, Vec3{40, 0, 40}}) {
            engine::Object& point = engine::CreateObject("Point", &loop.GetTransform());
            // Local positions under the loop, so raising the loop to an open floor lifts its
            // waypoints with it.
            point.GetTransform().SetLocalPosition(at);
            points.emplace_back(&point.AddComponent<cPathWayPoint>());
        }
        m_Path->SetPathPoints(points);
        m_Base->m_HelicopterPath = m_Path;
        root.SetActive(true);
    }
    cObstacleGenerator& Floor(int i) { return *m_Base->m_ObstaclesSteps[size_t(i)]; }
    // Brings down the one bunker of a floor's set.
    void Demolish(int i) {
        ASSERT_EQ(Floor(i).m_Structures.size(), 1u);
        cStructure& bunker = *Floor(i).m_Structures[0];
        // The health goes to zero first, so the bunker is already dead when Destroy runs.
        bunker.m_HP->SetHP(0);
        bunker.Destroy();
    }

    // Must exist before SetUp, since "floor_set" belongs to the test content.
    ScopedContentRoot m_Content{"game_flow"};
    cEnemyBase* m_Base = nullptr;
    cHelicopterPath* m_Path = nullptr;
};

TEST_F(EnemyBaseTest, FloorsOpenFromTheTopAndWaitForTheLastEnemy) {
    m_Base->PrepareFloors();
    EXPECT_EQ(m_Base->m_CurrentFloorIndex, 2);
    EXPECT_FLOAT_EQ(m_Base->Progress(), 0);
    for (int i = 0; i < 3; i++) {
        ASSERT_NE(Floor(i).Obstacle(), nullptr);
        // Only the open floor shows its obstacle; its destroyable wall is the reverse, gone there
        // and still standing on the closed floors.
        EXPECT_EQ(Floor(i).Obstacle()->ActiveSelf(), i == 2) << i;
        EXPECT_EQ(Floor(i).m_DestroyableWall->ActiveSelf(), i != 2) << i;
        // Sunk below its floor.
        EXPECT_FLOAT_EQ(Floor(i).Obstacle()->GetTransform().Position().y, 20.0f * float(i) - 10);
    }
    // The first floor opened sets the loop's waypoint to the floor's own index.
    EXPECT_EQ(m_Path->m_PathIndex, 2);
    // The top floor lies at height 40 and the loop flies 30 above the open floor.
    EXPECT_FLOAT_EQ(m_Path->GetTransform().Position().y, 40 + 30);

    m_Base->UpdateFloors(0);  // the bunker still stands
    EXPECT_EQ(m_Base->m_CurrentFloorIndex, 2);
    Demolish(2);
    EXPECT_TRUE(Floor(2).IsObstacleDestroyed());
    // Both conditions are tested alone: first no enemies but a standing bunker, then a fallen
    // bunker with one enemy left. Neither may open the next floor.
    m_Base->UpdateFloors(1);  // down, but an enemy is still up
    EXPECT_EQ(m_Base->m_CurrentFloorIndex, 2);
    const std::vector<float> progress{1.0f / 3, 2.0f / 3, 1};
    for (int step = 0; step < 3; step++) {
        // Each call moves down just one floor: 2 to 1, 1 to 0, then 0 to -1, with progress 1/3,
        // 2/3 and 1.
        m_Base->UpdateFloors(0);
        EXPECT_FLOAT_EQ(m_Base->Progress(), progress[size_t(step)]);
        // After the third step the index is -1 and there is no floor left to demolish.
        if (m_Base->m_CurrentFloorIndex >= 0) Demolish(m_Base->m_CurrentFloorIndex);
    }
    EXPECT_EQ(m_Base->m_CurrentFloorIndex, -1);
    // Taking the base does not hide the last floor's obstacle again.
    EXPECT_TRUE(Floor(0).Obstacle()->ActiveSelf());
    m_Base->UpdateFloors(0);  // nothing more once the base is taken
    EXPECT_EQ(m_Base->m_CurrentFloorIndex, -1);
}

}  // namespace
