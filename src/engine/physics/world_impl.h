// The world's private state: slot tables for bodies, colliders, meshes and
// joints, the solver's objects, and the buffers that each step reuses. Only
// the physics folder's sources include it; the solver's types are merely
// named here and defined in those sources.
#pragma once

#include "engine/physics/physics_world.h"

#include <array>
#include <memory>
#include <vector>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btRigidBody;
class btTypedConstraint;
class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;
struct btBroadphaseProxy;

namespace engine::physics {

// Triangles shared by mesh colliders, with their bounding volume tree.
struct MeshData {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    Bounds bounds;
    ~MeshData();
};

// What a solver object stands for; kept in its user index 2.
enum ObjectKind : int { kKindNone = 0, kKindBody = 1, kKindCollider = 2 };

// A collider's shape as it stands after scale, in the collider's own frame
// shifted by the scaled centre. Queries and bounds read it without the solver.
struct ScaledShape {
    ShapeType type = ShapeType::Box;
    Vec3 half{0, 0, 0};     // box
    float radius = 0;       // sphere, capsule
    float halfSegment = 0;  // capsule: half the length between cap centres
    int axis = 1;
    Vec3 offset{0, 0, 0};  // the scaled centre
    Vec3 meshScale{1, 1, 1};
    bool empty = true;  // zero scale or size: not colliding
};

struct ColliderSlot {
    uint32_t generation = 1;
    bool alive = false;
    ColliderDesc desc;
    uint32_t body = 0;  // body slot; 0 for a static collider
    ScaledShape scaled;
    std::shared_ptr<MeshData> mesh;
    std::unique_ptr<btCollisionShape> shape;
    // A static collider or a trigger has an object of its own; a solid
    // collider of a body is a child of the body's compound shape.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
};

struct BodySlot {
    uint32_t generation = 1;
    bool alive = false;
    BodyDesc desc;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> emptyShape;  // used while no solid collider is in the compound
    std::unique_ptr<btRigidBody> rigid;
    std::vector<uint32_t> colliders;
    std::vector<uint32_t> joints;
    bool inWorld = false;
    LayerMask layers = 0;        // of the solid colliders in the compound
    Vec3 stepVelocity{0, 0, 0};  // before the solver, for contact notices
    Vec3 stepStart{0, 0, 0};     // position before the step
    // The pose as last written or stepped; the solver keeps a matrix, and
    // turning that back into a quaternion for every query costs.
    Pose pose;
    Vec3 angularAcceleration{0, 0, 0};  // rad/s², applied over the next step
};

struct MeshSlot {
    uint32_t generation = 1;
    std::shared_ptr<MeshData> data;
};

struct JointSlot {
    uint32_t generation = 1;
    bool alive = false;
    uint32_t a = 0, b = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    bool inWorld = false;
};

// An ordered pair of collider keys; the step compares this step's pairs with
// the last step's to find enters and exits.
struct PairKey {
    uint64_t a = 0, b = 0;
    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted comparison
    auto operator<=>(const PairKey&) const = default;
};

struct Touch {
    PairKey key;
    ContactNotice notice;
};

// Slot 0 of every table is the empty id's and never used.
template <typename Slot>
struct SlotTable {
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<uint32_t> free;

    uint32_t Allocate() {
        if (free.empty()) {
            slots.emplace_back();
            return uint32_t(slots.size() - 1);
        }
        uint32_t index = free.back();
        free.pop_back();
        return index;
    }
    // Moves the generation on, so ids to this slot go stale.
    void Release(uint32_t index) {
        uint32_t next = slots[index].generation + 1;
        slots[index] = Slot();
        slots[index].generation = next == 0 ? 1 : next;
        free.push_back(index);
    }
};

}  // namespace engine::physics

namespace engine {

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Solver objects, in the order they must be built and torn down.
    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    physics::SlotTable<physics::BodySlot> bodies;
    physics::SlotTable<physics::ColliderSlot> colliders;
    physics::SlotTable<physics::MeshSlot> meshes;
    physics::SlotTable<physics::JointSlot> joints;
    std::array<LayerMask, kLayerCount> matrix{};
    Vec3 gravity = kDefaultGravity;

    std::vector<ContactNotice> contacts;
    std::vector<TriggerNotice> triggers;
    std::vector<physics::Touch> touchesNow, touchesBefore;
    std::vector<physics::PairKey> overlapsNow, overlapsBefore;
    std::vector<uint32_t> triggerSlots;  // enabled triggers in the world
    mutable std::vector<RaycastHit> scratchHits;

    // Lookups that treat a stale or empty id as absent.
    physics::BodySlot* Body(BodyId id);
    const physics::BodySlot* Body(BodyId id) const;
    physics::ColliderSlot* Collider(ColliderId id);
    const physics::ColliderSlot* Collider(ColliderId id) const;
    BodyId BodyIdOf(uint32_t slot) const;
    ColliderId ColliderIdOf(uint32_t slot) const;

    // Bodies (bodies.cpp).
    void AddBodyToWorld(uint32_t slot);
    void RemoveBodyFromWorld(uint32_t slot);
    void ApplyBodySettings(uint32_t slot);
    void RebuildCompound(uint32_t slot);
    void SyncAttachedTriggers(uint32_t slot);

    // Colliders (colliders.cpp).
    void RebuildShape(uint32_t slot);
    void Link(uint32_t slot);    // into the world or its body's compound
    void Unlink(uint32_t slot);  // out of both
    bool IsSolidChild(const physics::ColliderSlot& c) const;
    void UpdateColliderObject(uint32_t slot);
    void ColliderWorldTransform(uint32_t slot, Pose* pose) const;
    Bounds ColliderBoundsOf(uint32_t slot) const;
    std::shared_ptr<physics::MeshData> MeshOf(MeshId id) const;
    void WakeBodiesAround(const Bounds& bounds);
    // Drops remembered touches and overlaps without an exit notice: all of
    // them, or only those that the layer matrix no longer allows.
    void ForgetPairs(uint32_t colliderSlot, bool onlyBarred = false);
    // Whether a sphere (a point for radius 0) touches the collider's inside.
    bool ContainsSphere(uint32_t slot, const Vec3& point, float radius, const Pose& frame) const;

    // Joints (joints.cpp).
    void LinkJoint(uint32_t slot);
    void UnlinkJoint(uint32_t slot);
    void DestroyJoint(uint32_t slot);

    // Fast bodies (fast_motion.cpp).
    void SweepFastBodies();

    // Notices (notices.cpp).
    void GatherContacts();
    void GatherTriggers();
    NoticeSide Side(uint32_t colliderSlot) const;

    // Resolves a solver object plus compound child index to a collider slot.
    uint32_t ColliderOf(const btCollisionObject* object, int childIndex) const;
    bool InMask(const physics::ColliderSlot& c, LayerMask mask, QueryTriggers triggers) const;
    LayerMask ObjectMask(LayerMask layers) const;
};

}  // namespace engine
