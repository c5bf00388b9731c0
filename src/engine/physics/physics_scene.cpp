/*
 * Connects scene components with the physics solver in both directions. In a step, Sync pushes
 * changed transforms and colliders into the solver, the solver runs, WriteBack copies the results
 * to the transforms, and Deliver passes the notices to receivers. The transform version stored on
 * each body separates moves made by the scene from those written back here. Solver user data holds
 * packed component ids, which are resolved again at the time of use, so a destroyed component
 * turns up as null. Queries sync first, so they see moves made since the last step.
 */
#include "engine/physics/physics_scene.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Lets other step-sync systems (animation moving bones) run first.
constexpr int kSyncOrder = 1000;

// Every active, enabled receiver on an object.
template <typename Call>
void Notify(Object* object, Call call) {
    if (!object || !object->ActiveInHierarchy()) return;
    // Goes by index and reads the size again on each pass, because a handler may add components
    // and so move the list. Whether a receiver is active is checked just before its call, as an
    // earlier handler may have switched it off.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* receiver = dynamic_cast<PhysicsReceiver*>(component);
        if (receiver && component->IsActiveAndEnabled()) call(*receiver);
    }
}

}  // namespace

// Generation in the high half, index in the low half: generation 2 and index 5 pack to
// 0x0000000200000005.
uint64_t PackId(ComponentId id) { return (uint64_t(id.generation) << 32) | id.index; }
ComponentId UnpackId(uint64_t packed) { return {uint32_t(packed & 0xffffffffu), uint32_t(packed >> 32)}; }

PhysicsScene& PhysicsScene::Of(World& world) {
    // Made on first use, one for each world; later calls return the same scene.
    if (PhysicsScene* scene = world.Service<PhysicsScene>()) return *scene;
    return world.SetService(std::make_unique<PhysicsScene>(world));
}

PhysicsScene& Physics() { return PhysicsScene::Of(World::Current()); }

PhysicsScene::PhysicsScene(World& world) : m_World(world) {
    m_SyncSystem = world.AddSystem(
        Phase::StepSync, [this] { Sync(); }, kSyncOrder);
    m_SolveSystem = world.AddSystem(Phase::StepSolve, [this] { Step(); });
    m_Hits.reserve(64);
    m_Found.reserve(64);
}

PhysicsScene::~PhysicsScene() {
    // Both systems captured this object, so they must not outlive it.
    m_World.RemoveSystem(m_SyncSystem);
    m_World.RemoveSystem(m_SolveSystem);
}

void PhysicsScene::Add(Collider& collider) {
    // Adding twice has no effect, so a body or collider is not synced twice in one pass.
    if (std::find(m_Colliders.begin(), m_Colliders.end(), &collider) == m_Colliders.end())
        m_Colliders.push_back(&collider);
}
void PhysicsScene::Remove(Collider& collider) { std::erase(m_Colliders, &collider); }
void PhysicsScene::Add(Rigidbody& body) {
    if (std::find(m_Bodies.begin(), m_Bodies.end(), &body) == m_Bodies.end()) m_Bodies.push_back(&body);
}
void PhysicsScene::Remove(Rigidbody& body) { std::erase(m_Bodies, &body); }

void PhysicsScene::Sync() {
    for (Rigidbody* body : m_Bodies) {
        const Transform& transform = body->GetTransform();
        // An unchanged version means nobody has moved the object since the last sync or
        // write-back, so the solver's own motion is left alone.
        if (transform.Version() == body->m_SeenVersion) continue;
        body->m_SeenVersion = transform.Version();
        Pose pose{transform.Position(), transform.Rotation()};
        // A kinematic body is moved to its new pose as a motion, while a dynamic one is simply
        // placed there.
        if (body->m_IsKinematic) {
            m_Solver.MoveKinematic(body->m_Body, pose);
        } else {
            m_Solver.SetBodyPose(body->m_Body, pose);
        }
    }
    for (Collider* collider : m_Colliders) collider->Sync(m_Solver);
}

void PhysicsScene::Step() {
    // Systems that ran after the StepSync pass may have moved things, so changes are picked up
    // once more.
    Sync();
    m_Solver.Step(Time::Delta());
    WriteBack();
    Deliver();
}

void PhysicsScene::WriteBack() {
    for (Rigidbody* body : m_Bodies) {
        // Kinematic bodies follow their transforms and not the other way round, and a sleeping
        // body has not moved.
        if (body->m_IsKinematic || m_Solver.IsSleeping(body->m_Body)) continue;
        Pose pose = m_Solver.BodyPose(body->m_Body);
        Transform& transform = body->GetTransform();
        transform.SetPose(pose.position, pose.rotation);
        // Read after SetPose, which changes the version. Without this the next Sync would take the
        // solver's own result for a move by the scene and place the body again.
        body->m_SeenVersion = transform.Version();
    }
}

void PhysicsScene::Deliver() {
    // Ids all the way: a handler may destroy or switch off anything.
    auto colliderOf = [&](const NoticeSide& side) {
        return dynamic_cast<Collider*>(m_World.Resolve(UnpackId(side.colliderUserData)));
    };
    auto targetOf = [&](const NoticeSide& side) -> Object* {
        // Notices go to the object that owns the body if there is one, so a receiver there hears
        // about all the colliders the body carries. A collider without a body is told on its own
        // object.
        Component* owner = m_World.Resolve(UnpackId(side.body ? side.bodyUserData : side.colliderUserData));
        return owner ? &owner->GetObject() : nullptr;
    };
    for (const TriggerNotice& notice : m_Solver.Triggers()) {
        Collider* trigger = colliderOf(notice.trigger);
        Collider* other = colliderOf(notice.other);
        if (!trigger || !other) continue;
        auto send = [&](Object* target, Collider& about) {
            Notify(target,
                   [&](PhysicsReceiver& r) { notice.enter ? r.OnTriggerEnter(about) : r.OnTriggerExit(about); });
        };
        send(targetOf(notice.trigger), *other);
        // The first handler may have destroyed either collider, so both are looked up again before
        // the other side is told.
        if ((other = colliderOf(notice.other)) && (trigger = colliderOf(notice.trigger)))
            send(targetOf(notice.other), *trigger);
    }
    for (const ContactNotice& notice : m_Solver.Contacts()) {
        // Each contact is told to both sides, the second time with the notice flipped, so a
        // receiver finds itself as a and the other collider as b. Ids are resolved inside the loop
        // because the first side's handler may destroy the second.
        for (const ContactNotice& side : {notice, notice.Flipped()}) {
            Collider* other = colliderOf(side.b);
            if (!other) continue;
            Collision collision{other, other->AttachedRigidbody(), side.point, side.normal, side.relativeVelocity};
            Notify(targetOf(side.a), [&](PhysicsReceiver& r) { r.OnCollisionEnter(collision); });
        }
    }
}

SceneHit PhysicsScene::ToScene(const RaycastHit& hit) const {
    SceneHit out;
    // Null if the component behind the hit is gone; the point, normal and distance are still
    // filled in.
    out.collider = dynamic_cast<Collider*>(m_World.Resolve(UnpackId(hit.colliderUserData)));
    out.rigidbody = out.collider ? out.collider->AttachedRigidbody() : nullptr;
    out.layer = hit.layer;
    out.point = hit.point;
    out.normal = hit.normal;
    out.distance = hit.distance;
    return out;
}

bool PhysicsScene::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, SceneHit* hit,
                           QueryTriggers triggers) {
    Sync();
    RaycastHit raw;
    // On a miss the caller's hit is left untouched. The caller may pass null if only the answer
    // matters.
    if (!m_Solver.Raycast(origin, direction, maxDistance, mask, &raw, triggers)) return false;
    if (hit) *hit = ToScene(raw);
    return true;
}

bool PhysicsScene::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              LayerMask mask, SceneHit* hit, QueryTriggers triggers) {
    Sync();
    RaycastHit raw;
    if (!m_Solver.SphereCast(origin, radius, direction, maxDistance, mask, &raw, triggers)) return false;
    if (hit) *hit = ToScene(raw);
    return true;
}

int PhysicsScene::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                LayerMask mask, std::span<SceneHit> hits, QueryTriggers triggers) {
    Sync();
    // The scratch list takes the size of the caller's span, which limits how many hits the solver
    // can return. It is shared between calls, so its contents last only until the next one.
    m_Hits.resize(hits.size());
    int count = m_Solver.SphereCastAll(origin, radius, direction, maxDistance, mask, m_Hits, triggers);
    for (int i = 0; i < count; ++i) hits[size_t(i)] = ToScene(m_Hits[size_t(i)]);
    return count;
}

int PhysicsScene::OverlapSphere(const Vec3& center, float radius, LayerMask mask, std::span<Collider*> found,
                                QueryTriggers triggers) {
    Sync();
    m_Found.resize(found.size());
    int count = m_Solver.OverlapSphere(center, radius, mask, m_Found, triggers);
    for (int i = 0; i < count; ++i) {
        const ColliderDesc* desc = m_Solver.Describe(m_Found[size_t(i)]);
        // An entry can be null if its component no longer resolves. It still counts, so callers
        // must check each pointer.
        found[size_t(i)] = desc ? dynamic_cast<Collider*>(m_World.Resolve(UnpackId(desc->userData))) : nullptr;
    }
    return count;
}

}  // namespace engine
