// Colliders: the settings that change at run time.
#include <btBulletDynamicsCommon.h>

#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

// Takes the collider out, applies the change and puts it back in.
template <typename Change>
void Reshape(PhysicsWorld::Impl& m, ColliderId id, Change change) {
    ColliderSlot* c = m.Collider(id);
    if (!c) return;
    // Out before the change: Unlink measures the old bounds to wake what rested on the collider,
    // and RebuildShape frees the shape that the solver would still point at.
    m.Unlink(id.slot);
    change(c->desc);
    m.RebuildShape(id.slot);
    // Link does nothing for a disabled collider or one whose new size came out empty, so a zero
    // scale takes it out and a later usable scale brings it back. Pairs are kept, so a resize
    // alone brings no second enter for something it still touches.
    m.Link(id.slot);
}

}  // namespace

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderSlot* c = m_Impl->Collider(id);
    if (!c || c->desc.enabled == enabled) return;
    c->desc.enabled = enabled;
    if (enabled) {
        m_Impl->Link(id.slot);
        return;
    }
    // Gone without an exit notice; enabling it again counts as a new enter.
    m_Impl->Unlink(id.slot);
    m_Impl->ForgetPairs(id.slot);
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    ColliderSlot* c = m_Impl->Collider(id);
    if (!c || c->desc.layer == layer) return;
    if (layer < 0 || layer >= kLayerCount) {
        log::Error("physics: collider layer {} is out of 0..31", layer);
        return;
    }
    m_Impl->Unlink(id.slot);
    c->desc.layer = layer;
    // Needs the new layer in place, since the matrix is looked up by it. Pairs the new layer may
    // still meet are kept and get no second enter.
    m_Impl->ForgetPairs(id.slot, true);
    m_Impl->Link(id.slot);
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool trigger) {
    ColliderSlot* c = m_Impl->Collider(id);
    if (!c || c->desc.trigger == trigger) return;
    // Must come before the flag flips: Unlink reads the flag to tell a child of the body's
    // compound from an object of its own.
    m_Impl->Unlink(id.slot);
    m_Impl->ForgetPairs(id.slot);
    c->desc.trigger = trigger;
    m_Impl->Link(id.slot);
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    ColliderSlot* c = m_Impl->Collider(id);
    if (!c) return;
    // Taken before the pose is written, so bodies resting at the old place wake as well as those
    // at the new one.
    Bounds before = m_Impl->ColliderBoundsOf(id.slot);
    c->desc.pose = pose;
    m_Impl->UpdateColliderObject(id.slot);
    if (c->body == 0 && c->inWorld && !c->desc.trigger) {
        m_Impl->WakeBodiesAround(before);
        m_Impl->WakeBodiesAround(m_Impl->ColliderBoundsOf(id.slot));
    }
}

void PhysicsWorld::SetColliderScale(ColliderId id, const Vec3& scale) {
    Reshape(*m_Impl, id, [&](ColliderDesc& d) { d.scale = scale; });
}

void PhysicsWorld::SetColliderCenter(ColliderId id, const Vec3& center) {
    Reshape(*m_Impl, id, [&](ColliderDesc& d) { d.center = center; });
}

void PhysicsWorld::SetBoxSize(ColliderId id, const Vec3& size) {
    Reshape(*m_Impl, id, [&](ColliderDesc& d) { d.size = size; });
}

void PhysicsWorld::SetRadius(ColliderId id, float radius) {
    Reshape(*m_Impl, id, [&](ColliderDesc& d) { d.radius = radius; });
}

void PhysicsWorld::SetCapsuleHeight(ColliderId id, float height) {
    Reshape(*m_Impl, id, [&](ColliderDesc& d) { d.height = height; });
}

void PhysicsWorld::SetColliderMesh(ColliderId id, MeshId mesh) {
    Impl& m = *m_Impl;
    Reshape(m, id, [&](ColliderDesc& d) {
        d.mesh = mesh;
        // The slot holds its own share of the mesh. An id that is not found leaves null, which
        // makes a mesh shape empty and keeps the collider out of the world.
        m.Collider(id)->mesh = m.MeshOf(mesh);
    });
}

const ColliderDesc* PhysicsWorld::Describe(ColliderId id) const {
    const ColliderSlot* c = m_Impl->Collider(id);
    return c ? &c->desc : nullptr;
}

}  // namespace engine
