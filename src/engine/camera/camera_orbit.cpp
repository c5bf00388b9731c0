/*
 * Keeps a heading that turns at a steady rate and wraps into one full circle.
 */
#include "engine/camera/camera_orbit.h"

#include "engine/base/math.h"
#include "engine/content/templates.h"

namespace engine {

void CameraOrbit::Describe(Fields<CameraOrbit>& fields) {
    fields.Add("m_Heading", &CameraOrbit::m_Heading);
    fields.Add("m_MaxSpeed", &CameraOrbit::m_MaxSpeed);
    fields.Add("m_AxisValue", &CameraOrbit::m_AxisValue);
}

void CameraOrbit::SetHeading(float degrees) { m_Heading = math::Repeat(degrees, 360); }

// With axis value 0.1, top speed 300 and dt 0.02 the heading moves by 0.6 degrees.
void CameraOrbit::Advance(float dt) { SetHeading(m_Heading + m_AxisValue * m_MaxSpeed * dt); }

ENGINE_REGISTER_COMPONENT(CameraOrbit)

}  // namespace engine
