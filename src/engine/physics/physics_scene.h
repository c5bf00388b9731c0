// Binds the physics world to a scene world: it keeps the colliders and
// bodies in step with their objects, steps the solver inside each physics
// step of the frame, writes moved bodies back to their transforms, and
// hands the step's notices to the objects concerned. Queries made through
// it see every change made so far, in the same step too.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/handle.h"

namespace engine {

class World;
class Collider;
class Rigidbody;
class Object;

struct Collision {
    Collider* collider = nullptr;    // the other one
    Rigidbody* rigidbody = nullptr;  // the other one's, if any
    Vec3 point{0};
    Vec3 normal{0, 1, 0};      // toward the receiver
    Vec3 relativeVelocity{0};  // the other's minus the receiver's, before the solver
};

// Implemented by components that want the notices of their object: the
// body's object for a collider on a body, else the collider's own.
class PhysicsReceiver {
public:
    virtual ~PhysicsReceiver() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

struct SceneHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    int layer = 0;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

class PhysicsScene {
public:
    // The world's physics, made and hooked into its frame on first use.
    static PhysicsScene& Of(World& world);

    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    PhysicsWorld& Solver() { return m_Solver; }

    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, SceneHit* hit,
                 QueryTriggers triggers = QueryTriggers::Collide);
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, LayerMask mask,
                    SceneHit* hit, QueryTriggers triggers = QueryTriggers::Collide);
    int SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, LayerMask mask,
                      std::span<SceneHit> hits, QueryTriggers triggers = QueryTriggers::Collide);
    int OverlapSphere(const Vec3& center, float radius, LayerMask mask, std::span<Collider*> found,
                      QueryTriggers triggers = QueryTriggers::Collide);

    // Bookkeeping of the components, while they are active.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    // Brings the solver up to date with every object moved or changed.
    void Sync();

private:
    void Step();
    void WriteBack();
    void Deliver();
    SceneHit ToScene(const RaycastHit& hit) const;

    World& m_World;
    PhysicsWorld m_Solver;
    std::vector<Collider*> m_Colliders;  // active ones; removed on deactivation
    std::vector<Rigidbody*> m_Bodies;
    std::vector<RaycastHit> m_Hits;
    std::vector<ColliderId> m_Found;
    int m_SyncSystem = 0, m_SolveSystem = 0;
};

// The current world's.
PhysicsScene& Physics();

// Packs a component's id into the user data the solver hands back.
uint64_t PackId(ComponentId id);
ComponentId UnpackId(uint64_t packed);

}  // namespace engine
