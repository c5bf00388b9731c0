// Makes its object a body of the physics world. A dynamic body moves in
// world space and writes its pose back to the transform after each step; a
// kinematic one follows its transform (and so its parent), pushing what it
// meets. Writing the transform of a dynamic body teleports it. The colliders
// on this object and below it, up to the next body, are its shapes.
#pragma once

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;
class Collider;

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    static void Describe(Fields<Rigidbody>& fields);

    BodyId Body() const { return m_Body; }

    Vec3 Velocity() const;
    // Ignored while kinematic.
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& radiansPerSecond);
    void AddForce(const Vec3& amount, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& amount, ForceMode mode = ForceMode::Force);

    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity);
    void SetDrag(float drag);
    void SetAngularDrag(float angularDrag);
    float Mass() const { return m_Mass; }
    void SetMass(float mass);
    void SetFreezeRotation(bool freeze);
    void SetFreezePositionY(bool freeze);

private:
    friend class PhysicsScene;
    friend class Collider;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    BodyDesc MakeDesc() const;
    // Hands the colliders that belong to this body to whichever body they
    // belong to now.
    void ReattachColliders();

    float m_Mass = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    bool m_FreezeRotation = false;
    bool m_FreezePositionY = false;

    BodyId m_Body;
    uint64_t m_SeenVersion = 0;  // the transform version last synced either way
};

}  // namespace engine
