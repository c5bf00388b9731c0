/*
 * Builds and tears down the Bullet world, resolves ids to slots, and advances the simulation one
 * step at a time. Step empties the notice lists, damps the dynamic bodies and records their
 * velocities, lets Bullet solve, and then copies the results into the slots before contacts and
 * triggers are gathered, so gathering sees the finished poses. Layer rules sit in a matrix with
 * one mask per layer, which SetLayersCollide keeps symmetric. Slot 0 of the body and collider
 * tables stands for none, which is why the lookups refuse it.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

// Decides which pairs the solver considers. Triggers never take part: each
// step tests them on their own. Two things that cannot move (static or
// kinematic) have nothing to solve, and the layers must collide both ways.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
               (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    }
};

// The floor at 0 lets a strong drag stop a body but not reverse it: drag 10 at dt 0.02 gives 0.8,
// while drag 60 gives 0 instead of -0.2.
float Damped(float drag, float dt) { return std::max(0.0f, 1.0f - drag * dt); }

}  // namespace

PhysicsWorld::Impl::Impl() {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    // Bullet keeps only a raw pointer to the filter, so it must live as long as the pair cache
    // uses it.
    pairFilter = std::make_unique<PairFilter>();
    world->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    world->setGravity(ToBt(gravity));
    // Six passes hold a pile of crates and a ragdoll well enough, for less
    // than the solver's default ten cost.
    world->getSolverInfo().m_numIterations = 6;
    matrix.fill(kAllLayers);
    touchesNow.reserve(256);
    touchesBefore.reserve(256);
    overlapsNow.reserve(256);
    overlapsBefore.reserve(256);
    contacts.reserve(128);
    triggers.reserve(128);
    scratchHits.reserve(64);
}

// Bullet holds raw pointers to joints, colliders and bodies, so they leave the world before the
// tables that own them are cleared. Joints go first because a constraint refers to its bodies. The
// world is reset while the dispatcher, broadphase and solver it works with still exist.
PhysicsWorld::Impl::~Impl() {
    for (JointSlot& joint : joints.slots) {
        if (joint.inWorld) world->removeConstraint(joint.constraint.get());
    }
    for (ColliderSlot& collider : colliders.slots) {
        if (collider.inWorld && collider.object) world->removeCollisionObject(collider.object.get());
    }
    for (BodySlot& body : bodies.slots) {
        if (body.inWorld) world->removeRigidBody(body.rigid.get());
    }
    joints.slots.clear();
    colliders.slots.clear();
    bodies.slots.clear();
    meshes.slots.clear();
    world.reset();
}

MeshData::~MeshData() = default;

// Gives null for the empty id, a slot past the table, a dead slot or an older generation: id {3,
// 1} finds nothing once slot 3 carries generation 2.
BodySlot* PhysicsWorld::Impl::Body(BodyId id) {
    if (id.slot == 0 || id.slot >= bodies.slots.size()) return nullptr;
    BodySlot& slot = bodies.slots[id.slot];
    return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const BodySlot* PhysicsWorld::Impl::Body(BodyId id) const { return const_cast<Impl*>(this)->Body(id); }

ColliderSlot* PhysicsWorld::Impl::Collider(ColliderId id) {
    if (id.slot == 0 || id.slot >= colliders.slots.size()) return nullptr;
    ColliderSlot& slot = colliders.slots[id.slot];
    return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const ColliderSlot* PhysicsWorld::Impl::Collider(ColliderId id) const { return const_cast<Impl*>(this)->Collider(id); }

BodyId PhysicsWorld::Impl::BodyIdOf(uint32_t slot) const {
    return slot == 0 ? BodyId{} : BodyId{slot, bodies.slots[slot].generation};
}

ColliderId PhysicsWorld::Impl::ColliderIdOf(uint32_t slot) const {
    return slot == 0 ? ColliderId{} : ColliderId{slot, colliders.slots[slot].generation};
}

// Joins the matrix rows of the given layers: for layers 0 and 2 the result is matrix[0] |
// matrix[2], and no layers give 0.
LayerMask PhysicsWorld::Impl::ObjectMask(LayerMask layers) const {
    LayerMask mask = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layers & LayerBit(layer)) mask |= matrix[layer];
    }
    return mask;
}

PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
    Impl& m = *m_Impl;
    m.contacts.clear();
    m.triggers.clear();
    // Written as a negation so that NaN is refused along with zero and negative steps. The lists
    // are already empty by then, so old notices are not delivered twice.
    if (!(dt > 0)) return;

    // Drag is a plain per-step factor, applied before the solver, and the
    // velocities that contact notices report are taken right after it.
    for (BodySlot& body : m.bodies.slots) {
        if (!body.alive || !body.inWorld || body.desc.type != BodyType::Dynamic) continue;
        btRigidBody& rigid = *body.rigid;
        btVector3 angular = rigid.getAngularVelocity() * Damped(body.desc.angularDrag, dt);
        // Torque gathered since the last step is spent here and then zeroed, so it acts for one
        // step only. The angular factor removes it on axes whose rotation is locked.
        angular += ToBt(body.angularAcceleration * dt) * rigid.getAngularFactor();
        body.angularAcceleration = Vec3(0);
        if (angular.length() > kMaxAngularSpeed) angular *= kMaxAngularSpeed / angular.length();
        rigid.setAngularVelocity(angular);
        rigid.setLinearVelocity(rigid.getLinearVelocity() * Damped(body.desc.drag, dt));
        body.stepVelocity = FromBt(rigid.getLinearVelocity());
        body.stepStart = FromBt(rigid.getWorldTransform().getOrigin());
    }

    // With 0 substeps Bullet takes a single step of exactly dt and carries no leftover time into
    // the next call.
    m.world->stepSimulation(dt, 0, dt);
    m.SweepFastBodies();

    for (uint32_t slot = 1; slot < m.bodies.slots.size(); ++slot) {
        BodySlot& body = m.bodies.slots[slot];
        if (!body.alive || !body.inWorld || body.desc.type == BodyType::Static) continue;
        btRigidBody& rigid = *body.rigid;
        if (body.desc.type == BodyType::Kinematic) {
            // Read after the step because Bullet works out a kinematic body's velocity from its
            // movement during the step.
            body.stepVelocity = FromBt(rigid.getLinearVelocity());
        } else {
            btVector3 angular = rigid.getAngularVelocity();
            // A sleeping body is not moved by the solver, so its stored pose still holds.
            if (rigid.isActive()) body.pose = FromBt(rigid.getWorldTransform());
            // Clamped a second time because the solver's impulses can spin a body past the limit
            // set before the step.
            if (angular.length() > kMaxAngularSpeed)
                rigid.setAngularVelocity(angular * (kMaxAngularSpeed / angular.length()));
        }
        m.SyncAttachedTriggers(slot);
    }
    m.GatherContacts();
    m.GatherTriggers();
}

const std::vector<ContactNotice>& PhysicsWorld::Contacts() const { return m_Impl->contacts; }
const std::vector<TriggerNotice>& PhysicsWorld::Triggers() const { return m_Impl->triggers; }

Vec3 PhysicsWorld::Gravity() const { return m_Impl->gravity; }

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        log::Error("physics: layer pair {} and {} is out of 0..31", layerA, layerB);
        return;
    }
    Impl& m = *m_Impl;
    // Each call changes one direction, so both are made to keep the matrix symmetric: for layers 3
    // and 5, bit 5 of row 3 and bit 3 of row 5.
    auto set = [&](int row, int column) {
        m.matrix[row] = collide ? (m.matrix[row] | LayerBit(column)) : (m.matrix[row] & ~LayerBit(column));
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Pairs already made by the broadphase were made under the old matrix.
    for (uint32_t slot = 1; slot < m.colliders.slots.size(); ++slot) {
        ColliderSlot& collider = m.colliders.slots[slot];
        if (!collider.alive || !collider.inWorld) continue;
        m.ForgetPairs(slot, true);
        // A collider without an object of its own is part of a body's shape and is covered by the
        // loop over bodies below.
        if (collider.object) {
            m.Unlink(slot);
            m.Link(slot);
        }
    }
    for (uint32_t slot = 1; slot < m.bodies.slots.size(); ++slot) {
        if (!m.bodies.slots[slot].alive || !m.bodies.slots[slot].inWorld) continue;
        m.RemoveBodyFromWorld(slot);
        m.AddBodyToWorld(slot);
    }
}

// Reading one row is enough because the matrix is symmetric. A layer out of range collides with
// nothing and is not logged.
bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return (m_Impl->matrix[layerA] & LayerBit(layerB)) != 0;
}

}  // namespace engine
