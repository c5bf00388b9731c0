// Joints between two dynamic bodies, enough for ragdolls: a cone-twist for
// shoulders and hips, a hinge for knees and elbows. A joint is in the solver
// only while both of its bodies are.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

void PhysicsWorld::Impl::LinkJoint(uint32_t slot) {
    JointSlot& joint = joints.slots[slot];
    // Can be called whenever one of the bodies enters: it does nothing until both are in, and
    // nothing if the joint is linked already.
    if (joint.inWorld || !bodies.slots[joint.a].inWorld || !bodies.slots[joint.b].inWorld) return;
    world->addConstraint(joint.constraint.get(), true);  // jointed bodies do not collide
    joint.inWorld = true;
}

void PhysicsWorld::Impl::UnlinkJoint(uint32_t slot) {
    JointSlot& joint = joints.slots[slot];
    if (!joint.inWorld) return;
    // The world holds a bare pointer while the slot owns the constraint, so the constraint can be
    // linked again later.
    world->removeConstraint(joint.constraint.get());
    joint.inWorld = false;
}

void PhysicsWorld::Impl::DestroyJoint(uint32_t slot) {
    // Must come first: releasing the slot while the solver still lists the constraint would leave
    // it a dangling pointer. The slot is taken as given; the public call checks the id.
    UnlinkJoint(slot);
    JointSlot& joint = joints.slots[slot];
    // Both bodies list the joint, so both lists must lose the slot before another joint can reuse
    // it.
    std::erase(bodies.slots[joint.a].joints, slot);
    std::erase(bodies.slots[joint.b].joints, slot);
    joints.Release(slot);
}

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
    Impl& m = *m_Impl;
    BodySlot* a = m.Body(desc.a);
    BodySlot* b = m.Body(desc.b);
    if (!a || !b || a == b || a->desc.type != BodyType::Dynamic || b->desc.type != BodyType::Dynamic) {
        log::Error("physics: a joint needs two different dynamic bodies");
        return {};
    }
    // Each frame is given in its own body's space, and the solver tries to bring the two together.
    btTransform frameA = ToBt(desc.anchorInA), frameB = ToBt(desc.anchorInB);
    std::unique_ptr<btTypedConstraint> constraint;
    if (desc.type == JointType::ConeTwist) {
        auto cone = std::make_unique<btConeTwistConstraint>(*a->rigid, *b->rigid, frameA, frameB);
        // Limits are described in degrees and Bullet wants radians, so 90 becomes about 1.571.
        cone->setLimit(desc.swing1 * math::kDegToRad, desc.swing2 * math::kDegToRad, desc.twist * math::kDegToRad);
        constraint = std::move(cone);
    } else {
        auto hinge = std::make_unique<btHingeConstraint>(*a->rigid, *b->rigid, frameA, frameB);
        hinge->setLimit(desc.hingeLow * math::kDegToRad, desc.hingeHigh * math::kDegToRad);
        constraint = std::move(hinge);
    }
    // Growing the joint table does not move the body slots, so a and b still hold below.
    uint32_t slot = m.joints.Allocate();
    JointSlot& joint = m.joints.slots[slot];
    joint.alive = true;
    joint.a = desc.a.slot;
    joint.b = desc.b.slot;
    joint.constraint = std::move(constraint);
    a->joints.push_back(slot);
    b->joints.push_back(slot);
    // If either body is out of the world, the joint exists with a valid id but has no effect yet.
    m.LinkJoint(slot);
    return {slot, joint.generation};
}

void PhysicsWorld::DestroyJoint(JointId id) {
    if (IsValid(id)) m_Impl->DestroyJoint(id.slot);
}

bool PhysicsWorld::IsValid(JointId id) const {
    const auto& slots = m_Impl->joints.slots;
    // Slot 0 stands for no joint. The generation tells apart joints that used the same slot in
    // turn: an id with slot 3, generation 1 fails once slot 3 holds generation 2.
    return id.slot != 0 && id.slot < slots.size() && slots[id.slot].alive && slots[id.slot].generation == id.generation;
}

}  // namespace engine
