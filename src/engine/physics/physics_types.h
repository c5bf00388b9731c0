// The plain values that cross the physics world's interface: ids, layer
// masks, the description of bodies and colliders, and what queries and
// notices hand back. Nothing here knows how the world is simulated.
#pragma once

#include "engine/base/bounds.h"
#include "engine/base/math.h"

#include <cstdint>

namespace engine {

// A slot plus the generation it was handed out with. Once its thing is
// destroyed the slot's generation moves on, so an old id matches nothing:
// every call with it is ignored and every read gives the default.
template <typename Tag>
struct PhysicsId {
    uint32_t slot = 0;  // 0 is the empty id
    uint32_t generation = 0;

    explicit operator bool() const { return slot != 0; }
    bool operator==(const PhysicsId&) const = default;
    uint64_t Key() const { return (uint64_t(generation) << 32) | slot; }
};

using BodyId = PhysicsId<struct BodyTag>;
using ColliderId = PhysicsId<struct ColliderTag>;
using MeshId = PhysicsId<struct MeshTag>;
using JointId = PhysicsId<struct JointTag>;

constexpr int kLayerCount = 32;
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask(0);
constexpr LayerMask LayerBit(int layer) { return LayerMask(1) << layer; }

enum class BodyType : uint8_t { Dynamic, Kinematic, Static };

// How AddForce and AddTorque read their amount: Force and Acceleration act
// over the next step (newtons, m/s²); Impulse and VelocityChange act at once
// (N·s, m/s). The angular forms read torque the same way.
enum class ForceMode : uint8_t { Force, Acceleration, Impulse, VelocityChange };

// Whether a query reports triggers whose layer is in its mask.
enum class QueryTriggers : uint8_t { Collide, Ignore };

enum class ShapeType : uint8_t { Box, Sphere, Capsule, Mesh };

struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};

struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    Pose pose;
    float mass = 1;  // kg
    float drag = 0;  // each step v *= 1 - drag * dt
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;
    bool freezeY = false;  // keeps the height it has
    bool enabled = true;
    uint64_t userData = 0;  // the owner's handle, handed back in hits and notices
};

// One collision shape of a body, or a static one when it has no body. The
// pose is relative to the body (to the world for a static collider); scale
// is the run-time scale of the collider's object, applied to the shape and
// its centre. Any zero axis of the scale makes the collider inert.
struct ColliderDesc {
    ShapeType shape = ShapeType::Box;
    Vec3 size{1, 1, 1};    // box: full edge lengths
    float radius = 0.5f;   // sphere, capsule
    float height = 2;      // capsule: end to end, caps included
    int axis = 1;          // capsule: 0 x, 1 y, 2 z
    Vec3 center{0, 0, 0};  // shape offset in the collider's own space
    MeshId mesh;           // mesh: static bodies and static colliders only
    Pose pose;
    Vec3 scale{1, 1, 1};
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    uint64_t userData = 0;  // the collider's own object
};

struct RaycastHit {
    ColliderId collider;
    BodyId body;  // empty for a static collider
    int layer = 0;
    uint64_t colliderUserData = 0;
    uint64_t bodyUserData = 0;  // 0 without a body
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};  // away from the surface hit
    float distance = 0;    // along the cast; 0 for overlaps at its start
};

// One side of a notice, copied at the time of the step so that it stays
// meaningful if the thing is destroyed by an earlier handler.
struct NoticeSide {
    ColliderId collider;
    BodyId body;
    uint64_t colliderUserData = 0;
    uint64_t bodyUserData = 0;
};

struct TriggerNotice {
    NoticeSide trigger;
    NoticeSide other;
    bool enter = true;  // false: exit
};

// A new touch between two colliders. The normal points from b toward a, and
// relativeVelocity is b's velocity minus a's, both bodies' velocities taken
// before the solver ran. So for the thing that lands, dot(normal,
// relativeVelocity) is positive, whichever side it is on. Flipped() gives
// the same touch from b's point of view, with the same sign.
struct ContactNotice {
    NoticeSide a;
    NoticeSide b;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec3 relativeVelocity{0, 0, 0};

    ContactNotice Flipped() const { return {b, a, point, -normal, -relativeVelocity}; }
};

enum class JointType : uint8_t { ConeTwist, Hinge };

// Ties two dynamic bodies at an anchor given in each body's own space. The
// cone-twist joint twists about the anchor's x axis up to twist degrees and
// swings that axis away by up to swing1 (about z) and swing2 (about y); the
// hinge turns about the anchor's z axis between its limits.
struct JointDesc {
    JointType type = JointType::ConeTwist;
    BodyId a;
    BodyId b;
    Pose anchorInA;
    Pose anchorInB;
    float swing1 = 30, swing2 = 30, twist = 20;  // degrees
    float hingeLow = -45, hingeHigh = 45;        // degrees
};

}  // namespace engine
