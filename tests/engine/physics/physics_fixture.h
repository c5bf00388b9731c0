// Small scenes that the physics tests share.
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"

namespace engine::testing {

// size is the full extent along each axis, so a box of size 1 reaches 0.5 from its centre.
// position goes into the collider's own pose: an offset when the collider is made on a body, a
// world position when it is made with an empty BodyId.
inline ColliderDesc Box(const Vec3& size, const Vec3& position = Vec3(0), int layer = 0) {
    ColliderDesc desc;
    desc.shape = ShapeType::Box;
    desc.size = size;
    desc.pose.position = position;
    desc.layer = layer;
    return desc;
}

inline ColliderDesc Sphere(float radius, const Vec3& position = Vec3(0), int layer = 0) {
    ColliderDesc desc;
    desc.shape = ShapeType::Sphere;
    desc.radius = radius;
    desc.pose.position = position;
    desc.layer = layer;
    return desc;
}

inline ColliderDesc Trigger(ColliderDesc desc) {
    desc.trigger = true;
    return desc;
}

inline BodyDesc BodyAt(const Vec3& position, BodyType type = BodyType::Dynamic) {
    BodyDesc desc;
    desc.type = type;
    desc.pose.position = position;
    return desc;
}

class PhysicsTest : public ::testing::Test {
protected:
    // A 40 x 1 x 40 slab whose top is at y = 0.
    ColliderId AddGround(int layer = 0) { return world.CreateCollider({}, Box({40, 1, 40}, {0, -0.5f, 0}, layer)); }

    // The sphere has no offset, so position is the centre of body and ball alike. collider may be
    // null; pass a pointer when a test has to name the shape as well as the body.
    BodyId AddBall(const Vec3& position, float radius = 0.5f, int layer = 0, ColliderId* collider = nullptr) {
        BodyId body = world.CreateBody(BodyAt(position));
        ColliderId made = world.CreateCollider(body, Sphere(radius, Vec3(0), layer));
        if (collider) *collider = made;
        return body;
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) world.Step();
    }

    PhysicsWorld world;
};

}  // namespace engine::testing
