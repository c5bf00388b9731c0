#include "game/enemies/air/flight.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace Flight {
namespace {
constexpr float kMaxLean = 10;    // degrees each way
constexpr float kLeanEasing = 2;  // share of the way per second
constexpr float kSameRotation = 0.999999f;
}  // namespace

engine::Vec3 UnitOrZero(const engine::Vec3& v) {
    float length = engine::math::Magnitude(v);
    return length <= kTinyLength ? engine::Vec3(0) : v / length;
}

engine::Quat TurnToward(const engine::Quat& rotation, const engine::Quat& target, float degreesPerSecond, float dt) {
    if (std::abs(glm::dot(rotation, target)) > kSameRotation) return target;
    float angle = engine::math::Angle(rotation, target);
    if (angle <= 0) return target;
    return engine::math::Slerp(rotation, target, std::min(1.0f, degreesPerSecond * dt / angle));
}

void Tilt(engine::Transform& meshHolder, const engine::Vec3& velocity, float forwardSpeed, float sideSpeed, float dt) {
    float pitch = -kMaxLean + 2 * kMaxLean * Progress(forwardSpeed, -forwardSpeed, velocity.z);
    float roll = -kMaxLean + 2 * kMaxLean * Progress(-sideSpeed, sideSpeed, velocity.x);
    engine::Quat lean = engine::math::Euler(pitch, 0, roll);
    meshHolder.SetLocalRotation(engine::math::Lerp(meshHolder.LocalRotation(), lean, kLeanEasing * dt));
}

float Progress(float from, float to, float value) {
    if (from == to) return 0;
    return engine::math::Clamp01((value - from) / (to - from));
}

}  // namespace Flight
