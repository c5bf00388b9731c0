/*
 * Ties a scene component to a body in the physics world, holding the settings itself and the body
 * by id. The first activation builds the body from those settings; later ones move the existing
 * body to the transform and enable it again. Deactivation just disables the body, and destruction
 * gives it up. Colliders are attached anew whenever the body comes or goes, and setters write both
 * the field and the solver.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("m_Mass", &Rigidbody::m_Mass);
    fields.Add("m_Drag", &Rigidbody::m_Drag);
    fields.Add("m_AngularDrag", &Rigidbody::m_AngularDrag);
    fields.Add("m_UseGravity", &Rigidbody::m_UseGravity);
    fields.Add("m_IsKinematic", &Rigidbody::m_IsKinematic);
    fields.Add("m_FreezeRotation", &Rigidbody::m_FreezeRotation);
    fields.Add("m_FreezePositionY", &Rigidbody::m_FreezePositionY);
}
ENGINE_REGISTER_COMPONENT(Rigidbody)

BodyDesc Rigidbody::MakeDesc() const {
    BodyDesc desc;
    desc.type = m_IsKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    desc.pose = {GetTransform().Position(), GetTransform().Rotation()};
    desc.mass = m_Mass;
    desc.drag = m_Drag;
    desc.angularDrag = m_AngularDrag;
    desc.useGravity = m_UseGravity;
    desc.freezeRotation = m_FreezeRotation;
    desc.freezeY = m_FreezePositionY;
    desc.userData = PackId(Component::Id());
    return desc;
}

// Later activations do not pass through MakeDesc, so they rely on the setters having kept the
// solver's copy up to date.
void Rigidbody::OnActivate() {
    PhysicsScene& scene = Physics();
    PhysicsWorld& solver = scene.Solver();
    if (!solver.IsValid(m_Body)) {
        m_Body = solver.CreateBody(MakeDesc());
    } else {
        // The pose is set before enabling, so the body enters the world where the transform is now
        // and not where it was disabled.
        solver.SetBodyPose(m_Body, {GetTransform().Position(), GetTransform().Rotation()});
        solver.SetBodyEnabled(m_Body, true);
    }
    // Marks the current transform as already synced, as the body has just taken its pose.
    m_SeenVersion = GetTransform().Version();
    scene.Add(*this);
    ReattachColliders();
}

void Rigidbody::OnDeactivate() {
    PhysicsScene& scene = Physics();
    scene.Remove(*this);
    scene.Solver().SetBodyEnabled(m_Body, false);
    // Runs after the body is disabled, so that Attach sees the new state when it picks a body.
    ReattachColliders();
}

void Rigidbody::OnDestroy() {
    Physics().Solver().DestroyBody(m_Body);
    // With the id emptied, IsValid fails and another activation would create a fresh body.
    m_Body = {};
}

void Rigidbody::ReattachColliders() {
    std::vector<Collider*> colliders;
    GetObject().GetComponentsInChildren<Collider>(colliders, false);
    for (Collider* collider : colliders) {
        // Each collider finds its own body in Attach, so colliders under a nested body need no
        // filtering here.
        if (collider->IsActiveAndEnabled()) collider->Attach();
    }
}

// Velocities are read from the solver each time; the component keeps no copy that could go stale.
Vec3 Rigidbody::Velocity() const { return Physics().Solver().LinearVelocity(m_Body); }
void Rigidbody::SetVelocity(const Vec3& velocity) { Physics().Solver().SetLinearVelocity(m_Body, velocity); }
Vec3 Rigidbody::AngularVelocity() const { return Physics().Solver().AngularVelocity(m_Body); }
void Rigidbody::SetAngularVelocity(const Vec3& radiansPerSecond) {
    Physics().Solver().SetAngularVelocity(m_Body, radiansPerSecond);
}
void Rigidbody::AddForce(const Vec3& amount, ForceMode mode) { Physics().Solver().AddForce(m_Body, amount, mode); }
void Rigidbody::AddTorque(const Vec3& amount, ForceMode mode) { Physics().Solver().AddTorque(m_Body, amount, mode); }

// The field is kept as well because MakeDesc reads it when the body is created; the setters below
// follow the same pattern.
void Rigidbody::SetKinematic(bool kinematic) {
    m_IsKinematic = kinematic;
    Physics().Solver().SetBodyType(m_Body, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}
void Rigidbody::SetUseGravity(bool useGravity) {
    m_UseGravity = useGravity;
    Physics().Solver().SetUseGravity(m_Body, useGravity);
}
void Rigidbody::SetDrag(float drag) {
    m_Drag = drag;
    Physics().Solver().SetDrag(m_Body, drag);
}
void Rigidbody::SetAngularDrag(float angularDrag) {
    m_AngularDrag = angularDrag;
    Physics().Solver().SetAngularDrag(m_Body, angularDrag);
}
void Rigidbody::SetMass(float mass) {
    m_Mass = mass;
    Physics().Solver().SetMass(m_Body, mass);
}
void Rigidbody::SetFreezeRotation(bool freeze) {
    m_FreezeRotation = freeze;
    Physics().Solver().SetFreezeRotation(m_Body, freeze);
}
void Rigidbody::SetFreezePositionY(bool freeze) {
    m_FreezePositionY = freeze;
    Physics().Solver().SetFreezeY(m_Body, freeze);
}

}  // namespace engine
