/*
 * Turns ground covered into wheel angle; movement is measured from the holder's position, so
 * sliding or being pushed rolls the wheels too.
 */
#include "game/enemies/vehicles/wheel_spin.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cWheelSpin)

void cWheelSpin::Describe(engine::Fields<cWheelSpin>& fields) {
    fields.Add("m_Wheels", &cWheelSpin::m_Wheels);
    fields.Add("m_Radius", &cWheelSpin::m_Radius);
}

// Starts the measure here, so a holder placed elsewhere before activation does not spin its wheels
// for that jump.
void cWheelSpin::OnActivate() { m_LastPosition = GetTransform().Position(); }

void cWheelSpin::OnFrame() {
    engine::Vec3 position = GetTransform().Position();
    engine::Vec3 moved = position - m_LastPosition;
    m_LastPosition = position;
    // Forward travel rolls the wheels forward, backing up rolls them back.
    float distance = glm::dot(moved, GetTransform().Forward());
    if (distance == 0 || m_Radius <= 0) return;
    // Arc length over radius gives radians: 0.8 units on a 0.8 radius is 1 radian, about 57.3
    // degrees. The wrap at 360 keeps the float precise on long drives.
    m_Angle = std::fmod(m_Angle + glm::degrees(distance / m_Radius), 360.0f);
    for (const auto& ref : m_Wheels)
        if (engine::Transform* wheel = ref.Get()) wheel->SetLocalEulerAngles({m_Angle, 0, 0});
}
