#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/flow/paths/helicopter_path.h"
#include "game/flow/paths/path_circle_generator.h"
#include "game/flow/paths/path_way_point.h"

namespace {

using engine::Vec3;

// A square loop of side 20 at height 0, flown counter-clockwise seen from
// above: (0,0,0) -> (20,0,0) -> (20,0,20) -> (0,0,20). Each waypoint faces
// back along the loop, as the movers expect.
class PathTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Object& object = engine::CreateObject("Path");
        m_Path = &object.AddComponent<cHelicopterPath>();
        const Vec3 corners[] = {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}};
        std::vector<engine::Ref<cPathWayPoint>> points;
        for (int i = 0; i < 4; i++) {
            engine::Object& point = engine::CreateObject("Point", &object.GetTransform());
            const Vec3 next = corners[(i + 1) % 4];
            point.GetTransform().SetPosition(corners[i]);
            point.GetTransform().SetForward(corners[i] - next);
            points.emplace_back(&point.AddComponent<cPathWayPoint>());
        }
        m_Path->SetPathPoints(points);
    }
    engine::World m_World;
    cHelicopterPath* m_Path = nullptr;
};

TEST_F(PathTest, ClosestIndexIsTheNearestWaypointAhead) {
    struct Case {
        Vec3 point;
        int index;
    };
    const Case cases[] = {
        {{21, 0, 19}, 2},  // just short of waypoint 2, nearer than waypoint 0
        {{19, 0, -1}, 1},  // just short of waypoint 1
        {{1, 0, -1}, 0},   // beside waypoint 0, every nearer one behind
        {{0, 0, 21}, 3},   // beyond waypoint 3, which still lies ahead toward 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Path->GetClosestPointIndexToPoint(c.point), c.index) << c.point.x << "," << c.point.z;
}

TEST_F(PathTest, IndexClampsWhenSetAndWrapsWhenRead) {
    m_Path->SetIndexTo(-3);
    EXPECT_EQ(m_Path->m_PathIndex, 0);
    m_Path->SetIndexTo(99);
    EXPECT_EQ(m_Path->m_PathIndex, 3);
    m_Path->m_PathIndex = 7;
    EXPECT_EQ(m_Path->GetPathPoint(), m_Path->PathPoints()[3].Get());
}

TEST_F(PathTest, WaypointIsReachedInsideFourUnits) {
    m_Path->CheckPathReached({0, 0, 3.9f});
    EXPECT_EQ(m_Path->m_PathIndex, 1);
    m_Path->CheckPathReached({0, 0, 4.0f});
    EXPECT_EQ(m_Path->m_PathIndex, 1);
}

TEST_F(PathTest, FarFromTheWaypointTheDirectionPointsAtIt) {
    // Index 0 blends with the last waypoint; at a segment's length or more
    // from waypoint 0 the loop's tangent has no weight.
    const Vec3 from{-25, 0, 30};
    const Vec3 direction = m_Path->CurrentPathDirection(from);
    const Vec3 expected = engine::math::Normalized(Vec3{0, 0, 0} - from);
    EXPECT_NEAR(direction.x, expected.x, 1e-5f);
    EXPECT_NEAR(direction.z, expected.z, 1e-5f);
    EXPECT_FLOAT_EQ(m_Path->directionHandle, 0);
    EXPECT_EQ(m_Path->m_PathIndex, 0);
}

TEST_F(PathTest, NearTheWaypointTheDirectionFollowsTheLoop) {
    // Half a segment short of waypoint 1 coming from 0: t = 0.25, so the
    // loop's tangent weighs 0.75.
    m_Path->SetIndexTo(1);
    const Vec3 direction = m_Path->CurrentPathDirection({10, 0, 0});
    EXPECT_FLOAT_EQ(m_Path->directionHandle, 0.75f);
    EXPECT_GT(direction.x, 0);
    EXPECT_GT(direction.z, 0);  // already turning toward waypoint 2
    EXPECT_EQ(m_Path->m_PathIndex, 1);
}

TEST_F(PathTest, PassingAWaypointMovesOnAndKeepsTheLastWeight) {
    m_Path->SetIndexTo(1);
    m_Path->CurrentPathDirection({10, 0, 0});
    const float before = m_Path->directionHandle;
    // Beyond waypoint 1 along the loop's way: it is behind the mover.
    const Vec3 direction = m_Path->CurrentPathDirection({22, 0, 6});
    EXPECT_EQ(m_Path->m_PathIndex, 2);
    EXPECT_FLOAT_EQ(m_Path->directionHandle, before);
    EXPECT_TRUE(std::isfinite(direction.x) && std::isfinite(direction.z));
}

TEST_F(PathTest, TwoWaypointsInOnePlaceGiveNoNaN) {
    // Authoring slip: waypoint 3 dropped onto waypoint 0.
    m_Path->PathPoints()[3]->GetTransform().SetPosition({0, 0, 0});
    m_Path->SetIndexTo(0);
    const Vec3 direction = m_Path->CurrentPathDirection({-5, 0, -5});
    EXPECT_TRUE(std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z));
    EXPECT_GE(m_Path->GetClosestPointIndexToPoint({0, 0, 0}), 0);
}

TEST(HelicopterPathFallback, AnEmptyLoopGetsTwoHighWaypointsAndOneWarning) {
    engine::World world;
    engine::log::Capture log;
    cHelicopterPath& path = engine::CreateObject("Path").AddComponent<cHelicopterPath>();
    cPathWayPoint* point = path.GetPathPoint();
    path.GetPathPoint();
    ASSERT_NE(point, nullptr);
    ASSERT_EQ(path.PathPoints().size(), 2u);
    for (const auto& made : path.PathPoints()) {
        const Vec3 at = made->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.y, 60);
        EXPECT_LE(std::abs(at.x), 150);
        EXPECT_LE(std::abs(at.z), 150);
        EXPECT_EQ(made->GetObject().Name(), "Generated Path Point");
    }
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains("No Way point defined in Helicopter path"));
}

TEST(PathCircle, WaypointsFaceBackAlongTheLoop) {
    engine::World world;
    engine::Object& root = engine::CreateObject("Generator");
    cPath& path = root.AddComponent<cPath>();
    cPathCircleGenerator& generator = root.AddComponent<cPathCircleGenerator>();
    generator.m_Path = &path;
    generator.m_Resolution = 6;
    generator.m_Radius = 40;
    generator.GenerateShape();
    ASSERT_EQ(path.PathPoints().size(), 6u);
    for (int i = 0; i < 6; i++) {
        const engine::Transform& here = path.PathPoints()[size_t(i)]->GetTransform();
        const engine::Transform& next = path.PathPoints()[size_t((i + 1) % 6)]->GetTransform();
        EXPECT_NEAR(engine::math::Magnitude(here.Position()), 40, 1e-3f);
        // The forward axis points away from the next waypoint.
        EXPECT_LT(glm::dot(here.Forward(), next.Position() - here.Position()), 0) << i;
        EXPECT_EQ(here.GetObject().Name(), "path_" + std::to_string(i));
    }
}

}  // namespace
