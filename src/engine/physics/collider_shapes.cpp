// Collider geometry: the solver's shape for a collider at its current scale,
// meshes, and the exact tests and bounds that queries use without the solver.
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

constexpr float kTiny = 1e-6f;  // below this a scaled size counts as zero
constexpr float kBoxMargin = 0.04f;

// Turns away NaN and infinity as well as zero and negative sizes, so none of them reaches a solver
// shape.
bool Usable(float value) { return std::isfinite(value) && value > kTiny; }

ScaledShape Scale(const ColliderDesc& desc, bool hasMesh) {
    ScaledShape out;
    out.type = desc.shape;
    out.axis = std::clamp(desc.axis, 0, 2);
    Vec3 s = glm::abs(desc.scale);
    // Keeps the sign of the scale while the sizes use its absolute value: a center at x = 1 with
    // scale -2 lands at x = -2, on the mirrored side.
    out.offset = desc.center * desc.scale;
    if (!Usable(s.x) || !Usable(s.y) || !Usable(s.z)) return out;
    switch (desc.shape) {
        case ShapeType::Box:
            // Half extents: size (1, 2, 1) at scale (2, 1, 1) gives (1, 1, 0.5). One flat side is
            // enough to make the box empty.
            out.half = desc.size * s * 0.5f;
            out.empty = !Usable(out.half.x) || !Usable(out.half.y) || !Usable(out.half.z);
            break;
        case ShapeType::Sphere:
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
            // becomes 1.5.
            out.radius = desc.radius * std::max({s.x, s.y, s.z});
            out.empty = !Usable(out.radius);
            break;
        case ShapeType::Capsule: {
            int a = out.axis;
            // The radius follows the larger of the two axes across the capsule, the length follows
            // its own axis, and the height includes the caps. On axis 1, radius 0.5 and height 2
            // at scale (1, 2, 3) give radius 1.5 and half segment 2 - 1.5 = 0.5. A height too
            // short for its caps is clamped to 0, which leaves a sphere.
            out.radius = desc.radius * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
            out.halfSegment = std::max(0.0f, desc.height * s[a] * 0.5f - out.radius);
            out.empty = !Usable(out.radius);
            break;
        }
        case ShapeType::Mesh:
            out.meshScale = desc.scale;
            out.empty = !hasMesh;
            break;
    }
    return out;
}

std::unique_ptr<btCollisionShape> MakeShape(const ScaledShape& s, MeshData* mesh) {
    switch (s.type) {
        case ShapeType::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(s.half));
            // The margin shrinks with thin boxes so that it stays well inside them: a smallest
            // half extent of 0.1 gives 0.025, and from 0.16 up the full 0.04 applies.
            box->setMargin(std::min(kBoxMargin, 0.25f * std::min({s.half.x, s.half.y, s.half.z})));
            return box;
        }
        case ShapeType::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case ShapeType::Capsule:
            // Bullet takes a capsule's height as the distance between the cap centers, not the
            // full length, hence twice the half segment.
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, 2 * s.halfSegment);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, 2 * s.halfSegment);
            return std::make_unique<btCapsuleShape>(s.radius, 2 * s.halfSegment);
        case ShapeType::Mesh:
            return std::make_unique<btScaledBvhTriangleMeshShape>(mesh->shape.get(), ToBt(s.meshScale));
    }
    return nullptr;
}

Vec3 Rotate(const Quat& q, const Vec3& v) { return q * v; }

}  // namespace

// Call it only while the collider is unlinked, because the old shape is freed here. An empty
// result leaves the shape null, and Link then keeps the collider out.
void PhysicsWorld::Impl::RebuildShape(uint32_t slot) {
    ColliderSlot& c = colliders.slots[slot];
    c.scaled = Scale(c.desc, c.mesh != nullptr);
    c.shape.reset();
    if (c.scaled.empty) return;
    c.shape = MakeShape(c.scaled, c.mesh.get());
    // ChildIndex finds the collider in its body's compound by this number.
    c.shape->setUserIndex(int(slot));
}

void PhysicsWorld::Impl::ColliderWorldTransform(uint32_t slot, Pose* pose) const {
    const ColliderSlot& c = colliders.slots[slot];
    if (c.body == 0) {
        *pose = c.desc.pose;
        return;
    }
    const Pose& body = bodies.slots[c.body].pose;
    // A carried collider's pose is relative to its body, so it is turned by the body's rotation
    // before the body's position is added. The scaled offset is not part of the result;
    // ContainsSphere, ColliderBoundsOf and ShapeTransform apply it themselves.
    pose->position = body.position + Rotate(body.rotation, c.desc.pose.position);
    pose->rotation = body.rotation * c.desc.pose.rotation;
}

// True as soon as the sphere touches the collider, not just when it lies inside. Meshes and empty
// shapes answer false, so a caller has to test meshes another way.
bool PhysicsWorld::Impl::ContainsSphere(uint32_t slot, const Vec3& point, float radius, const Pose& frame) const {
    const ColliderSlot& c = colliders.slots[slot];
    if (c.scaled.empty || c.scaled.type == ShapeType::Mesh) return false;
    // Brings the point into the shape's own space, where the shape is centered and unrotated. The
    // conjugate undoes the rotation only if the quaternion has unit length.
    Vec3 local = glm::conjugate(frame.rotation) * (point - frame.position) - c.scaled.offset;
    switch (c.scaled.type) {
        case ShapeType::Box: {
            // How far the point lies beyond the box on each axis, 0 where it is within. With half
            // extents of 1, a point at (3, 0.5, 0) gives (2, 0, 0), so a radius of 2 just touches.
            Vec3 outside = glm::max(glm::abs(local) - c.scaled.half, Vec3(0));
            return glm::dot(outside, outside) <= radius * radius;
        }
        case ShapeType::Sphere:
            return glm::length(local) <= c.scaled.radius + radius;
        case ShapeType::Capsule: {
            // Subtracting the nearest point of the segment leaves the vector from it, and the rest
            // is a sphere test. With a half segment of 1, a height of 3 becomes 2 and a height of
            // 0.4 becomes 0.
            local[c.scaled.axis] -= std::clamp(local[c.scaled.axis], -c.scaled.halfSegment, c.scaled.halfSegment);
            return glm::length(local) <= c.scaled.radius + radius;
        }
        case ShapeType::Mesh:
            break;
    }
    return false;
}

Bounds PhysicsWorld::ColliderBounds(ColliderId id) const {
    return m_Impl->Collider(id) ? m_Impl->ColliderBoundsOf(id.slot) : Bounds{};
}

Bounds PhysicsWorld::Impl::ColliderBoundsOf(uint32_t slot) const {
    const ColliderSlot* c = &colliders.slots[slot];
    Pose frame;
    ColliderWorldTransform(slot, &frame);
    Vec3 center = frame.position + Rotate(frame.rotation, c->scaled.offset);
    Vec3 extent(0);
    Mat3 turn = glm::mat3_cast(frame.rotation);
    // Absolute values add up what each local axis contributes, whichever way it points, which
    // gives the tightest upright box around a turned one. A unit half extent box turned 45 degrees
    // about z reaches 0.707 + 0.707 = 1.414 along x.
    Mat3 absTurn(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    const ScaledShape& s = c->scaled;
    if (s.empty) return {center, center};
    switch (s.type) {
        case ShapeType::Box:
            extent = absTurn * s.half;
            break;
        case ShapeType::Sphere:
            extent = Vec3(s.radius);
            break;
        case ShapeType::Capsule: {
            Vec3 axis(0);
            axis[s.axis] = s.halfSegment;
            extent = absTurn * axis + Vec3(s.radius);
            break;
        }
        case ShapeType::Mesh: {
            // A negative scale swaps the two ends, so the extent below takes an absolute value: x
            // from -1 to 3 at scale -2 gives 2 and -6, with middle -2 and extent 4.
            Vec3 lo = c->mesh->bounds.min * s.meshScale, hi = c->mesh->bounds.max * s.meshScale;
            Vec3 mid = (lo + hi) * 0.5f;
            center = frame.position + Rotate(frame.rotation, mid);
            extent = absTurn * glm::abs(hi - lo) * 0.5f;
            break;
        }
    }
    return {center - extent, center + extent};
}

MeshId PhysicsWorld::CreateMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices) {
    if (vertices.empty() || indices.empty() || indices.size() % 3 != 0) {
        log::Error("physics: a mesh needs vertices and whole triangles ({} vertices, {} indices)", vertices.size(),
                   indices.size());
        return {};
    }
    auto data = std::make_shared<MeshData>();
    // Starts at the first vertex and not at zero, or the box would stretch to the origin for
    // meshes that lie away from it.
    data->bounds = {vertices[0], vertices[0]};
    for (const Vec3& v : vertices) {
        data->vertices.insert(data->vertices.end(), {v.x, v.y, v.z});
        data->bounds.min = glm::min(data->bounds.min, v);
        data->bounds.max = glm::max(data->bounds.max, v);
    }
    for (uint32_t index : indices) {
        if (index >= vertices.size()) {
            log::Error("physics: mesh index {} is past its {} vertices", index, vertices.size());
            return {};
        }
        data->indices.push_back(int(index));
    }
    btIndexedMesh part;
    part.m_numTriangles = int(indices.size() / 3);
    // Bullet keeps these pointers and does not copy the arrays, so both vectors must be full by
    // now and live as long as the shape. That is why MeshData holds them together.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    data->array = std::make_unique<btTriangleIndexVertexArray>();
    data->array->addIndexedMesh(part, PHY_INTEGER);
    data->shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);

    // A slot is taken only once the mesh is built, so the failures above leave the table as it
    // was.
    uint32_t slot = m_Impl->meshes.Allocate();
    m_Impl->meshes.slots[slot].data = std::move(data);
    return {slot, m_Impl->meshes.slots[slot].generation};
}

void PhysicsWorld::DestroyMesh(MeshId id) {
    auto& table = m_Impl->meshes;
    if (id.slot == 0 || id.slot >= table.slots.size() || table.slots[id.slot].generation != id.generation ||
        !table.slots[id.slot].data) {
        return;
    }
    // Colliders hold their own share of the data, so those already using the mesh keep their
    // geometry; just the id stops working.
    table.Release(id.slot);
}

}  // namespace engine
