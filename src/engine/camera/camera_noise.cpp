/*
 * Shakes a camera state with six channels of one-dimensional gradient noise, three for position
 * and three for rotation. Apply advances a shared clock, m_Time, and samples GradientNoise at a
 * different offset for each channel.
 */
#include "engine/camera/camera_noise.h"

#include <cmath>

#include "engine/content/templates.h"

namespace engine {

namespace {

uint32_t Hash(int32_t value) {
    // Keeping the low eight bits makes the slopes repeat after 256 cells, which gives the noise
    // its period.
    auto x = uint32_t(value & 255);
    x ^= x >> 4;
    x *= 0x27d4eb2du;
    x ^= x >> 15;
    return x;
}

float Gradient(int32_t lattice, float offset) {
    float slope = float(Hash(lattice) & 0xffff) / 32767.5f - 1;  // -1..1
    return slope * offset;
}

// Far apart, so that the six channels do not move together.
constexpr float kChannelSeparation = 37.3f;

}  // namespace

float GradientNoise(float x) {
    float cell = std::floor(x);
    float t = x - cell;
    auto i = int32_t(cell);
    float fade = t * t * t * (t * (t * 6 - 15) + 10);
    // Each neighbouring slope adds nothing at its own lattice point. The peak lies halfway: slopes
    // 1 and -1 at t = 0.5 both contribute 0.5, which the next line scales to 1.
    float value = math::LerpUnclamped(Gradient(i, t), Gradient(i + 1, t - 1), fade);
    return math::Clamp01(value + 0.5f) * 2 - 1;  // the raw range is -0.5..0.5
}

void CameraNoise::Describe(Fields<CameraNoise>& fields) {
    fields.Add("m_AmplitudeGain", &CameraNoise::m_AmplitudeGain);
    fields.Add("m_FrequencyGain", &CameraNoise::m_FrequencyGain);
    fields.Add("m_PositionAmplitude", &CameraNoise::m_PositionAmplitude);
    fields.Add("m_RotationAmplitude", &CameraNoise::m_RotationAmplitude);
    fields.Add("m_Frequency", &CameraNoise::m_Frequency);
}

void CameraNoise::Apply(CameraState& state, float dt) {
    // Wraps at the noise's own period, so the shake does not jump there. The clock runs on at zero
    // amplitude too.
    m_Time = std::fmod(m_Time + dt * m_Frequency * m_FrequencyGain, 256.0f);
    if (m_AmplitudeGain == 0) return;
    auto channel = [this](int index) { return GradientNoise(m_Time + kChannelSeparation * float(index)); };
    Vec3 move{channel(0), channel(1), channel(2)};
    Vec3 turn{channel(3), channel(4), channel(5)};
    // The shift uses the rotation before it is shaken, so it runs along the camera's steady axes.
    state.position += state.rotation * (move * m_PositionAmplitude * m_AmplitudeGain);
    state.rotation = glm::normalize(state.rotation * math::Euler(turn * m_RotationAmplitude * m_AmplitudeGain));
}

ENGINE_REGISTER_COMPONENT(CameraNoise)

}  // namespace engine
