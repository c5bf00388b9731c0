/*
 * Steps a scrolling road by hand and checks its three jobs: chaining the pieces, easing the speed,
 * and moving a piece left far behind to the far end. Scroll takes the time step, the z that
 * distances are measured from, and whether the player is dead, so no player object is needed.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/flow/terrain/scrolling_terrain.h"

namespace {

class ScrollingTerrainTest : public testing::Test {
protected:
    // Four pieces of 100 chained from z = 0 toward -z.
    cScrollingTerrain& Make() {
        engine::Object& root = engine::CreateObject("Road");
        // The root stays inactive until the list is full, so the component does not become active
        // with only some of its pieces.
        root.SetActive(false);
        cScrollingTerrain& terrain = root.AddComponent<cScrollingTerrain>();
        for (int i = 0; i < 4; i++)
            terrain._TerrainObjects.emplace_back(engine::CreateObject("Piece", &root.GetTransform()).GetTransform());
        root.SetActive(true);
        return terrain;
    }
    float Z(cScrollingTerrain& terrain, size_t i) { return terrain._TerrainObjects[i]->Position().z; }
    engine::World m_World;
};

TEST_F(ScrollingTerrainTest, PiecesChainBehindTheFirst) {
    cScrollingTerrain& terrain = Make();
    for (size_t i = 0; i < 4; i++) EXPECT_FLOAT_EQ(Z(terrain, i), -100.0f * float(i));
}

TEST_F(ScrollingTerrainTest, SpeedEasesTowardFortyOnlyOnceStarted) {
    cScrollingTerrain& terrain = Make();
    terrain.Scroll(0.02f, 0, false);
    EXPECT_FLOAT_EQ(terrain.scrollSpeed, 0);
    terrain.StartScrolling();
    terrain.Scroll(0.02f, 0, false);
    // The first step closes 0.02 of the gap to 40, and 0.02 x 40 is 0.8.
    EXPECT_FLOAT_EQ(terrain.scrollSpeed, 0.8f);
    for (int i = 0; i < 2000; i++) terrain.Scroll(0.02f, 0, false);
    EXPECT_NEAR(terrain.scrollSpeed, 40, 1e-3f);
    const float before = terrain.scrollSpeed;
    terrain.Scroll(0.02f, 0, true);  // dead: the road stands still
    EXPECT_FLOAT_EQ(terrain.scrollSpeed, before);
}

TEST_F(ScrollingTerrainTest, APieceFarBehindMovesToTheEndOneAStep) {
    cScrollingTerrain& terrain = Make();
    engine::Transform* first = terrain._TerrainObjects[0].Get();
    terrain.Scroll(0.02f, -300, false);  // exactly 300 away: kept
    EXPECT_EQ(terrain._TerrainObjects[0].Get(), first);
    terrain.Scroll(0.02f, -301, false);
    EXPECT_EQ(terrain._TerrainObjects[3].Get(), first);
    // The last piece stood at -300, so the moved one is chained 100 beyond it. The road was never
    // started, so the speed is 0 and adds nothing.
    EXPECT_FLOAT_EQ(first->Position().z, -400);
    terrain.Scroll(0.02f, -1000, false);  // two far behind, but one a step
    EXPECT_FLOAT_EQ(Z(terrain, 3), -500);
    // The front is now the piece at -200: only the one at -100 left it, going to -500.
    EXPECT_FLOAT_EQ(Z(terrain, 0), -200);
}

TEST_F(ScrollingTerrainTest, TheEndCapRidesWithTheRoadFromTheFirstStep) {
    cScrollingTerrain& terrain = Make();
    engine::Object& cap = engine::CreateObject("EndCap");
    cap.GetTransform().SetPosition({0, 0, -250});
    terrain.AddExtraVisuals({cap.GetTransform()});
    terrain.scrollSpeed = 10;
    terrain.StartScrolling();
    terrain.Scroll(0.02f, 0, false);
    // The step moves by the speed it began with, 10 x 0.02 = 0.2; easing first would make it 10.6
    // x 0.02 = 0.212.
    EXPECT_FLOAT_EQ(cap.GetTransform().Position().z, -250 + 0.2f);
    EXPECT_FLOAT_EQ(Z(terrain, 1), -100 + 0.2f);
}

}  // namespace
