/*
 * Puts colliders straight into a PhysicsWorld, without scene objects, and compares raycasts,
 * sphere casts and overlaps with results worked out by hand. Single casts return whether they hit
 * and describe the hit through a pointer; SphereCastAll and the overlaps fill the caller's buffer
 * and return a count. A layer mask limits what can be found. Queries must reflect creation and
 * later changes without waiting for a step, so the few steps taken here serve other ends, such as
 * letting a body fall.
 */
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RaycastGivesTheNearestHitWithItsOwner) {
    ColliderDesc nearDesc = Box({1, 1, 1}, {0, 0, 5}, 3);
    nearDesc.userData = 77;
    ColliderId nearBox = world.CreateCollider({}, nearDesc);
    world.CreateCollider({}, Box({1, 1, 1}, {0, 0, 10}, 3));
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, &hit));
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_EQ(hit.layer, 3);
    EXPECT_EQ(hit.colliderUserData, 77u);
    // The box is 1 deep around z = 5, so its near face is at 4.5 and faces back along the ray,
    // hence the normal of -1. The cast of length 4 below ends half a unit before that face.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4, kAllLayers, &hit)) << "stops short";
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, ~LayerBit(3), &hit)) << "masked out";
}

TEST_F(QueryTest, SingleCastsSkipWhatTheyStartInsideAndLengthZeroHitsNothing) {
    ColliderId around = world.CreateCollider({}, Box({4, 4, 4}));
    ColliderId ahead = world.CreateCollider({}, Sphere(1, {0, 0, 10}));
    RaycastHit hit;
    // The origin lies inside the 4-wide box, so the cast passes over it and reports the sphere.
    // Its surface starts at 10 - 1 = 9, and a sphere of radius 0.5 touches it half a unit sooner,
    // at 8.5.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, &hit));
    EXPECT_EQ(hit.collider, ahead);
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    ASSERT_TRUE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100, kAllLayers, &hit));
    EXPECT_EQ(hit.collider, ahead);
    EXPECT_NEAR(hit.distance, 8.5f, 0.02f);
    // Starting outside but overlapping with the sphere's radius counts as inside.
    ASSERT_TRUE(world.SphereCast({0, 0, 2.3f}, 0.5f, {0, 0, 1}, 100, kAllLayers, &hit));
    // The box ends at z = 2 and the cast began at 2.3. The gap of 0.3 is less than the radius of
    // 0.5, so the box is left out here as well.
    EXPECT_EQ(hit.collider, ahead);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 0, kAllLayers, &hit));
    EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 0, kAllLayers, &hit));
    (void)around;
}

TEST_F(QueryTest, SphereCastAllIncludesStartOverlapsNearestFirstAndRespectsTheBuffer) {
    ColliderId around = world.CreateCollider({}, Box({4, 4, 4}));
    // far is created before mid, so the order of the results has to come from distance and not
    // from the order of creation.
    ColliderId far = world.CreateCollider({}, Sphere(1, {0, 0, 20}));
    ColliderId mid = world.CreateCollider({}, Sphere(1, {0, 0, 10}));
    world.CreateCollider({}, Sphere(1, {10, 0, 10}));  // off the path
    RaycastHit hits[8];
    ASSERT_EQ(world.SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 100, kAllLayers, hits), 3);
    EXPECT_EQ(hits[0].collider, around);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider, mid);
    EXPECT_EQ(hits[2].collider, far);
    // Three colliders lie on the path, but the count returned is limited to the two entries the
    // buffer can take.
    EXPECT_EQ(world.SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 100, kAllLayers, std::span(hits, 2)), 2);
    EXPECT_EQ(hits[1].collider, mid);
    ASSERT_EQ(world.SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 0, kAllLayers, hits), 1) << "length 0: overlaps only";
    EXPECT_EQ(hits[0].collider, around);
}

TEST_F(QueryTest, TriggersAreSeenWhenTheirLayerIsInTheMaskUnlessIgnored) {
    ColliderId volume = world.CreateCollider({}, Trigger(Box({2, 2, 2}, {0, 0, 5}, 26)));
    RaycastHit hit;
    // Triggers are found by default; a caller that wants solid colliders alone must pass
    // QueryTriggers::Ignore.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(26), &hit));
    EXPECT_EQ(hit.collider, volume);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(26), &hit, QueryTriggers::Ignore));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(25), &hit));
    ColliderId found[4];
    EXPECT_EQ(world.OverlapSphere({0, 0, 5}, 0.5f, LayerBit(26), found), 1);
    EXPECT_EQ(world.OverlapSphere({0, 0, 5}, 0.5f, LayerBit(26), found, QueryTriggers::Ignore), 0);
}

TEST_F(QueryTest, OverlapsFindEachColliderOnceAndOnlyWhenTouching) {
    ColliderId a = world.CreateCollider({}, Box({1, 1, 1}, {0, 0, 0}));
    world.CreateCollider({}, Box({1, 1, 1}, {3, 0, 0}));
    BodyId body = world.CreateBody(BodyAt({0, 0, 2}, BodyType::Kinematic));
    ColliderId child = world.CreateCollider(body, Sphere(0.5f));
    ColliderId found[8];
    // The box ends at z = 0.5 and the ball begins at z = 1.5, each 0.5 from the probe's centre at
    // z = 1. A radius of 0.6 reaches both and 0.4 reaches neither. The order of overlap results is
    // not fixed, so the check accepts either.
    ASSERT_EQ(world.OverlapSphere({0, 0, 1}, 0.6f, kAllLayers, found), 2);
    EXPECT_TRUE((found[0] == a && found[1] == child) || (found[0] == child && found[1] == a));
    EXPECT_EQ(world.OverlapSphere({0, 0, 1}, 0.4f, kAllLayers, found), 0);
    Quat turn = math::Euler(0, 45, 0);
    // OverlapBox takes half extents, unlike ColliderDesc::size. The gap between the two boxes runs
    // from x = 0.5 to 2.5. A half extent of 0.7 around 1.5 covers 0.8 to 2.2 and fits inside it,
    // while 1.2 covers 0.3 to 2.7 and reaches both.
    EXPECT_EQ(world.OverlapBox({1.5f, 0, 0}, {0.7f, 0.2f, 0.2f}, Quat(1, 0, 0, 0), kAllLayers, found), 0);
    EXPECT_EQ(world.OverlapBox({1.5f, 0, 0}, {1.2f, 0.2f, 0.2f}, Quat(1, 0, 0, 0), kAllLayers, found), 2);
    // Turned by 45 degrees about y, the box reaches 1.2 * 0.707 + 0.2 * 0.707, or about 0.99,
    // along x. It covers 0.51 to 2.49 and just fits the gap, so a query that ignored the rotation
    // would fail here.
    EXPECT_EQ(world.OverlapBox({1.5f, 0, 0}, {1.2f, 0.2f, 0.2f}, turn, kAllLayers, found), 0);
}

// Each change must be seen by the very next query, with no step between.
TEST_F(QueryTest, ChangesCountForTheNextQueryInTheSameStep) {
    // The wall's near face at z = 4.5 hides the crate, whose face is at 7.5. Whichever id the ray
    // returns therefore shows whether the wall is in the way.
    ColliderId wall = world.CreateCollider({}, Box({4, 4, 1}, {0, 0, 5}, 15));
    BodyId body = world.CreateBody(BodyAt({0, 0, 8}));
    ColliderId crate = world.CreateCollider(body, Box({1, 1, 1}, Vec3(0), 15));
    world.Step();
    RaycastHit hit;
    // A miss becomes an empty id, so one comparison covers both outcomes. hit is shared with the
    // test, which reads the distance from it after the last cast.
    auto firstHit = [&] {
        return world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(15), &hit) ? hit.collider : ColliderId{};
    };

    ASSERT_EQ(firstHit(), wall);
    world.SetColliderEnabled(wall, false);
    EXPECT_EQ(firstHit(), crate) << "disabled";
    world.SetColliderEnabled(wall, true);
    EXPECT_EQ(firstHit(), wall) << "enabled again";
    world.SetColliderLayer(wall, 11);
    EXPECT_EQ(firstHit(), crate) << "moved to another layer";
    world.SetColliderLayer(wall, 15);
    world.SetColliderPose(wall, {{10, 0, 5}, Quat(1, 0, 0, 0)});
    EXPECT_EQ(firstHit(), crate) << "static collider moved away";
    // post is made at x = 10, off the ray, so that finding it next proves the move was seen and
    // not merely the creation.
    ColliderId post = world.CreateCollider({}, Box({1, 1, 1}, {10, 0, 2}, 15));
    world.SetColliderPose(post, {{0, 0, 2}, Quat(1, 0, 0, 0)});
    EXPECT_EQ(firstHit(), post) << "static collider moved into the way";
    world.DestroyCollider(post);
    // The wall now stands at x = 10 and post is destroyed, so the crate is the last thing left on
    // the ray.
    world.SetColliderEnabled(crate, false);
    EXPECT_EQ(firstHit(), ColliderId{}) << "a body's collider disabled";
    world.SetColliderEnabled(crate, true);
    world.SetBodyPose(body, {{0, 0, 3}, Quat(1, 0, 0, 0)});
    ASSERT_EQ(firstHit(), crate);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f) << "body teleported";
}

TEST_F(QueryTest, BoundsOfADisabledColliderCanStillBeRead) {
    ColliderDesc desc = Box({2, 4, 6}, {1, 2, 3});
    // Scale stretches the size but leaves the centre alone: 2 * 2 = 4 wide around x = 1 gives -1
    // to 3. If the centre were scaled too, the box would run from 0 to 4.
    desc.scale = {2, 1, 1};
    ColliderId box = world.CreateCollider({}, desc);
    world.SetColliderEnabled(box, false);
    Bounds bounds = world.ColliderBounds(box);
    EXPECT_NEAR(bounds.min.x, -1, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 3, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, 4, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 6, 1e-4f);
}

TEST_F(QueryTest, ScaleAppliesAtRunTimeAndZeroScaleIsInert) {
    ColliderDesc desc = Sphere(0.5f, {0, 0, 10});
    ColliderId ball = world.CreateCollider({}, desc);
    BodyId body = world.CreateBody(BodyAt({0, 3, 10}));
    ColliderId dropped = world.CreateCollider(body, Sphere(0.5f));
    RaycastHit hit;
    world.SetColliderScale(ball, {0, 0, 0});
    // One axis at zero is enough to make a collider inert; the other two keep their scale here.
    world.SetColliderScale(dropped, {0, 1, 1});
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, &hit));
    EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.3f, {0, 0, 1}, 100, kAllLayers, &hit));
    ColliderId found[4];
    EXPECT_EQ(world.OverlapSphere({0, 0, 10}, 1, kAllLayers, found), 0);
    Run(10);  // the body with no live collider still falls, and nothing turns to NaN
    Pose pose = world.BodyPose(body);
    EXPECT_TRUE(std::isfinite(pose.position.y));
    EXPECT_LT(pose.position.y, 3);

    world.SetColliderScale(ball, {4, 4, 4});
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, &hit));
    // At scale 4 the radius is 0.5 * 4 = 2, so the near side is at 10 - 2 = 8.
    EXPECT_NEAR(hit.distance, 8, 1e-3f);
    world.SetColliderScale(ball, {1, 1, 1});
    // The centre is an offset on top of the collider's pose, not a replacement for it: 10 - 2 = 8,
    // less the radius of 0.5, gives 7.5.
    world.SetColliderCenter(ball, {0, 0, -2});
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST_F(QueryTest, CapsuleHeightAndCentreChangeAtRunTime) {
    ColliderDesc desc;
    desc.shape = ShapeType::Capsule;
    desc.radius = 0.5f;
    // The height counts the round ends, so the capsule spans y = -1 to 1, and a ray at 0.9 hits
    // while one at 1.5 misses. Height 4 makes that -2 to 2, and the centre of 2 then shifts it to
    // 0 to 4.
    desc.height = 2;
    desc.pose.position = {0, 0, 5};
    ColliderId capsule = world.CreateCollider({}, desc);
    RaycastHit hit;
    auto hitsAt = [&](float y) { return world.Raycast({0, y, 0}, {0, 0, 1}, 100, kAllLayers, &hit); };
    EXPECT_TRUE(hitsAt(0.9f));
    EXPECT_FALSE(hitsAt(1.5f));
    world.SetCapsuleHeight(capsule, 4);
    EXPECT_TRUE(hitsAt(1.5f));
    world.SetColliderCenter(capsule, {0, 2, 0});
    EXPECT_TRUE(hitsAt(3.5f));
    EXPECT_FALSE(hitsAt(-0.5f));
}

TEST_F(QueryTest, MeshCollidersAreHitFromEitherSideAndFollowScale) {
    std::vector<Vec3> vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Taken counter-clockwise, both triangles face down, so the rays from above strike their back.
    // The check on the normal uses the absolute value and leaves its direction open.
    std::vector<uint32_t> indices = {0, 1, 2, 0, 2, 3};
    MeshId mesh = world.CreateMesh(vertices, indices);
    ASSERT_TRUE(mesh);
    ColliderDesc desc;
    desc.shape = ShapeType::Mesh;
    desc.mesh = mesh;
    desc.layer = 11;
    ColliderId floor = world.CreateCollider({}, desc);
    RaycastHit hit;
    // With x equal to z, the ray comes down exactly on the diagonal that the two triangles share,
    // where a gap between them would let it through.
    ASSERT_TRUE(world.Raycast({1, 3, 1}, {0, -1, 0}, 10, kAllLayers, &hit));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    EXPECT_NEAR(std::abs(hit.normal.y), 1, 1e-3f);
    ASSERT_TRUE(world.SphereCast({1, 3, 1}, 0.5f, {0, -1, 0}, 10, kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    world.DestroyMesh(mesh);  // the collider keeps its triangles
    // The floor shrinks from 10 units wide to 1, spanning -0.5 to 0.5, so a ray at 1 now misses
    // and one at 0.2 still hits.
    world.SetColliderScale(floor, {0.1f, 1, 0.1f});
    EXPECT_FALSE(world.Raycast({1, 3, 1}, {0, -1, 0}, 10, kAllLayers, &hit));
    EXPECT_TRUE(world.Raycast({0.2f, 3, 0.2f}, {0, -1, 0}, 10, kAllLayers, &hit));

    log::Capture capture;
    // Index 9 does not exist among four vertices. CreateMesh must return an empty id and log the
    // reason, which capture collects.
    std::vector<uint32_t> broken = {0, 1, 9};
    EXPECT_FALSE(world.CreateMesh(vertices, broken));
    EXPECT_TRUE(capture.Contains("past its 4 vertices"));
}

TEST_F(QueryTest, BodiesReportTheColliderAndLayerThatWasHit) {
    BodyId body = world.CreateBody(BodyAt({0, 0, 5}, BodyType::Kinematic));
    world.SetBodyUserData(body, 9);
    // The head spans y = 0.7 to 1.3 and the torso ends at 0.5, so the rays at heights 1 and 0 each
    // meet just one of them. The last cast, at height 0 with the head's layer, would hit the torso
    // if the mask were tested for the body as a whole.
    ColliderDesc headDesc = Sphere(0.3f, {0, 1, 0}, 10);
    ColliderId head = world.CreateCollider(body, headDesc);
    ColliderId torso = world.CreateCollider(body, Box({1, 1, 1}, Vec3(0), 12));
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 1, 0}, {0, 0, 1}, 100, kAllLayers, &hit));
    EXPECT_EQ(hit.collider, head);
    EXPECT_EQ(hit.body, body);
    EXPECT_EQ(hit.bodyUserData, 9u);
    EXPECT_EQ(hit.layer, 10);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, &hit));
    EXPECT_EQ(hit.collider, torso);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(10), &hit)) << "per collider, not per body";
}

}  // namespace
}  // namespace engine::testing
