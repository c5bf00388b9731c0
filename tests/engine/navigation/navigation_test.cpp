#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation/grid_graph.h"
#include "engine/navigation/navigation_grid.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Every point along the path, sampled finely, lies on a walkable node.
void ExpectPathAvoidsBlocked(const GridGraph& graph, const std::vector<Vec3>& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        for (int s = 0; s <= 20; ++s) {
            Vec3 point = math::Lerp(path[i - 1], path[i], float(s) / 20);
            int index = graph.IndexAt(point);
            if (index < 0) continue;
            EXPECT_TRUE(graph.Node(index).walkable) << point.x << ", " << point.z;
        }
    }
}

// A 10 x 10 grid of 1 m nodes from (0, 0) to (10, 10), with a wall at x = 5
// from z = 0 up to z = 7.
GridGraph WalledGrid(bool closeTheGap = false) {
    GridGraph graph;
    graph.Resize({5, 0, 5}, 10, 10, 1);
    graph.Scan([closeTheGap](GridNode& node) {
        bool wall = node.position.x > 5 && node.position.x < 6 && (closeTheGap || node.position.z < 7);
        return !wall;
    });
    return graph;
}

TEST(GridGraphTest, PathGoesAroundBlockedNodes) {
    GridGraph graph = WalledGrid();
    std::vector<Vec3> path;
    ASSERT_TRUE(graph.FindPath({2.5f, 0, 1.5f}, {8.5f, 0, 1.5f}, path));
    EXPECT_EQ(path.front(), Vec3(2.5f, 0, 1.5f));
    EXPECT_EQ(path.back(), Vec3(8.5f, 0, 1.5f));
    ExpectPathAvoidsBlocked(graph, path);
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += math::Distance(path[i - 1], path[i]);
    EXPECT_GT(length, 12);  // up past the wall's end and back down
    EXPECT_LT(length, 16);

    // A wall across the whole grid: the path ends as near as it can get.
    GridGraph closed = WalledGrid(true);
    EXPECT_FALSE(closed.FindPath({2.5f, 0, 1.5f}, {8.5f, 0, 1.5f}, path));
    ASSERT_FALSE(path.empty());
    EXPECT_NEAR(path.back().x, 4.5f, 1e-4f);
    ExpectPathAvoidsBlocked(closed, path);
}

class NavigationTest : public testing::Test {
protected:
    Object& Box(const Vec3& position, const Vec3& size) {
        Object& box = CreateObject("box");
        box.GetTransform().SetPosition(position);
        box.AddComponent<BoxCollider>().SetSize(size);
        return box;
    }

    NavigationGrid& Grid() {
        Object& object = CreateObject("grid");
        auto& grid = object.AddComponent<NavigationGrid>();
        grid.SetArea({5, 0, 5}, 10, 10);
        return grid;
    }

    World m_World;
};

TEST_F(NavigationTest, ScanSeesCollidersAsTheyStandInTheSameFrame) {
    NavigationGrid& grid = Grid();
    Object& wall = Box({5.5f, 1, 20}, {1, 2, 7});  // far away at first
    m_World.Frame(0.016f);
    EXPECT_TRUE(grid.Graph().NodeAt({5.5f, 0, 3.5f})->walkable);

    wall.GetTransform().SetPosition({5.5f, 1, 3.5f});  // moved, then scanned, before any physics step
    grid.Scan();
    EXPECT_FALSE(grid.Graph().NodeAt({5.5f, 0, 3.5f})->walkable);
    EXPECT_FALSE(grid.Graph().NodeAt({5.5f, 0, 0.5f})->walkable);
    EXPECT_TRUE(grid.Graph().NodeAt({5.5f, 0, 7.5f})->walkable);
    EXPECT_TRUE(grid.Graph().NodeAt({4.5f, 0, 3.5f})->walkable);

    std::vector<Vec3> path;
    ASSERT_TRUE(grid.FindPath({2.5f, 0, 1.5f}, {8.5f, 0, 1.5f}, path));
    ExpectPathAvoidsBlocked(grid.Graph(), path);
}

TEST_F(NavigationTest, GroundLiftsNodesAndMissingGroundBlocks) {
    Object& floor = Box({2.5f, -0.5f, 5}, {5, 1, 10});  // top at y = 0, under x 0..5 only
    floor.SetLayer(3);
    NavigationGrid& grid = Grid();
    grid.SetGroundMask(LayerBit(3));
    grid.Scan();
    EXPECT_TRUE(grid.Graph().NodeAt({1.5f, 0, 1.5f})->walkable);
    EXPECT_NEAR(grid.Graph().NodeAt({1.5f, 0, 1.5f})->position.y, 0, 1e-3f);
    EXPECT_FALSE(grid.Graph().NodeAt({7.5f, 0, 1.5f})->walkable);
}

TEST_F(NavigationTest, AgentTakesANewSpeedEveryFrameAndStopsOnTheGoal) {
    Grid();
    Box({5.5f, 1, 3.5f}, {1, 2, 7});
    Object& walker = CreateObject("walker");
    walker.GetTransform().SetPosition({2.5f, 0, 1.5f});
    auto& agent = walker.AddComponent<PathAgent>();
    m_World.Frame(0.016f);  // the grid scans on start

    Vec3 goal{8.3f, 0, 1.2f};
    agent.SetDestination(goal);
    agent.SetSpeed(0);
    agent.SearchPath();
    ASSERT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.PathIsPartial());
    m_World.Frame(0.1f);
    EXPECT_EQ(walker.GetTransform().Position(), Vec3(2.5f, 0, 1.5f));  // speed 0 stands still

    // Accelerating hard, as the player does between stages, then very fast.
    float speed = 0;
    for (int frame = 0; frame < 200 && !agent.ReachedDestination(); ++frame) {
        speed = std::min(speed + 40 * 0.05f, frame < 20 ? 6.0f : 400.0f);
        agent.SetSpeed(speed);
        m_World.Frame(0.05f);
        const Vec3& at = walker.GetTransform().Position();
        int index = NavigationGrid::Main()->Graph().IndexAt(at);
        ASSERT_TRUE(NavigationGrid::Main()->Graph().Node(index).walkable) << at.x << ", " << at.z;
    }
    EXPECT_TRUE(agent.ReachedDestination());
    EXPECT_LE(math::Distance(walker.GetTransform().Position(), goal), PathAgent::kStoppingDistance);
    EXPECT_TRUE(agent.ReachedEndOfPath());
    m_World.Frame(0.05f);  // and stays there
    EXPECT_LE(math::Distance(walker.GetTransform().Position(), goal), PathAgent::kStoppingDistance);
}

}  // namespace
}  // namespace engine
