// Bodies: the switches that change how a body moves, and what pushes it.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace engine {

using namespace physics;

namespace {

// Shortens a spin to kMaxAngularSpeed and keeps its axis. A spin of twice the limit is multiplied
// by 0.5; one at or below it comes back unchanged, so a zero spin is never divided by.
btVector3 Capped(const btVector3& angular) {
    float speed = float(angular.length());
    return speed > PhysicsWorld::kMaxAngularSpeed ? angular * (PhysicsWorld::kMaxAngularSpeed / speed) : angular;
}

// Changes one of the settings that the solver takes from the body's
// description when they are applied, and applies them again.
template <typename T>
void ChangeSetting(PhysicsWorld::Impl& impl, BodyId id, T BodyDesc::*setting, T value) {
    // An id with no body behind it changes nothing.
    if (BodySlot* body = impl.Body(id)) {
        body->desc.*setting = value;
        impl.ApplyBodySettings(id.slot);
    }
}

}  // namespace

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    BodySlot* body = m_Impl->Body(id);
    // Setting the type it already has stops here, which spares the body being taken out and added
    // again.
    if (!body || body->desc.type == type) return;
    // The solver sorts bodies into moving and fixed ones when they are added.
    bool inWorld = body->inWorld;
    // Has to come before the type changes, so the body leaves the solver as the kind it was added
    // as.
    if (inWorld) m_Impl->world->removeRigidBody(body->rigid.get());
    body->desc.type = type;
    m_Impl->ApplyBodySettings(id.slot);
    // Bullet works out a kinematic body's velocity from the gap between this transform and the
    // current one; a stale one would read as a sudden jump.
    body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
    if (inWorld) {
        LayerMask layers = body->layers;
        // A body with no layers gets mask 0 and so meets nothing.
        m_Impl->world->addRigidBody(body->rigid.get(), int(layers), layers ? int(m_Impl->ObjectMask(layers)) : 0);
        // Adding a body makes Bullet give it the world's gravity, so its own settings are applied
        // a second time to win over that.
        m_Impl->ApplyBodySettings(id.slot);
    }
}

void PhysicsWorld::SetMass(BodyId id, float mass) { ChangeSetting(*m_Impl, id, &BodyDesc::mass, mass); }

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    ChangeSetting(*m_Impl, id, &BodyDesc::useGravity, useGravity);
}

// Only the description is written; unlike mass, nothing is applied to the solver's body here.
void PhysicsWorld::SetDrag(BodyId id, float drag) {
    if (BodySlot* body = m_Impl->Body(id)) body->desc.drag = drag;
}

void PhysicsWorld::SetAngularDrag(BodyId id, float angularDrag) {
    if (BodySlot* body = m_Impl->Body(id)) body->desc.angularDrag = angularDrag;
}

void PhysicsWorld::SetFreezeRotation(BodyId id, bool freeze) {
    ChangeSetting(*m_Impl, id, &BodyDesc::freezeRotation, freeze);
}

void PhysicsWorld::SetFreezeY(BodyId id, bool freeze) { ChangeSetting(*m_Impl, id, &BodyDesc::freezeY, freeze); }

void PhysicsWorld::SetLinearVelocity(BodyId id, const Vec3& velocity) {
    BodySlot* body = m_Impl->Body(id);
    if (!body || body->desc.type != BodyType::Dynamic) return;
    // The factor removes motion along locked axes: (3, 4, 5) with a factor of (1, 0, 1) becomes
    // (3, 0, 5). Bullet's setter doesn't do this itself.
    body->rigid->setLinearVelocity(ToBt(velocity) * body->rigid->getLinearFactor());
    body->rigid->activate(true);
}

Vec3 PhysicsWorld::LinearVelocity(BodyId id) const {
    const BodySlot* body = m_Impl->Body(id);
    return body && body->desc.type != BodyType::Static ? FromBt(body->rigid->getLinearVelocity()) : Vec3(0);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const Vec3& radiansPerSecond) {
    BodySlot* body = m_Impl->Body(id);
    if (!body || body->desc.type != BodyType::Dynamic) return;
    // Capped after the factor, so spin about a locked axis doesn't use up part of the limit.
    body->rigid->setAngularVelocity(Capped(ToBt(radiansPerSecond) * body->rigid->getAngularFactor()));
    body->rigid->activate(true);
}

Vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const BodySlot* body = m_Impl->Body(id);
    return body && body->desc.type != BodyType::Static ? FromBt(body->rigid->getAngularVelocity()) : Vec3(0);
}

void PhysicsWorld::AddForce(BodyId id, const Vec3& amount, ForceMode mode) {
    BodySlot* body = m_Impl->Body(id);
    // Bullet gathers forces until a step clears them, so a body outside the world takes none.
    if (!body || body->desc.type != BodyType::Dynamic || !body->inWorld) return;
    btRigidBody& rigid = *body->rigid;
    btVector3 value = ToBt(amount);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(value);
            break;
        case ForceMode::Acceleration:
            // Dividing by the inverse mass multiplies by the mass: an acceleration of 3 on a mass
            // of 2 (inverse 0.5) gives a force of 6.
            rigid.applyCentralForce(value / rigid.getInvMass());
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(value);
            break;
        case ForceMode::VelocityChange:
            // Applied by hand because setting a velocity skips the linear factor, which Bullet's
            // force and impulse calls include.
            rigid.setLinearVelocity(rigid.getLinearVelocity() + value * rigid.getLinearFactor());
            break;
    }
    rigid.activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, const Vec3& amount, ForceMode mode) {
    BodySlot* body = m_Impl->Body(id);
    if (!body || body->desc.type != BodyType::Dynamic || !body->inWorld) return;
    btRigidBody& rigid = *body->rigid;
    btVector3 value = ToBt(amount);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(value);
            break;
        case ForceMode::Acceleration:
            // Summed in the slot instead of becoming a torque here, which would need the body's
            // inertia. Several calls add up.
            body->angularAcceleration += amount;
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(value);
            break;
        case ForceMode::VelocityChange:
            rigid.setAngularVelocity(rigid.getAngularVelocity() + value * rigid.getAngularFactor());
            break;
    }
    // Limits what an impulse or velocity change did just now; a plain torque alters the spin only
    // during the step.
    rigid.setAngularVelocity(Capped(rigid.getAngularVelocity()));
    rigid.activate(true);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const BodySlot* body = m_Impl->Body(id);
    // A body that is merely about to fall asleep, or is outside the world, counts as awake.
    return body && body->inWorld && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
