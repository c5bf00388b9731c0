/*
 * Checks how the move system picks its destination and aim, and how it turns them into a speed, a
 * velocity and an eased rotation. The mover stays at the origin, so a destination's coordinates
 * are also its offset from the mover.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/flow/movement/move_system.h"

namespace {

using engine::Vec3;

class MoveSystemTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Object& object = engine::CreateObject("Drone");
        m_Move = &object.AddComponent<cMoveSystem>();
        m_Move->m_Speed = 10;
    }
    engine::World m_World;
    cMoveSystem* m_Move = nullptr;
};

TEST_F(MoveSystemTest, SpeedFadesToNothingNearTheDestination) {
    struct Case {
        float distance, speed;
    };
    // The expected speeds follow 10 * (1 - 5 / distance²): at 10 that is 10 * 0.95 = 9.5. At 2 the
    // factor is 1 - 5 / 4, below zero, so the speed stops at 0 and never reverses; a distance of 0
    // must give 0 too and not divide by zero.
    for (const Case& c : {Case{2, 0}, Case{0, 0}, Case{10, 9.5f}, Case{100, 10 * (1 - 5.0f / 10000)}}) {
        m_Move->SetDestinationPosition({0, 0, c.distance});
        EXPECT_FLOAT_EQ(m_Move->Speed(), c.speed) << c.distance;
    }
}

TEST_F(MoveSystemTest, ALiveTargetWinsOverThePositionUntilItIsDestroyed) {
    engine::Object& target = engine::CreateObject("Target");
    target.GetTransform().SetPosition({5, 5, 5});
    m_Move->SetDestinationPosition({1, 2, 3});
    m_Move->SetAimPosition({0, 0, 9});
    m_Move->SetDestinationTarget(&target.GetTransform());
    m_Move->SetAimTarget(&target.GetTransform());
    EXPECT_EQ(m_Move->Destination(), Vec3(5, 5, 5));
    EXPECT_EQ(m_Move->Aim(), Vec3(5, 5, 5));
    engine::World::Current().DestroyImmediate(target);
    // The positions set before the targets were kept, so losing a target falls back to them.
    EXPECT_EQ(m_Move->Destination(), Vec3(1, 2, 3));
    EXPECT_EQ(m_Move->Aim(), Vec3(0, 0, 9));
}

TEST_F(MoveSystemTest, TargetVelocityIsScaledByTheStep) {
    m_Move->SetDestinationPosition({0, 0, 10});
    m_Move->Steer(0.02f);
    // The velocity holds the movement of one step, 9.5 * 0.02 = 0.19, and not units per second.
    EXPECT_FLOAT_EQ(m_Move->m_Velocity.z, 9.5f * 0.02f);
    m_Move->SetDestinationPosition({0, 0, 0});
    m_Move->Steer(0.02f);
    EXPECT_EQ(m_Move->m_Velocity, Vec3(0, 0, 0));
    EXPECT_EQ(m_Move->AimDirection(), Vec3(0, 0, 0));  // aim on the mover: no way to look
}

TEST_F(MoveSystemTest, TheTurnEasesByRotationSpeedTimesStep) {
    engine::Object& turret = engine::CreateObject("Turret");
    m_Move->m_RotationTransform = &turret.GetTransform();
    m_Move->SetAimPosition({100, 0, 0});  // a quarter turn to the right
    m_Move->m_RotationSpeed = 2;
    m_Move->Steer(0.02f);
    const engine::Quat expected =
        engine::math::Lerp(engine::math::Identity(), engine::math::LookRotation({1, 0, 0}), 0.04f);
    const engine::Quat got = turret.GetTransform().Rotation();
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(got, expected)), 1, 1e-5f);
    EXPECT_GT(turret.GetTransform().Forward().x, 0);
    // After one step the turret has turned only about 3 degrees, so its forward x is near 0.06.
    EXPECT_LT(turret.GetTransform().Forward().x, 0.1f);
}

}  // namespace
