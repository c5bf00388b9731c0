// Hand-held shake for the virtual camera on the same object: smooth
// gradient noise on position and rotation, scaled by two gains that game
// code turns up for a hit and back to zero when it is over.
#pragma once

#include "engine/camera/camera_state.h"
#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;

// Smooth noise in -1..1 with a period of 256, 0 at whole numbers.
float GradientNoise(float x);

class CameraNoise : public Component {
    ENGINE_COMPONENT(CameraNoise)
public:
    static void Describe(Fields<CameraNoise>& fields);

    float AmplitudeGain() const { return m_AmplitudeGain; }
    float FrequencyGain() const { return m_FrequencyGain; }
    void SetAmplitudeGain(float gain) { m_AmplitudeGain = gain; }
    void SetFrequencyGain(float gain) { m_FrequencyGain = gain; }

    // Moves the noise on by dt seconds and shakes the state with it.
    void Apply(CameraState& state, float dt);

private:
    float m_AmplitudeGain = 1;
    float m_FrequencyGain = 1;
    Vec3 m_PositionAmplitude{0};        // metres, in the camera's own axes
    Vec3 m_RotationAmplitude{1, 1, 0};  // degrees of pitch, yaw and roll
    float m_Frequency = 1;              // cycles per second at gain 1
    float m_Time = 0;
};

}  // namespace engine
