// Colliders: where each one lives in the solver, and the changes that move
// it there and back. A change always takes the collider out, rebuilds what
// changed and puts it back, so the broadphase is right for the next query.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

btTransform ShapeTransform(const Pose& frame, const ScaledShape& scaled) {
    // The offset is applied in the frame's own space, so it turns with the collider.
    return ToBt(frame) * btTransform(btQuaternion::getIdentity(), ToBt(scaled.offset));
}

int ChildIndex(const btCompoundShape& compound, uint32_t slot) {
    // Searched afresh each time because Bullet fills the gap of a removed child with the last one,
    // so a stored index would go stale.
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i)->getUserIndex() == int(slot)) return i;
    }
    return -1;
}

// Wakes the moving bodies whose bounds touch a box, so that nothing sleeps
// on a collider that has just gone or moved.
class WakeCallback : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex2() == kKindBody && !object->isStaticOrKinematicObject()) object->activate(true);
        // Returning true goes on to the next proxy.
        return true;
    }
};

}  // namespace

// Decides which of two homes a collider has: a solid one on a body is a child of the body's
// compound, while a trigger or a collider without a body has a collision object of its own. Body
// and trigger flag must therefore not change between Link and Unlink.
bool PhysicsWorld::Impl::IsSolidChild(const ColliderSlot& c) const { return c.body != 0 && !c.desc.trigger; }

void PhysicsWorld::Impl::WakeBodiesAround(const Bounds& bounds) {
    WakeCallback wake;
    // The box is widened by 0.1 on every side to reach bodies that rest with a small gap: a floor
    // whose top is at y = 1 wakes bodies down to y = 1.1.
    broadphase->aabbTest(ToBt(bounds.min - Vec3(0.1f)), ToBt(bounds.max + Vec3(0.1f)), wake);
}

void PhysicsWorld::Impl::Link(uint32_t slot) {
    ColliderSlot& c = colliders.slots[slot];
    // Repeated calls are harmless, and callers need not check for a disabled collider or an empty
    // shape.
    if (c.inWorld || !c.desc.enabled || !c.shape) return;
    if (IsSolidChild(c)) {
        BodySlot& body = bodies.slots[c.body];
        body.compound->addChildShape(ShapeTransform(c.desc.pose, c.scaled), c.shape.get());
        c.inWorld = true;
        RebuildCompound(c.body);
        return;
    }
    // A trigger on a body that is out of the world stays out too, and needs another Link once the
    // body is in.
    if (c.body != 0 && !bodies.slots[c.body].inWorld) return;
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserIndex(int(slot));
        c.object->setUserIndex2(kKindCollider);
    }
    // Set on each link, as the object is kept between links while the trigger flag, shape and
    // layer may have changed. Triggers count as static too; the extra flag makes the solver report
    // them without pushing anything.
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->setCollisionShape(c.shape.get());
    Pose frame;
    ColliderWorldTransform(slot, &frame);
    c.object->setWorldTransform(ShapeTransform(frame, c.scaled));
    LayerMask group = LayerBit(c.desc.layer);
    world->addCollisionObject(c.object.get(), int(group), int(matrix[c.desc.layer]));
    c.inWorld = true;
    // GatherTriggers tests exactly the slots on this list, so Unlink has to take the slot off
    // again.
    if (c.desc.trigger) triggerSlots.push_back(slot);
    if (!c.desc.trigger) WakeBodiesAround(ColliderBoundsOf(slot));
}

void PhysicsWorld::Impl::Unlink(uint32_t slot) {
    ColliderSlot& c = colliders.slots[slot];
    if (!c.inWorld) return;
    // Measured first, while the collider is still in place; the waking waits until it is gone, so
    // that the bodies find nothing to rest on.
    Bounds bounds = ColliderBoundsOf(slot);
    c.inWorld = false;
    if (IsSolidChild(c)) {
        BodySlot& body = bodies.slots[c.body];
        int index = ChildIndex(*body.compound, slot);
        if (index >= 0) body.compound->removeChildShapeByIndex(index);
        RebuildCompound(c.body);
    } else {
        world->removeCollisionObject(c.object.get());
        std::erase(triggerSlots, slot);
    }
    WakeBodiesAround(bounds);
}

void PhysicsWorld::Impl::UpdateColliderObject(uint32_t slot) {
    ColliderSlot& c = colliders.slots[slot];
    // Nothing to move while it is out: Link reads the pose afresh.
    if (!c.inWorld) return;
    if (IsSolidChild(c)) {
        BodySlot& body = bodies.slots[c.body];
        int index = ChildIndex(*body.compound, slot);
        if (index >= 0) body.compound->updateChildTransform(index, ShapeTransform(c.desc.pose, c.scaled), true);
        RebuildCompound(c.body);
        return;
    }
    Pose frame;
    ColliderWorldTransform(slot, &frame);
    c.object->setWorldTransform(ShapeTransform(frame, c.scaled));
    // Refreshes the broadphase box at once, so a query before the next step finds the collider at
    // its new place.
    world->updateSingleAabb(c.object.get());
}

// Edits the lists of the last step, which the next one compares against. A dropped overlap gives
// no exit, and a dropped pair that still touches counts as new. With onlyBarred, just the pairs
// that the matrix now forbids go. Erasing keeps the order, which the binary search in Contains
// relies on.
void PhysicsWorld::Impl::ForgetPairs(uint32_t slot, bool onlyBarred) {
    uint64_t key = ColliderIdOf(slot).Key();
    // The low 32 bits of a key are the slot, so the cast drops the rest.
    auto other = [&](uint64_t a, uint64_t b) { return uint32_t(a == key ? b : a); };
    auto involved = [&](uint64_t a, uint64_t b) {
        if (a != key && b != key) return false;
        if (!onlyBarred) return true;
        const ColliderSlot& o = colliders.slots[other(a, b)];
        return !(matrix[colliders.slots[slot].desc.layer] & LayerBit(o.desc.layer));
    };
    std::erase_if(touchesBefore, [&](const Touch& t) { return involved(t.key.a, t.key.b); });
    std::erase_if(overlapsBefore, [&](const PairKey& k) { return involved(k.a, k.b); });
}

std::shared_ptr<MeshData> PhysicsWorld::Impl::MeshOf(MeshId id) const {
    if (id.slot == 0 || id.slot >= meshes.slots.size() || meshes.slots[id.slot].generation != id.generation ||
        !meshes.slots[id.slot].data) {
        // An id that was never set is quiet; one that was set but no longer matches is logged.
        // Both give null.
        if (id) log::Error("physics: a mesh collider was given a mesh that does not exist");
        return nullptr;
    }
    return meshes.slots[id.slot].data;
}

ColliderId PhysicsWorld::CreateCollider(BodyId bodyId, const ColliderDesc& desc) {
    Impl& m = *m_Impl;
    if (bodyId && !m.Body(bodyId)) {
        log::Error("physics: a collider was given a body that no longer exists");
        return {};
    }
    if (desc.layer < 0 || desc.layer >= kLayerCount) {
        log::Error("physics: collider layer {} is out of 0..31", desc.layer);
        return {};
    }
    // All checks come before this, so a refused collider takes no slot.
    uint32_t slot = m.colliders.Allocate();
    ColliderSlot& c = m.colliders.slots[slot];
    c.alive = true;
    c.desc = desc;
    c.body = bodyId.slot;
    if (desc.shape == ShapeType::Mesh) c.mesh = m.MeshOf(desc.mesh);
    if (c.body) m.bodies.slots[c.body].colliders.push_back(slot);
    // The order matters: the shape needs the mesh, and Link needs the shape. If the shape comes
    // out empty, the caller still gets a valid id for a collider that stays out of the world until
    // its size or mesh is usable.
    m.RebuildShape(slot);
    m.Link(slot);
    return m.ColliderIdOf(slot);
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    Impl& m = *m_Impl;
    ColliderSlot* c = m.Collider(id);
    if (!c) return;
    m.Unlink(id.slot);
    // The pair key is made from the slot's current id, so the pairs must go before the slot is
    // released.
    m.ForgetPairs(id.slot);
    if (c->body) std::erase(m.bodies.slots[c->body].colliders, id.slot);
    m.colliders.Release(id.slot);
}

bool PhysicsWorld::IsValid(ColliderId id) const { return m_Impl->Collider(id) != nullptr; }

void PhysicsWorld::AttachCollider(ColliderId id, BodyId bodyId, const Pose& pose) {
    Impl& m = *m_Impl;
    ColliderSlot* c = m.Collider(id);
    if (!c || (bodyId && !m.Body(bodyId))) return;
    // Has to run while the old body is still recorded, as that is the compound it removes the
    // shape from. The shape itself is reused, since neither size nor scale changes.
    m.Unlink(id.slot);
    if (c->body) std::erase(m.bodies.slots[c->body].colliders, id.slot);
    // An empty body id gives slot 0: the collider then stands alone and its pose is read as a
    // world pose.
    c->body = bodyId.slot;
    c->desc.pose = pose;
    if (c->body) m.bodies.slots[c->body].colliders.push_back(id.slot);
    m.Link(id.slot);
}

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
    const ColliderSlot* c = m_Impl->Collider(id);
    return c ? m_Impl->BodyIdOf(c->body) : BodyId{};
}

}  // namespace engine
