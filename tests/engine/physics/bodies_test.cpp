/*
 * Drives the physics world directly through its ids and checks what bodies, colliders and joints
 * do when they are moved, pushed, switched off or destroyed. Calls change the state at once or
 * leave forces and moves for the next step; a step lasts 0.02 s, and the expected numbers are
 * worked out from that. Most tests share the fixture's world, while the joint test makes a fresh
 * one for each joint type.
 */
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, StaleIdsReachNothingEvenWhenTheSlotIsReused) {
    BodyId old = AddBall({0, 5, 0});
    ColliderId oldCollider = world.CreateCollider(old, Box({1, 1, 1}));
    world.DestroyCollider(oldCollider);
    world.DestroyBody(old);
    BodyId fresh = AddBall({7, 5, 0});
    // Without this the test would prove nothing: the new body has to sit in the old one's slot, so
    // that the ids differ in something other than the slot.
    ASSERT_EQ(fresh.slot, old.slot);
    EXPECT_FALSE(world.IsValid(old));
    EXPECT_FALSE(world.IsValid(oldCollider));
    // Writes through a stale id have to be dropped. If they reached the slot, the new body would
    // leave x = 7 or be destroyed.
    world.SetBodyPose(old, {{100, 100, 100}, Quat(1, 0, 0, 0)});
    world.SetColliderEnabled(oldCollider, false);
    world.DestroyBody(old);
    EXPECT_TRUE(world.IsValid(fresh));
    EXPECT_EQ(world.BodyPose(fresh).position.x, 7);
    // Reading through a stale id gives a zero position, not the pose of the body now in the slot.
    EXPECT_EQ(world.BodyPose(old).position, Vec3(0));
    EXPECT_FALSE(world.IsValid(BodyId{}));
}

TEST_F(BodyTest, DestroyingABodyLeavesItsCollidersWhereTheyStand) {
    BodyId body = world.CreateBody(BodyAt({0, 0, 5}, BodyType::Kinematic));
    // The box sits 1 ahead of a body at z = 5, so its middle is at 6 and its near face at 5.5,
    // where the ray must still meet it once the body is gone.
    ColliderId child = world.CreateCollider(body, Box({1, 1, 1}, {0, 0, 1}));
    world.DestroyBody(body);
    ASSERT_TRUE(world.IsValid(child));
    EXPECT_FALSE(world.ColliderBody(child));
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, &hit));
    EXPECT_EQ(hit.collider, child);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

TEST_F(BodyTest, VelocityWrittenToAKinematicBodyIsIgnored) {
    BodyId body = world.CreateBody(BodyAt({0, 0, 0}, BodyType::Kinematic));
    world.CreateCollider(body, Box({1, 1, 1}));
    world.SetLinearVelocity(body, {10, 0, 0});
    world.AddForce(body, {0, 100, 0}, ForceMode::VelocityChange);
    Run(5);
    EXPECT_EQ(world.BodyPose(body).position, Vec3(0));
    // Switched to dynamic it takes velocities again; back to kinematic it stops.
    world.SetBodyType(body, BodyType::Dynamic);
    world.SetUseGravity(body, false);
    world.SetLinearVelocity(body, {10, 0, 0});
    world.Step();
    EXPECT_NEAR(world.BodyPose(body).position.x, 0.2f, 1e-4f);
    world.SetBodyType(body, BodyType::Kinematic);
    // The switch back has to drop the velocity; had the 10 m/s survived, this step would carry the
    // body on to 0.4.
    world.Step();
    EXPECT_NEAR(world.BodyPose(body).position.x, 0.2f, 1e-4f);
}

TEST_F(BodyTest, AngularSpeedIsCappedAndLinearSpeedIsNot) {
    BodyId body = AddBall({0, 0, 0});
    world.SetUseGravity(body, false);
    world.SetAngularDrag(body, 0);
    world.SetAngularVelocity(body, {0, 100, 0});
    // Read before any step, so the cap of 7 applies when the velocity is written. The torque below
    // turns about another axis and checks that the cap also holds for the total through the steps.
    EXPECT_NEAR(glm::length(world.AngularVelocity(body)), 7, 1e-3f);
    world.AddTorque(body, {0, 0, 500}, ForceMode::Impulse);
    Run(3);
    EXPECT_LE(glm::length(world.AngularVelocity(body)), 7.001f);
    world.SetLinearVelocity(body, {0, 0, 2500});
    Run(10);
    EXPECT_NEAR(world.LinearVelocity(body).z, 2500, 1e-2f);
    // 2500 m/s covers 50 m in a step of 0.02 s, so ten steps make 500 m.
    EXPECT_NEAR(world.BodyPose(body).position.z, 500, 0.1f);
}

TEST_F(BodyTest, AFastBodyStaysFiniteAndDoesNotPassThroughAWall) {
    // The wall fills z from 59.5 to 60.5. At 50 m a step the ball would stand at 50 and then at
    // 100, without ever overlapping the wall at the end of a step, so the path between has to be
    // tested too.
    world.CreateCollider({}, Box({10, 10, 1}, {0, 0, 60}));
    BodyId body = AddBall({0, 0, 0}, 0.2f);
    world.SetUseGravity(body, false);
    world.SetLinearVelocity(body, {0, 0, 2500});
    Run(20);
    Pose pose = world.BodyPose(body);
    ASSERT_TRUE(std::isfinite(pose.position.z) && std::isfinite(pose.rotation.w));
    EXPECT_LT(pose.position.z, 60);
}

TEST_F(BodyTest, DragGravityAndFreezingSwitchAtRunTime) {
    BodyId body = AddBall({0, 10, 0});
    world.SetUseGravity(body, false);
    world.SetDrag(body, 5);
    world.SetLinearVelocity(body, {10, 0, 0});
    world.Step();
    EXPECT_NEAR(world.LinearVelocity(body).x, 10 * (1 - 5 * 0.02f), 1e-4f) << "v *= 1 - drag * dt";
    world.SetDrag(body, 0);
    world.SetUseGravity(body, true);
    world.SetLinearVelocity(body, Vec3(0));
    world.Step();
    // Drag is off and the velocity was zeroed, so one step of gravity is all that remains: -0.196
    // m/s.
    EXPECT_NEAR(world.LinearVelocity(body).y, -9.81f * 0.02f, 1e-4f);
    world.SetFreezeY(body, true);
    float height = world.BodyPose(body).position.y;
    // Gravity is still on and the push upward is strong, yet the height must hold. The free axis
    // shows that the body does move: 3 m/s for ten steps is 0.6 m.
    world.AddForce(body, {0, 50, 3}, ForceMode::VelocityChange);
    Run(10);
    EXPECT_NEAR(world.BodyPose(body).position.y, height, 1e-4f);
    EXPECT_NEAR(world.BodyPose(body).position.z, 0.6f, 1e-4f);
    world.SetFreezeRotation(body, true);
    world.AddTorque(body, {0, 5, 0}, ForceMode::VelocityChange);
    Run(5);
    EXPECT_EQ(world.AngularVelocity(body), Vec3(0));
}

TEST_F(BodyTest, ForceModesScaleByMassAndTimeAsDocumented) {
    // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the
    // step, which gives 0.1, 0.2, 5 and 10 m/s in the order of the table.
    struct Case {
        ForceMode mode;
        float expected;  // m/s after one step, mass 2, amount 10
    } cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
                 {ForceMode::Acceleration, 10 * 0.02f},
                 {ForceMode::Impulse, 10 / 2.0f},
                 {ForceMode::VelocityChange, 10}};
    float lane = 0;
    for (const Case& c : cases) {
        // Bodies of earlier cases stay in the world and fly along x, so each case gets its own
        // lane, 5 further along z.
        BodyDesc desc = BodyAt({0, 0, lane += 5});
        desc.mass = 2;
        desc.useGravity = false;
        BodyId body = world.CreateBody(desc);
        world.CreateCollider(body, Sphere(0.5f));
        world.AddForce(body, {10, 0, 0}, c.mode);
        world.Step();
        EXPECT_NEAR(world.LinearVelocity(body).x, c.expected, 1e-4f) << int(c.mode);
        world.Step();
        EXPECT_NEAR(world.LinearVelocity(body).x, c.expected, 1e-4f) << "forces last one step";
    }
}

TEST_F(BodyTest, PosesTeleportAlsoWhileDisabledAndReactivationDropsVelocity) {
    BodyId body = AddBall({0, 5, 0});
    world.SetLinearVelocity(body, {3, 0, 0});
    world.SetBodyEnabled(body, false);
    world.SetBodyPose(body, {{20, 5, 0}, math::Euler(0, 90, 0)});
    // The new pose can be read back at once, without a step and although the body is disabled.
    EXPECT_EQ(world.BodyPose(body).position, Vec3(20, 5, 0));
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({20, 10, 0}, {0, -1, 0}, 20, kAllLayers, &hit)) << "removed from the world";
    Run(5);
    EXPECT_EQ(world.BodyPose(body).position, Vec3(20, 5, 0));
    world.SetBodyEnabled(body, true);
    // The 3 m/s from before must be forgotten, or the step below would move the body 0.06 m. The
    // ray finds it again before any step has run.
    EXPECT_EQ(world.LinearVelocity(body), Vec3(0));
    EXPECT_TRUE(world.Raycast({20, 10, 0}, {0, -1, 0}, 20, kAllLayers, &hit));
    world.Step();
    EXPECT_NEAR(world.BodyPose(body).position.x, 20, 1e-4f);
}

TEST_F(BodyTest, KinematicBodiesPushDynamicOnes) {
    AddGround();
    BodyId ball = AddBall({0, 0.5f, 0});
    BodyId pusher = world.CreateBody(BodyAt({-2, 0.5f, 0}, BodyType::Kinematic));
    world.CreateCollider(pusher, Box({1, 1, 1}));
    // A move is carried out by the step after it, so the two alternate; the comma keeps both
    // inside the loop. Moving 0.05 m in 0.02 s makes the 2.5 m/s expected below.
    for (int i = 1; i <= 50; ++i)
        world.MoveKinematic(pusher, {{-2 + 0.05f * float(i), 0.5f, 0}, Quat(1, 0, 0, 0)}), world.Step();
    EXPECT_GT(world.BodyPose(ball).position.x, 0.4f);
    EXPECT_NEAR(world.LinearVelocity(pusher).x, 2.5f, 1e-3f) << "its velocity comes from its moves";
}

TEST_F(BodyTest, JointsHoldTwoBodiesTogether) {
    for (JointType type : {JointType::Hinge, JointType::ConeTwist}) {
        PhysicsWorld w;
        BodyDesc heavy = BodyAt({0, 5, 0});
        heavy.useGravity = false;
        // Joints take dynamic bodies only, so a very heavy one without gravity serves as a nearly
        // fixed mount.
        heavy.mass = 1000;
        BodyId upper = w.CreateBody(heavy);
        w.CreateCollider(upper, Box({0.3f, 1, 0.3f}));
        BodyId lower = w.CreateBody(BodyAt({0.5f, 4, 0}));
        w.CreateCollider(lower, Box({0.3f, 1, 0.3f}));
        JointDesc desc;
        desc.type = type;
        desc.a = upper;
        desc.b = lower;
        // Joins the bottom end of the upper box to the top end of the lower. The lower body starts
        // 0.5 to the side, so the joint has to pull the two points together, not merely keep them
        // so.
        desc.anchorInA.position = {0, -0.5f, 0};
        desc.anchorInB.position = {0, 0.5f, 0};
        JointId joint = w.CreateJoint(desc);
        ASSERT_TRUE(joint);
        for (int i = 0; i < 100; ++i) w.Step();
        Pose a = w.BodyPose(upper), b = w.BodyPose(lower);
        Vec3 anchorA = a.position + a.rotation * desc.anchorInA.position;
        Vec3 anchorB = b.position + b.rotation * desc.anchorInB.position;
        EXPECT_LT(glm::length(anchorA - anchorB), 0.05f) << int(type);
        EXPECT_LT(b.position.y, 4.6f) << "hangs below";
        w.DestroyBody(upper);
        EXPECT_FALSE(w.IsValid(joint)) << "joints go with their bodies";
        // Steps on with the lower body alone, which would go wrong if the solver still held the
        // joint to the destroyed one.
        for (int i = 0; i < 5; ++i) w.Step();
    }
    log::Capture capture;
    BodyId kinematic = world.CreateBody(BodyAt({0, 0, 0}, BodyType::Kinematic));
    JointDesc desc;
    desc.a = kinematic;
    desc.b = AddBall({0, 1, 0});
    EXPECT_FALSE(world.CreateJoint(desc));
    EXPECT_TRUE(capture.Contains("two different dynamic bodies"));
}

}  // namespace
}  // namespace engine::testing
