/*
 * Drives physics through a whole World of objects and components: frames of 1/50 second run, and
 * the tests then read transforms, notices and raycast hits. Listener sits on an object and tallies
 * the notices that reach it. Changes to bodies, parents and contacts are checked after at least
 * one frame, while the query test casts straight after each change to its wall, with no frame
 * between.
 */
#include "engine/physics/physics_scene.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Counts what its object is told, and may switch something off on a touch.
class Listener : public Component, public PhysicsReceiver {
    ENGINE_COMPONENT(Listener)
public:
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        lastOther = &other.GetObject();
    }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision& collision) override {
        ++touches;
        // The dot product keeps the part of the velocity along the contact normal, so sliding adds
        // nothing. A later touch overwrites the value of an earlier one.
        landing = glm::dot(collision.normal, collision.relativeVelocity);
        if (switchOff) switchOff->SetActive(false);
    }
    int enters = 0, exits = 0, touches = 0;
    float landing = 0;
    // Neither pointer owns its object. lastOther stays null until a trigger notice arrives, and
    // switchOff until a test sets it.
    Object* lastOther = nullptr;
    Object* switchOff = nullptr;
};

class PhysicsSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }

    // The slab is 1 thick and centred at y = -0.5, which puts its top face at y = 0.
    Object& Ground(int layer = 11) {
        Object& ground = world.CreateObject("Ground");
        ground.SetLayer(layer);
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        return ground;
    }

    // The collider keeps its default size, a unit cube, which is why a crate at rest on Ground has
    // its centre at y = 0.5.
    Object& Crate(const Vec3& at, const char* name = "Crate") {
        Object& crate = world.CreateObject(name);
        crate.GetTransform().SetPosition(at);
        crate.AddComponent<Rigidbody>();
        crate.AddComponent<BoxCollider>();
        return crate;
    }

    World world;
};

TEST_F(PhysicsSceneTest, ADynamicBodyFallsLandsAndWritesItsPoseBack) {
    Ground();
    Object& crate = Crate({0, 3, 0});
    Listener& listener = crate.AddComponent<Listener>();
    // 100 frames make 2 seconds, enough to drop 2.5 units and come to rest. The single touch
    // expected below also shows that lying on the ground does not count as a new touch in later
    // frames.
    Frames(100);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(listener.touches, 1);
    EXPECT_GT(listener.landing, 3.0f) << "landing reads positive";

    // Writing the transform teleports the body, also while it is inactive.
    crate.SetActive(false);
    crate.GetTransform().SetPosition({5, 2, 0});
    crate.SetActive(true);
    world.Frame(kFrame);
    // Only x is compared, because the crate is free to fall during the frame and y may have
    // changed.
    EXPECT_NEAR(crate.GetTransform().Position().x, 5, 1e-4f);
    crate.GetTransform().SetPosition({-5, 2, 0});
    world.Frame(kFrame);
    EXPECT_NEAR(crate.GetTransform().Position().x, -5, 1e-4f);
}

TEST_F(PhysicsSceneTest, QueriesSeeChangesToObjectsAtOnce) {
    Object& wall = world.CreateObject("Wall");
    wall.SetLayer(15);
    wall.GetTransform().SetPosition({0, 0, 5});
    auto& box = wall.AddComponent<BoxCollider>();
    world.Frame(kFrame);
    SceneHit hit;
    PhysicsScene& physics = PhysicsScene::Of(world);
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(15), &hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    wall.SetLayer(16);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(15), &hit)) << "layer changed";
    wall.SetLayer(15);
    wall.GetTransform().SetPosition({0, 0, 3});
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(15), &hit));
    // The box is 1 deep, so with its centre at z = 3 the near face is at 2.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f) << "static root moved";
    wall.GetTransform().SetLocalScale({1, 1, 0});
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(15), &hit)) << "scaled to zero";
    wall.GetTransform().SetLocalScale({1, 1, 1});
    wall.SetActive(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(15), &hit)) << "deactivated";
    EXPECT_NEAR(box.WorldBounds().Center().z, 3, 1e-4f) << "bounds of an inactive collider";
    // Layer and scale change while the wall has no part in queries, and must hold once it is
    // active again. Doubled in depth around z = 3, the box spans 2 to 4, so the ray meets it at 2.
    wall.SetLayer(17);
    wall.GetTransform().SetLocalScale({1, 1, 2});
    wall.SetActive(true);
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(17), &hit)) << "changed while inactive";
    EXPECT_NEAR(hit.distance, 2, 1e-3f);
    box.SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(17), &hit)) << "disabled";
}

TEST_F(PhysicsSceneTest, CollidersBelongToTheNearestBodyAndKinematicBodiesFollowTheirParent) {
    Object& carrier = world.CreateObject("Carrier");
    Object& turret = world.CreateObject("Turret", &carrier.GetTransform());
    turret.GetTransform().SetLocalPosition({0, 2, 0});
    auto& body = turret.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    Object& barrel = world.CreateObject("Barrel", &turret.GetTransform());
    barrel.GetTransform().SetLocalPosition({0, 0, 1});
    auto& collider = barrel.AddComponent<SphereCollider>();
    world.Frame(kFrame);
    EXPECT_EQ(collider.AttachedRigidbody(), &body);

    // Only the carrier is moved. The turret follows to (10, 2, 0) and the barrel to (10, 2, 1).
    // The sphere's radius is 0.5, so its near side is at z = 0.5, which is 5.5 from a ray that
    // starts at z = -5.
    carrier.GetTransform().SetPosition({10, 0, 0});
    Frames(2);
    SceneHit hit;
    ASSERT_TRUE(PhysicsScene::Of(world).Raycast({10, 2, -5}, {0, 0, 1}, 100, kAllLayers, &hit));
    EXPECT_EQ(hit.collider, &collider);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);

    Object& other = world.CreateObject("Other");
    auto& otherBody = other.AddComponent<Rigidbody>();
    otherBody.SetKinematic(true);
    barrel.GetTransform().SetParent(&other.GetTransform());
    Frames(1);
    EXPECT_EQ(collider.AttachedRigidbody(), &otherBody) << "re-parented under another body";
    barrel.GetTransform().SetParent(&turret.GetTransform());
    Frames(1);
    EXPECT_EQ(collider.AttachedRigidbody(), &body);

    // This removes the Rigidbody component alone. The barrel keeps its collider, which must stay
    // in the world without a body and still be found by the ray.
    world.Destroy(body);
    Frames(1);
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    ASSERT_TRUE(PhysicsScene::Of(world).Raycast({10, 2, -5}, {0, 0, 1}, 100, kAllLayers, &hit)) << "now static";
}

TEST_F(PhysicsSceneTest, TriggersTellTheBodysObjectAndHandlersMaySwitchThingsOff) {
    Ground(11);
    Object& zone = world.CreateObject("Zone");
    zone.GetTransform().SetPosition({0, 1, 0});
    auto& volume = zone.AddComponent<BoxCollider>();
    // The zone spans y = 0 to 2 and 2 units to each side of the origin. The crate starts at y = 4,
    // wholly above it, so its entries happen during the fall.
    volume.SetSize({4, 2, 4});
    volume.SetTrigger(true);
    Listener& zoneListener = zone.AddComponent<Listener>();

    Object& crate = Crate({0, 4, 0});
    Object& child = world.CreateObject("Child", &crate.GetTransform());
    // The sphere spans 0.6 to 1.0 above the crate's centre, just clear of the box that ends at
    // 0.5. It therefore enters the zone as a second collider of the same body.
    child.GetTransform().SetLocalPosition({0, 0.8f, 0});
    child.AddComponent<SphereCollider>().SetRadius(0.2f);
    Listener& crateListener = crate.AddComponent<Listener>();
    // At x = 8 the bystander falls well outside the zone and adds nothing to the count of enters.
    Object& bystander = Crate({8, 4, 0}, "Bystander");
    crateListener.switchOff = &bystander;

    Frames(80);
    EXPECT_EQ(zoneListener.enters, 2) << "one per collider of the crate";
    EXPECT_EQ(crateListener.enters, 2) << "the body's object hears of its child's entry too";
    EXPECT_EQ(crateListener.lastOther, &zone);
    EXPECT_GE(crateListener.touches, 1);
    EXPECT_FALSE(bystander.ActiveSelf()) << "switched off from inside a notice";
    // Leaving by a teleport must give the same notices as moving out: one exit for each of the
    // crate's two colliders.
    crate.GetTransform().SetPosition({20, 4, 0});
    Frames(2);
    EXPECT_EQ(zoneListener.exits, 2);
}

}  // namespace
}  // namespace engine
