/*
 * Moves a body toward a destination and turns a chosen transform toward an aim point, once per
 * fixed step. Setters only store goals; Steer reads them afresh each time, so a moving target is
 * followed without further calls. The drone and helicopter variants add no behaviour.
 */
#include "game/flow/movement/move_system.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cMoveSystem)
ENGINE_REGISTER_COMPONENT(cMoveSystemDrone)
ENGINE_REGISTER_COMPONENT(cMoveSystemHelicopter)

namespace {
constexpr float kStopSqr = 5;  // no speed within sqrt(5) units
}

// Only the part to turn and the two speeds are described as fields; destination and aim come
// through the setters.
void cMoveSystem::Describe(engine::Fields<cMoveSystem>& fields) {
    fields.Add("m_RotationTransform", &cMoveSystem::m_RotationTransform);
    fields.Add("m_Speed", &cMoveSystem::m_Speed);
    fields.Add("m_RotationSpeed", &cMoveSystem::m_RotationSpeed);
}

void cMoveSystemDrone::Describe(engine::Fields<cMoveSystemDrone>& fields) { fields.Extends<cMoveSystem>(); }

void cMoveSystemHelicopter::Describe(engine::Fields<cMoveSystemHelicopter>& fields) { fields.Extends<cMoveSystem>(); }

void cMoveSystem::OnCreate() { m_Rigidbody = GetObject().GetComponent<engine::Rigidbody>(); }

void cMoveSystem::OnStep() { Steer(engine::Time::FixedStep()); }

// A live target wins over the stored position. Setting a position therefore has no effect until
// the target is cleared or gone, and then the last stored position counts, at first the origin.
// Aim() follows the same rule.
engine::Vec3 cMoveSystem::Destination() const {
    if (engine::Transform* target = m_DestinationTarget.Get()) return target->Position();
    return m_DestinationPos;
}

engine::Vec3 cMoveSystem::Aim() const {
    if (engine::Transform* target = m_AimTarget.Get()) return target->Position();
    return m_AimPos;
}

engine::Vec3 cMoveSystem::BodyPosition() const {
    if (engine::Rigidbody* body = m_Rigidbody.Get()) return body->GetTransform().Position();
    return GetTransform().Position();
}

engine::Vec3 cMoveSystem::AimDirection() const { return engine::math::Normalized(Aim() - BodyPosition()); }

// Works on squared distance: at 20 squared units with m_Speed 2 it gives 2 * (1 - 5 / 20) = 1.5,
// and at 5 or less the min holds it at 0. The early return avoids dividing by zero.
float cMoveSystem::Speed() const {
    const float d2 = engine::math::SqrMagnitude(Destination() - GetTransform().Position());
    if (d2 <= 0) return 0;
    return m_Speed * (1 - std::min(kStopSqr / d2, 1.0f));
}

void cMoveSystem::Steer(float step) {
    const engine::Vec3 direction = engine::math::Normalized(Destination() - BodyPosition());
    m_Velocity = direction * Speed() * step;
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        const engine::Vec3 v = body->Velocity();
        // Closes only a fraction `step` of the gap to the wanted velocity, 2% for a step of 0.02.
        // The clamp stops a long step from overshooting.
        body->SetVelocity(v + (m_Velocity - v) * std::clamp(step, 0.0f, 1.0f));
    }
    if (engine::Transform* turning = m_RotationTransform.Get()) {
        const engine::Quat target = engine::math::LookRotation(AimDirection());
        // The same easing for the turn: with m_RotationSpeed 2 and a step of 0.02, 4% of the way
        // per step.
        turning->SetRotation(
            engine::math::Lerp(turning->Rotation(), target, std::clamp(m_RotationSpeed * step, 0.0f, 1.0f)));
    }
}
