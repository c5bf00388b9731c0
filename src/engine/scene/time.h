// The clock every component reads. Scaled time stops at time scale 0;
// unscaled time always runs. Inside a physics step, Delta() is the step.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float Delta() { return s_Delta; }
    static float UnscaledDelta() { return s_UnscaledDelta; }
    static float Now() { return s_Time; }
    static float UnscaledNow() { return s_UnscaledTime; }
    static float Scale() { return s_Scale; }
    static void SetScale(float scale) { s_Scale = scale < 0 ? 0 : scale; }
    static float FixedStep() { return kFixedStep; }
    static uint64_t FrameCount() { return s_Frame; }

    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrame = 1.0f / 3.0f;  // a long frame is clamped to this

private:
    friend class World;
    static inline float s_Delta = 0;
    static inline float s_UnscaledDelta = 0;
    static inline float s_Time = 0;
    static inline float s_UnscaledTime = 0;
    static inline float s_Scale = 1;
    static inline uint64_t s_Frame = 0;
};

}  // namespace engine
