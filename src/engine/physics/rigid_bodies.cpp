// Bodies: creation, settings that switch at run time, poses and velocities.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

// Bullet's defaults put slow bodies to sleep too eagerly for rolling wrecks.
constexpr float kSleepLinear = 0.2f;   // m/s
constexpr float kSleepAngular = 0.2f;  // rad/s

}  // namespace

// Pushes the whole desc onto the Bullet body rather than just what changed, so a caller need not
// know what was set before. The collision shape and collider list must be current, since inertia
// and sweep sizes come from them.
void PhysicsWorld::Impl::ApplyBodySettings(uint32_t slot) {
    BodySlot& body = bodies.slots[slot];
    btRigidBody& rigid = *body.rigid;
    const BodyDesc& desc = body.desc;
    // Both type bits are cleared first, so a switched body does not carry over the flag of its old
    // type.
    int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (desc.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (desc.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);

    bool dynamic = desc.type == BodyType::Dynamic;
    // Bullet reads zero mass as immovable, so a dynamic body with mass 0 gets 0.0001, while static
    // and kinematic bodies pass 0.
    float mass = dynamic ? std::max(desc.mass, 1e-4f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    // Must follow setMassProps: Bullet turns this acceleration into a force with the mass it holds
    // at that moment.
    rigid.setGravity(dynamic && desc.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    rigid.setAngularFactor(desc.freezeRotation ? 0.0f : 1.0f);
    rigid.setLinearFactor(btVector3(1, desc.freezeY ? 0.0f : 1.0f, 1));
    rigid.updateInertiaTensor();
    if (!dynamic) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    // The factors scale what forces and impulses add, not the speed a body already has, so that
    // speed is taken out here.
    if (desc.freezeRotation) rigid.setAngularVelocity(btVector3(0, 0, 0));
    if (desc.freezeY) {
        btVector3 v = rigid.getLinearVelocity();
        rigid.setLinearVelocity(btVector3(v.x(), 0, v.z()));
    }
    // The forced call is needed because setActivationState does not leave DISABLE_DEACTIVATION,
    // the state a kinematic body is given.
    rigid.forceActivationState(desc.type == BodyType::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (desc.type == BodyType::Static) rigid.forceActivationState(ISLAND_SLEEPING);

    // Sweeps keep a fast body from passing through thin walls in one step.
    float smallest = 0;
    // Zero means no size found yet. A box with half extents 0.5, 0.1, 0.3 and a sphere of radius
    // 0.2 give 0.1, so a dynamic body gets a threshold and a swept radius of 0.05.
    for (uint32_t index : body.colliders) {
        const ColliderSlot& c = colliders.slots[index];
        if (!IsSolidChild(c) || c.scaled.empty) continue;
        float size = c.scaled.type == ShapeType::Box ? std::min({c.scaled.half.x, c.scaled.half.y, c.scaled.half.z})
                                                     : c.scaled.radius;
        smallest = smallest == 0 ? size : std::min(smallest, size);
    }
    // A threshold of 0 turns Bullet's continuous test off.
    rigid.setCcdMotionThreshold(dynamic ? smallest * 0.5f : 0.0f);
    rigid.setCcdSweptSphereRadius(smallest * 0.5f);
}

void PhysicsWorld::Impl::AddBodyToWorld(uint32_t slot) {
    BodySlot& body = bodies.slots[slot];
    if (body.inWorld) return;
    LayerMask group = body.layers;
    // With no solid collider the group is 0 and the mask is forced to 0, so the body pairs with
    // nothing.
    world->addRigidBody(body.rigid.get(), int(group), group ? int(ObjectMask(group)) : 0);
    // Runs after the add because addRigidBody may change the activation state; a dynamic body thus
    // enters awake.
    ApplyBodySettings(slot);
    body.inWorld = true;
    // Solid colliders came in with the compound; the others have objects of their own to link.
    for (uint32_t index : body.colliders) {
        if (!IsSolidChild(colliders.slots[index])) Link(index);
    }
    for (uint32_t joint : body.joints) LinkJoint(joint);
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(uint32_t slot) {
    BodySlot& body = bodies.slots[slot];
    if (!body.inWorld) return;
    // Constraints refer to the rigid body, so the joints are unlinked before it leaves the world.
    for (uint32_t joint : body.joints) UnlinkJoint(joint);
    for (uint32_t index : body.colliders) {
        if (!IsSolidChild(colliders.slots[index])) Unlink(index);
        ForgetPairs(index);
    }
    world->removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

void PhysicsWorld::Impl::RebuildCompound(uint32_t slot) {
    BodySlot& body = bodies.slots[slot];
    LayerMask layers = 0;
    for (uint32_t index : body.colliders) {
        const ColliderSlot& c = colliders.slots[index];
        // The body's filter is the union of its solid colliders' layers: one on layer 2 and one on
        // layer 5 give a mask with both.
        if (IsSolidChild(c) && c.inWorld) layers |= LayerBit(c.desc.layer);
    }
    body.compound->recalculateLocalAabb();
    // The compound always lists the solid colliders, but a lone one sitting
    // on the body's origin is handed to the solver directly: it spares every
    // pair test a level of indirection.
    btCollisionShape* shape = body.emptyShape.get();
    int children = body.compound->getNumChildShapes();
    if (children == 1 && body.compound->getChildTransform(0) == btTransform::getIdentity()) {
        shape = body.compound->getChildShape(0);
    } else if (children > 0) {
        shape = body.compound.get();
    }
    // Going from one centred child to two swaps the child shape for the compound and forces a
    // re-add; a third child on a known layer does not.
    bool readd = body.inWorld && (shape != body.rigid->getCollisionShape() || layers != body.layers);
    // The broadphase keeps a proxy's shape type and filter, so a change of
    // either needs the body taken out and put back; velocities survive it.
    if (readd) world->removeRigidBody(body.rigid.get());
    body.rigid->setCollisionShape(shape);
    body.layers = layers;
    // Mass properties and sweep sizes depend on the shape, so they are worked out again once it is
    // set.
    ApplyBodySettings(slot);
    if (readd) {
        world->addRigidBody(body.rigid.get(), int(layers), layers ? int(ObjectMask(layers)) : 0);
        ApplyBodySettings(slot);
    } else if (body.inWorld) {
        // The same compound may have grown or shrunk, so its broadphase box is refreshed in place.
        world->updateSingleAabb(body.rigid.get());
    }
    body.rigid->activate(true);
}

// Solid children follow the body through the compound and have no object; colliders with one must
// be moved by hand.
void PhysicsWorld::Impl::SyncAttachedTriggers(uint32_t slot) {
    for (uint32_t index : bodies.slots[slot].colliders) {
        if (colliders.slots[index].object) UpdateColliderObject(index);
    }
}

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    Impl& m = *m_Impl;
    uint32_t slot = m.bodies.Allocate();
    // Taken after Allocate, which may grow the vector and move the slots.
    BodySlot& body = m.bodies.slots[slot];
    body.alive = true;
    body.desc = desc;
    body.compound = std::make_unique<btCompoundShape>(true, 0);
    body.emptyShape = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.emptyShape.get());
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    body.rigid = std::make_unique<btRigidBody>(info);
    // The two user indices lead from a solver object back to its slot.
    body.rigid->setUserIndex(int(slot));
    body.rigid->setUserIndex2(kKindBody);
    // Keeps addRigidBody from replacing the gravity that ApplyBodySettings chose for this body.
    body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.pose = desc.pose;
    body.rigid->setWorldTransform(ToBt(desc.pose));
    body.rigid->setInterpolationWorldTransform(ToBt(desc.pose));
    // The type flags must be in place before the add, as addRigidBody sorts bodies by them.
    m.ApplyBodySettings(slot);
    if (desc.enabled) m.AddBodyToWorld(slot);
    return m.BodyIdOf(slot);
}

// Colliders outlive their body and become static ones where they stand. The joint loop relies on
// DestroyJoint taking each joint out of this body's list.
void PhysicsWorld::DestroyBody(BodyId id) {
    Impl& m = *m_Impl;
    if (!m.Body(id)) return;
    BodySlot& body = m.bodies.slots[id.slot];
    while (!body.joints.empty()) m.DestroyJoint(body.joints.back());
    m.RemoveBodyFromWorld(id.slot);
    // Moved out because Release resets the slot, and the list is needed after that.
    std::vector<uint32_t> orphans = std::move(body.colliders);
    for (uint32_t index : orphans) {
        ColliderSlot& c = m.colliders.slots[index];
        m.Unlink(index);
        // The world pose has to be worked out while c.body still names this body; it then replaces
        // the pose relative to the body.
        m.ColliderWorldTransform(index, &c.desc.pose);
        c.body = 0;
    }
    m.bodies.Release(id.slot);
    // Linking waits until each collider has body 0 and its world pose.
    for (uint32_t index : orphans) m.Link(index);
}

bool PhysicsWorld::IsValid(BodyId id) const { return m_Impl->Body(id) != nullptr; }

void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
    BodySlot* body = m_Impl->Body(id);
    if (!body || body->desc.enabled == enabled) return;
    body->desc.enabled = enabled;
    if (!enabled) {
        m_Impl->RemoveBodyFromWorld(id.slot);
        return;
    }
    // A body enabled again starts from rest, without the motion or forces it had when it was
    // disabled.
    body->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    body->rigid->clearForces();
    body->angularAcceleration = Vec3(0);
    body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
    m_Impl->AddBodyToWorld(id.slot);
}

void PhysicsWorld::SetBodyUserData(BodyId id, uint64_t userData) {
    if (BodySlot* body = m_Impl->Body(id)) body->desc.userData = userData;
}

void PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
    BodySlot* body = m_Impl->Body(id);
    if (!body) return;
    body->pose = pose;
    body->rigid->setWorldTransform(ToBt(pose));
    // Moving both transforms together makes this a teleport: no velocity is read out of the jump.
    body->rigid->setInterpolationWorldTransform(ToBt(pose));
    if (body->inWorld) {
        m_Impl->world->updateSingleAabb(body->rigid.get());
        if (body->desc.type != BodyType::Static) body->rigid->activate(true);
    }
    m_Impl->SyncAttachedTriggers(id.slot);
}

void PhysicsWorld::MoveKinematic(BodyId id, const Pose& pose) {
    BodySlot* body = m_Impl->Body(id);
    if (!body) return;
    if (body->desc.type != BodyType::Kinematic) {
        SetBodyPose(id, pose);
        return;
    }
    // The step derives the body's velocity from the last pose to this one.
    body->pose = pose;
    // The interpolation transform is left behind, unlike in SetBodyPose, since the gap between the
    // two gives the velocity.
    body->rigid->setWorldTransform(ToBt(pose));
    if (body->inWorld) m_Impl->world->updateSingleAabb(body->rigid.get());
    m_Impl->SyncAttachedTriggers(id.slot);
}

// A stale id yields a default pose, so callers who must tell the difference check IsValid first.
Pose PhysicsWorld::BodyPose(BodyId id) const {
    const BodySlot* body = m_Impl->Body(id);
    return body ? body->pose : Pose{};
}

}  // namespace engine
