// Swings the follow offset of the virtual camera on the same object around
// its target's vertical axis. The input axis value, -1..1, is a share of the
// top speed; the results view drives it to circle slowly.
#pragma once

#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;

class CameraOrbit : public Component {
    ENGINE_COMPONENT(CameraOrbit)
public:
    static void Describe(Fields<CameraOrbit>& fields);

    float AxisValue() const { return m_AxisValue; }
    void SetAxisValue(float value) { m_AxisValue = value; }
    float Heading() const { return m_Heading; }  // degrees, 0..360
    void SetHeading(float degrees);

    void Advance(float dt);

private:
    float m_Heading = 0;
    float m_MaxSpeed = 300;  // degrees per second at axis value 1
    float m_AxisValue = 0;
};

}  // namespace engine
