// Small pieces of flight that the flying kinds and bosses share: a unit
// vector that is zero when too short, turning at a capped rate, and the tilt
// of the model into its motion.
#pragma once

#include "engine/base/math.h"

namespace engine {
class Transform;
}

namespace Flight {
constexpr float kTinyLength = 0.00001f;

// Unit length, or zero when no longer than kTinyLength.
engine::Vec3 UnitOrZero(const engine::Vec3& v);
// Turns `rotation` toward `target` by at most degreesPerSecond * dt; rotations
// that all but match are taken at once.
engine::Quat TurnToward(const engine::Quat& rotation, const engine::Quat& target, float degreesPerSecond, float dt);
// Leans the model by up to 10 degrees into its velocity: pitch from the depth
// speed over [forwardSpeed, -forwardSpeed], roll from the side speed over
// [-sideSpeed, sideSpeed], eased toward at 2 per second.
void Tilt(engine::Transform& meshHolder, const engine::Vec3& velocity, float forwardSpeed, float sideSpeed, float dt);
// Inverse interpolation clamped to [0, 1]; 0 over an empty range.
float Progress(float from, float to, float value);
}  // namespace Flight
