/*
 * Exercises two flight behaviours on bare transforms, without a helicopter or a player component,
 * so their answers depend on where the two transforms stand and on the world's clock. GetPosition
 * is the step that moves a behaviour on: it picks the point and settles whether a shot may follow,
 * so the tests call it first and read the other answers afterwards. Run moves the clock between
 * such steps.
 */
#include "game/enemies/air/hover_behaviours.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/flow/paths/helicopter_path.h"
#include "game/flow/paths/path_way_point.h"

namespace {

class HoverTest : public testing::Test {
protected:
    void SetUp() override {
        Core::ClearSlots();
        m_Self = &engine::CreateObject("Self").GetTransform();
        m_User = &engine::CreateObject("Player").GetTransform();
        m_User->SetPosition({0, 3, 8});
    }
    void TearDown() override { Core::ClearSlots(); }
    void Run(float seconds) {
        // The small allowance absorbs rounding in the summed steps, so that 0.5 s is meant as 25
        // frames, not 26.
        for (float t = 0; t < seconds - 1e-6f; t += 0.02f) m_World.Frame(0.02f);
    }

    engine::World m_World;
    engine::Transform* m_Self = nullptr;
    engine::Transform* m_User = nullptr;
};

TEST_F(HoverTest, OneShotIsAllowedPerInterval) {
    Run(1.5f);  // game time already past the interval: the first step may shoot
    cHoveringFireFromFront hover(m_Self, m_User, 90, 1, 0, cHoveringFireFromFront::kNoFloor);
    hover.GetPosition();
    EXPECT_TRUE(hover.IsShootingAllowed());
    EXPECT_TRUE(hover.IsShootingAllowed());  // asking again changes nothing
    // No time has passed, yet this second step withdraws the permission: it belongs to the step
    // that granted it.
    hover.GetPosition();
    EXPECT_FALSE(hover.IsShootingAllowed());
    Run(0.5f);
    hover.GetPosition();
    EXPECT_FALSE(hover.IsShootingAllowed());
    // 0.5 + 0.6 = 1.1 s since the shot, past the interval of 1 s; 0.5 alone was not.
    Run(0.6f);
    hover.GetPosition();
    EXPECT_TRUE(hover.IsShootingAllowed());
}

TEST_F(HoverTest, TheHoverPointHoldsAheadOfThePlayerWhileItsHeightJitters) {
    m_User->SetRotation(engine::math::Euler(0, 90, 0));  // the player faces +x
    cHoveringFireFromFront floored(m_Self, m_User, 30, 5, 0, 15);
    cHoveringFireFromFront free(m_Self, m_User, 30, 5, 0, cHoveringFireFromFront::kNoFloor);
    EXPECT_EQ(floored.offset, engine::Vec3(0));  // on the player until the first choice
    Run(8.1f);                                   // past any first interval of 7 to 8 s
    const engine::Vec3 first = floored.GetPosition();
    EXPECT_GE(first.x, 30);  // 30 to 60 ahead, in the player's frame
    EXPECT_LE(first.x, 60);
    EXPECT_LE(std::abs(first.z - 8), 10);
    // The clock stands still here, so x and z must repeat exactly, while the free height may lie
    // anywhere from -9 to -3.
    for (int i = 0; i < 20; ++i) {
        engine::Vec3 p = floored.GetPosition();
        EXPECT_FLOAT_EQ(p.x, first.x);
        EXPECT_FLOAT_EQ(p.z, first.z);
        EXPECT_FLOAT_EQ(p.y, 15);  // the floor holds; 3 - [6, 12] would be below it
        float y = free.GetPosition().y;
        EXPECT_GE(y, 3 - 12.0f);
        EXPECT_LE(y, 3 - 6.0f);
    }
}

TEST_F(HoverTest, FollowingAPathFliesItsWaypointsInTurnAndAlwaysShoots) {
    engine::Object& loop = engine::CreateObject("Loop");
    auto& path = loop.AddComponent<cHelicopterPath>();
    std::vector<engine::Ref<cPathWayPoint>> points;
    for (float x : {0.0f, 10.0f}) {
        auto& point = engine::CreateObject("Point", &loop.GetTransform()).AddComponent<cPathWayPoint>();
        point.GetTransform().SetPosition({x, 20, 50});
        points.emplace_back(point);
    }
    path.SetPathPoints(points);
    // Two units short of the first waypoint, close enough for a single GetPosition to return that
    // point and then move on to the second.
    m_Self->SetPosition({0, 20, 48});
    cHoveringFollowPath follow(m_Self, m_User, &path);
    EXPECT_TRUE(follow.IsShootingAllowed());
    EXPECT_EQ(follow.GetPosition(), engine::Vec3(0, 20, 50));  // within reach: the next one is current
    EXPECT_EQ(follow.GetPositionToAim(), engine::Vec3(10, 20, 50));
    EXPECT_EQ(follow.GetPositionToShoot(), engine::Vec3(10, 20, 50));
}

}  // namespace
