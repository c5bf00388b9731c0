/*
 * Checks how the positioner turns a camera into a view rectangle, and where it then puts the enemy
 * spawn points. One test compares the rectangle at a given distance with hand-worked trigonometry;
 * the other hands such a rectangle to the placement and reads the points' world positions back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/flow/playarea/relative_positioner.h"
#include "game/flow/waves/enemy_spawn_point.h"

namespace {

using engine::Vec3;

class PlayAreaTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Object& root = engine::CreateObject("Spawns");
        for (const char* name : {"A", "B", "C"})
            engine::CreateObject(name, &root.GetTransform()).AddComponent<cEnemySpawnPoint>();
        // The three children exist before the positioner is added, and no test lists them by hand,
        // yet m_SpawnPoints is expected to hold all three.
        m_Positioner = &root.AddComponent<RelativePositioner>();
    }
    engine::World m_World;
    RelativePositioner* m_Positioner = nullptr;
};

TEST_F(PlayAreaTest, ViewRectangleFollowsFieldOfViewAspectAndOffset) {
    const engine::Quat ahead = engine::math::Identity();
    CameraClipPoints rect = m_Positioner->GetClipPoints({0, 0, 0}, ahead, 60, 2, 200);
    const float halfHeight = std::tan(30 * engine::math::kDegToRad) * 200;  // about 115.47
    EXPECT_NEAR(rect.Size().y, 2 * halfHeight, 1e-2f);
    EXPECT_NEAR(rect.Size().x, 4 * halfHeight, 1e-2f);  // about 2 x 230.94
    EXPECT_NEAR(rect.UpperLeft.x, -2 * halfHeight, 1e-2f);
    EXPECT_NEAR(rect.UpperLeft.y, halfHeight, 1e-2f);
    EXPECT_FLOAT_EQ(rect.TopEdgeCenter().z, 200);
    EXPECT_NEAR(rect.BotEdgeCenter().y, -halfHeight, 1e-2f);

    m_Positioner->m_ScreenPositionOffset = 0.5f;
    rect = m_Positioner->GetClipPoints({0, 0, 0}, ahead, 60, 2, 200);
    // An offset of 0.5 halves the angle, not the height: 2 x tan 15 x 200 is about 107.18, while
    // half of the earlier 230.94 would be 115.47.
    EXPECT_NEAR(rect.Size().y, 2 * std::tan(15 * engine::math::kDegToRad) * 200, 1e-2f);
}

TEST_F(PlayAreaTest, SpawnPointsGoToTheEdgeThePlayerFaces) {
    ASSERT_EQ(m_Positioner->m_SpawnPoints.size(), 3u);
    m_Positioner->m_VerticalPositionRange = {10, 10};
    const CameraClipPoints rect = m_Positioner->GetClipPoints({0, 0, 0}, engine::math::Identity(), 60, 1, 100);
    struct Case {
        Vec3 playerRight;
        float edgeX;
    };
    // With an aspect of 1 the half width equals the half height, about 57.74, so the edges lie at
    // x -57.74 and 57.74.
    const float half = std::tan(30 * engine::math::kDegToRad) * 100;
    // Right axis along the camera's forward: the left edge; against it or
    // square to it (a = 0): the right edge.
    for (const Case& c : {Case{{0, 0, 1}, -half}, Case{{0, 0, -1}, half}, Case{{1, 0, 0}, half}}) {
        m_Positioner->PlaceSpawnPoints(rect, {0, 0, 1}, c.playerRight);
        for (const auto& point : m_Positioner->m_SpawnPoints) {
            const Vec3 at = point->GetTransform().Position();
            EXPECT_NEAR(at.x, c.edgeX, 1e-3f);
            EXPECT_FLOAT_EQ(at.y, 10);  // exactly the range's one height above the anchor
            EXPECT_FLOAT_EQ(at.z, 100);
        }
    }
}

}  // namespace
