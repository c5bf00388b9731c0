// The rigid-body world: bodies, their colliders, triggers, joints and the
// queries that game code asks of them. The owner steps it at a fixed rate
// and walks the notices that each step leaves behind.
//
// Everything is addressed by ids that go stale when their thing is
// destroyed, so a kept id can never reach a reused slot. Changes take effect
// at once: a collider disabled, moved or put on another layer is seen that
// way by the very next query, without waiting for a step.
#pragma once

#include "engine/physics/physics_types.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class PhysicsWorld {
public:
    static constexpr float kStep = 0.02f;            // seconds
    static constexpr float kMaxAngularSpeed = 7.0f;  // rad/s
    static inline const Vec3 kDefaultGravity{0, -9.81f, 0};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Advances by dt and gathers the notices of that step; the lists below
    // are replaced on every step and stay valid until the next one.
    void Step(float dt = kStep);
    const std::vector<ContactNotice>& Contacts() const;
    const std::vector<TriggerNotice>& Triggers() const;

    Vec3 Gravity() const;
    // All layers collide with all until told otherwise.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // Bodies.
    BodyId CreateBody(const BodyDesc& desc);
    // Its colliders stay where they are, as static colliders.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    // Removing a body keeps it, out of the world; putting it back drops its
    // old contacts and velocities.
    void SetBodyEnabled(BodyId body, bool enabled);
    void SetBodyUserData(BodyId body, uint64_t userData);

    // Teleports, also while the body is disabled.
    void SetBodyPose(BodyId body, const Pose& pose);
    // A kinematic body's move for the coming step: it pushes what it meets.
    void MoveKinematic(BodyId body, const Pose& pose);
    Pose BodyPose(BodyId body) const;

    void SetBodyType(BodyId body, BodyType type);
    void SetMass(BodyId body, float mass);
    void SetUseGravity(BodyId body, bool useGravity);
    void SetDrag(BodyId body, float drag);
    void SetAngularDrag(BodyId body, float angularDrag);
    void SetFreezeRotation(BodyId body, bool freeze);
    void SetFreezeY(BodyId body, bool freeze);

    // Writes are ignored unless the body is dynamic. A kinematic body reads
    // back the velocity of its last move, a static one zero.
    void SetLinearVelocity(BodyId body, const Vec3& velocity);
    Vec3 LinearVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, const Vec3& radiansPerSecond);
    Vec3 AngularVelocity(BodyId body) const;
    void AddForce(BodyId body, const Vec3& amount, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId body, const Vec3& amount, ForceMode mode = ForceMode::Force);
    bool IsSleeping(BodyId body) const;

    // Meshes shared by mesh colliders; a mesh lives on while colliders use it.
    MeshId CreateMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices);
    void DestroyMesh(MeshId mesh);

    // Colliders. Without a body the collider is static and its pose is in
    // the world.
    ColliderId CreateCollider(BodyId body, const ColliderDesc& desc);
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    // Moves a collider to another body (or none) with a pose relative to it.
    void AttachCollider(ColliderId collider, BodyId body, const Pose& pose);
    BodyId ColliderBody(ColliderId collider) const;

    void SetColliderEnabled(ColliderId collider, bool enabled);
    void SetColliderLayer(ColliderId collider, int layer);
    void SetColliderTrigger(ColliderId collider, bool trigger);
    void SetColliderPose(ColliderId collider, const Pose& pose);
    void SetColliderScale(ColliderId collider, const Vec3& scale);
    void SetColliderCenter(ColliderId collider, const Vec3& center);
    void SetBoxSize(ColliderId collider, const Vec3& size);
    void SetRadius(ColliderId collider, float radius);
    void SetCapsuleHeight(ColliderId collider, float height);
    void SetColliderMesh(ColliderId collider, MeshId mesh);
    const ColliderDesc* Describe(ColliderId collider) const;
    // World-space bounds as the collider stands, also while it is disabled.
    Bounds ColliderBounds(ColliderId collider) const;

    // Queries. A single cast gives the nearest hit and passes through what
    // it starts inside; length 0 hits nothing. SphereCastAll also reports
    // what overlaps the sphere at the start (distance 0) and fills as much
    // of the buffer as it can, nearest first.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, RaycastHit* hit,
                 QueryTriggers triggers = QueryTriggers::Collide) const;
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, LayerMask mask,
                    RaycastHit* hit, QueryTriggers triggers = QueryTriggers::Collide) const;
    int SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, LayerMask mask,
                      std::span<RaycastHit> hits, QueryTriggers triggers = QueryTriggers::Collide) const;
    int OverlapSphere(const Vec3& center, float radius, LayerMask mask, std::span<ColliderId> found,
                      QueryTriggers triggers = QueryTriggers::Collide) const;
    int OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                   std::span<ColliderId> found, QueryTriggers triggers = QueryTriggers::Collide) const;

    // Joints between two dynamic bodies; they go with either body.
    JointId CreateJoint(const JointDesc& desc);
    void DestroyJoint(JointId joint);
    bool IsValid(JointId joint) const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
