/*
 * Checks the two lists a step leaves behind: contacts for touches that began in it, and triggers
 * for things that entered or left a volume. Staying in touch or inside is not reported again, so
 * the tests read the lists right after the step that matters. Taking something out of the world or
 * changing its layer ends a pair silently, and putting it back begins the pair afresh.
 */
#include <algorithm>

#include "engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class NoticeTest : public PhysicsTest {
protected:
    int Enters(ColliderId trigger, ColliderId other) { return Count(trigger, other, true); }
    int Exits(ColliderId trigger, ColliderId other) { return Count(trigger, other, false); }

    // Looks through the notices of the latest step for this exact pair and direction. It returns a
    // count and not a yes or no, so a notice sent twice fails a test that expects 1.
    int Count(ColliderId trigger, ColliderId other, bool enter) {
        const auto& list = world.Triggers();
        return int(std::count_if(list.begin(), list.end(), [&](const TriggerNotice& n) {
            return n.enter == enter && n.trigger.collider == trigger && n.other.collider == other;
        }));
    }

    // Lets a ball come to rest on the ground, until the solver puts it to sleep.
    BodyId RestingBall(const Vec3& position, ColliderId* collider) {
        BodyId ball = AddBall(position, 0.5f, 0, collider);
        // Gives up after 400 steps, 8 s, so a ball that stays awake fails the expectation below
        // instead of hanging the test.
        for (int i = 0; i < 400 && !world.IsSleeping(ball); ++i) world.Step();
        EXPECT_TRUE(world.IsSleeping(ball));
        return ball;
    }
};

TEST_F(NoticeTest, LandingGivesAPositiveDotOfNormalAndRelativeVelocity) {
    ColliderId ground = AddGround(11);
    BodyId ball = AddBall({0, 3, 0});
    std::vector<ContactNotice> landed;
    for (int i = 0; i < 100 && landed.empty(); ++i) {
        world.Step();
        // Copied, because the world's own list changes with later steps, and the notice is still
        // needed after them.
        landed = world.Contacts();
    }
    ASSERT_EQ(landed.size(), 1u);
    const ContactNotice& n = landed[0];
    // Either side of the notice may be the ground, so both orders are accepted.
    EXPECT_TRUE((n.a.collider == ground && n.b.body == ball) || (n.b.collider == ground && n.a.body == ball));
    EXPECT_GT(glm::dot(n.normal, n.relativeVelocity), 5.0f) << "about the speed of a 3 m fall";
    ContactNotice other = n.Flipped();
    // Flipping has to turn both the normal and the velocity: two changes of sign cancel and the
    // dot product stays positive, whereas turning just one would make it negative.
    EXPECT_GT(glm::dot(other.normal, other.relativeVelocity), 5.0f);
    Run(20);
    EXPECT_TRUE(world.Contacts().empty()) << "resting is no new touch";
}

TEST_F(NoticeTest, ABodyPutBackInTheWorldTouchesAfresh) {
    AddGround();
    BodyId ball = AddBall({0, 0.5f, 0});
    Run(3);
    ASSERT_EQ(world.Contacts().size(), 0u) << "the first touch is behind us";
    // Off and on again with no step between: the world still has to forget the old touch, or the
    // next step would take it for a continued one.
    world.SetBodyEnabled(ball, false);
    world.SetBodyEnabled(ball, true);
    world.Step();
    EXPECT_EQ(world.Contacts().size(), 1u);
}

TEST_F(NoticeTest, TriggerArmedOverRestingThingsNoticesEachOfThem) {
    AddGround();
    ColliderId ballCollider;
    RestingBall({0, 0.5f, 0}, &ballCollider);
    BodyId platform = world.CreateBody(BodyAt({1, 0.5f, 0}, BodyType::Kinematic));
    ColliderId platformCollider = world.CreateCollider(platform, Box({0.5f, 0.5f, 0.5f}));
    ColliderId post = world.CreateCollider({}, Box({0.2f, 2, 0.2f}, {-1, 1, 0}));

    ColliderDesc volume = Trigger(Box({4, 2, 2}, {0, 0.5f, 0}));
    // Created disabled although it already spans x from -2 to 2, over the ball at 0, the platform
    // at 1 and the post at -1. Enabling it later is then the sole change, with nothing moving or
    // waking up to cause the enters.
    volume.enabled = false;
    ColliderId trigger = world.CreateCollider({}, volume);
    world.Step();
    EXPECT_TRUE(world.Triggers().empty());

    world.SetColliderEnabled(trigger, true);
    world.Step();
    EXPECT_EQ(Enters(trigger, ballCollider), 1) << "sleeping dynamic body";
    EXPECT_EQ(Enters(trigger, platformCollider), 1) << "kinematic body";
    EXPECT_EQ(Enters(trigger, post), 1) << "static collider";
    world.Step();
    EXPECT_TRUE(world.Triggers().empty()) << "staying inside is no news";

    // Pooled reuse: off without an exit, on again with a fresh enter.
    world.SetColliderEnabled(trigger, false);
    world.Step();
    EXPECT_TRUE(world.Triggers().empty());
    world.SetColliderEnabled(trigger, true);
    world.Step();
    EXPECT_EQ(Enters(trigger, ballCollider), 1);
    EXPECT_EQ(Enters(trigger, post), 1);
}

TEST_F(NoticeTest, GrowingATriggerFromZeroScaleArmsIt) {
    ColliderId post = world.CreateCollider({}, Box({0.2f, 2, 0.2f}, {1, 1, 0}));
    ColliderDesc volume = Trigger(Sphere(1, {0, 1, 0}));
    volume.scale = Vec3(0);
    ColliderId trigger = world.CreateCollider({}, volume);
    world.Step();
    EXPECT_TRUE(world.Triggers().empty());
    world.SetColliderScale(trigger, Vec3(0.5f));
    world.Step();
    // The post's near face is at x = 0.9. A unit sphere scaled by 0.5 reaches 0.5 and misses it,
    // scaled by 2 it reaches well past.
    EXPECT_EQ(Enters(trigger, post), 0) << "still too small to reach";
    world.SetColliderScale(trigger, Vec3(2));
    world.Step();
    EXPECT_EQ(Enters(trigger, post), 1);
}

TEST_F(NoticeTest, LeavingATriggerSendsAnExitButDisablingOrChangingLayerDoesNot) {
    ColliderId trigger = world.CreateCollider({}, Trigger(Box({2, 2, 2}, Vec3(0), 19)));
    BodyId mover = world.CreateBody(BodyAt({0, 0, 0}, BodyType::Kinematic));
    ColliderId moverCollider = world.CreateCollider(mover, Sphere(0.5f, Vec3(0), 10));
    world.Step();
    ASSERT_EQ(Enters(trigger, moverCollider), 1);
    // Five metres away is clear of the box, which reaches 1, and the sphere, which reaches 0.5, so
    // this is a real departure and owes an exit.
    world.MoveKinematic(mover, {{5, 0, 0}, Quat(1, 0, 0, 0)});
    world.Step();
    EXPECT_EQ(Exits(trigger, moverCollider), 1);

    world.MoveKinematic(mover, {{0, 0, 0}, Quat(1, 0, 0, 0)});
    world.Step();
    ASSERT_EQ(Enters(trigger, moverCollider), 1);
    // Layer 11 has to be cut off from the trigger's layer 19 first, since the change of layer is
    // what then parts the pair. The mover itself stays inside the volume.
    world.SetLayersCollide(19, 11, false);
    world.SetColliderLayer(moverCollider, 11);
    world.Step();
    EXPECT_TRUE(world.Triggers().empty()) << "layer change";
    world.SetColliderLayer(moverCollider, 10);
    world.Step();
    EXPECT_EQ(Enters(trigger, moverCollider), 1);
    world.SetBodyEnabled(mover, false);
    world.Step();
    EXPECT_TRUE(world.Triggers().empty()) << "body removed";
    world.SetBodyEnabled(mover, true);
    world.Step();
    EXPECT_EQ(Enters(trigger, moverCollider), 1) << "body back";
}

TEST_F(NoticeTest, TriggersCarriedByABodyFollowItAndIgnoreTheirOwnBody) {
    AddGround();
    BodyId carrier = world.CreateBody(BodyAt({0, 5, 0}, BodyType::Kinematic));
    // Lies wholly within the sensor's radius of 1, so it goes unnoticed only because both belong
    // to the same body.
    ColliderId own = world.CreateCollider(carrier, Box({1, 1, 1}));
    ColliderId sensor = world.CreateCollider(carrier, Trigger(Sphere(1)));
    ColliderId target = world.CreateCollider({}, Box({1, 1, 1}, {10, 5, 0}));
    world.Step();
    EXPECT_EQ(Enters(sensor, own), 0);
    EXPECT_TRUE(world.Triggers().empty());
    world.MoveKinematic(carrier, {{10, 5, 0}, Quat(1, 0, 0, 0)});
    world.Step();
    EXPECT_EQ(Enters(sensor, target), 1);
}

TEST_F(NoticeTest, HandlersMayCreateAndDisableBodiesWhileWalkingTheList) {
    AddGround();
    std::vector<BodyId> balls;
    // Starting heights differ by 0.1 so that landings spread over several steps, and the balls
    // stand 2 apart so that they do not touch each other.
    for (int i = 0; i < 6; ++i) balls.push_back(AddBall({float(i) * 2 - 5, 1 + 0.1f * float(i), 0}));
    int walked = 0;
    for (int step = 0; step < 100; ++step) {
        world.Step();
        for (const ContactNotice& notice : world.Contacts()) {
            ++walked;
            // Both calls change the world in the middle of the walk, so the list must stay intact
            // until the next step. The new balls drop at a different z each time, clear of one
            // another.
            for (BodyId body : {notice.a.body, notice.b.body}) world.SetBodyEnabled(body, false);
            balls.push_back(AddBall({0, 8, float(walked)}));
        }
    }
    EXPECT_GE(walked, 6);
    for (BodyId ball : balls) EXPECT_TRUE(world.IsValid(ball));
}

TEST_F(NoticeTest, CollisionMatrixKeepsLayersApart) {
    AddGround(11);
    world.SetLayersCollide(11, 13, false);
    // Asked with the layers the other way round, since the setting holds for the pair in either
    // order.
    EXPECT_FALSE(world.LayersCollide(13, 11));
    BodyId ghost = AddBall({0, 1, 0}, 0.5f, 13);
    BodyId ball = AddBall({3, 1, 0}, 0.5f, 10);
    Run(50);
    // Fifty steps are 1 s, in which a free fall covers about 4.9 m, from a height of 1 to about
    // -3.9. The ball on layer 10 meets the same ground and stops with its middle one radius above
    // it.
    EXPECT_LT(world.BodyPose(ghost).position.y, -2) << "fell through";
    EXPECT_NEAR(world.BodyPose(ball).position.y, 0.5f, 0.05f) << "rests on the ground";
}

}  // namespace
}  // namespace engine::testing
