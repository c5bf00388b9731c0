// Steers a flying body toward a destination and turns a part of it toward
// an aim point, each physics step. It eases the body's velocity in rather
// than setting it, and slows to a stop near the destination.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Rigidbody;
class Transform;
template <typename T>
class Fields;
}  // namespace engine

class cMoveSystem : public engine::Component {
    ENGINE_COMPONENT(cMoveSystem)
public:
    static void Describe(engine::Fields<cMoveSystem>& fields);

    void SetSpeedTo(float speed) { m_Speed = speed; }
    void SetDestinationPosition(const engine::Vec3& position) { m_DestinationPos = position; }
    void SetDestinationTarget(engine::Transform* target) { m_DestinationTarget = target; }
    void SetAimPosition(const engine::Vec3& position) { m_AimPos = position; }
    void SetAimTarget(engine::Transform* target) { m_AimTarget = target; }

    engine::Vec3 Destination() const;
    engine::Vec3 Aim() const;
    engine::Vec3 AimDirection() const;
    // Zero within about 2.24 units of the destination, m_Speed far away.
    float Speed() const;
    float RotationSpeed() const { return m_RotationSpeed; }
    void SetRotationSpeed(float speed) { m_RotationSpeed = speed; }

    engine::Ref<engine::Transform> m_RotationTransform;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    float m_Speed = 2;
    float m_RotationSpeed = 2;
    engine::Vec3 m_DestinationPos{0, 0, 0};
    engine::Vec3 m_AimPos{0, 0, 0};
    engine::Vec3 m_Velocity{0, 0, 0};
    engine::Ref<engine::Transform> m_DestinationTarget;
    engine::Ref<engine::Transform> m_AimTarget;

    // One step of steering; the physics step calls it with its own step.
    void Steer(float step);

protected:
    void OnCreate() override;
    void OnStep() override;
    engine::Vec3 BodyPosition() const;
};

// The drone's and the helicopter's steering: the same, under their own names.
class cMoveSystemDrone : public cMoveSystem {
    ENGINE_COMPONENT(cMoveSystemDrone)
public:
    static void Describe(engine::Fields<cMoveSystemDrone>& fields);
};

class cMoveSystemHelicopter : public cMoveSystem {
    ENGINE_COMPONENT(cMoveSystemHelicopter)
public:
    static void Describe(engine::Fields<cMoveSystemHelicopter>& fields);
};
