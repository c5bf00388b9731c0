// Small pieces of flight that the flying kinds and bosses share: the tilt of
// the model into its motion, the helicopters' way in and their strafing
// runs, the planes' swoop, and their guns, rockets and bombs.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
class Rigidbody;
}  // namespace engine
class cWeapon;

namespace Flight {
// Leans the model by up to 10 degrees into its velocity: pitch from the depth
// speed over [forwardSpeed, -forwardSpeed], roll from the side speed over
// [-sideSpeed, sideSpeed], eased toward at 2 per second.
void Tilt(engine::Transform& meshHolder, const engine::Vec3& velocity, float forwardSpeed, float sideSpeed, float dt);
// Inverse interpolation clamped to [0, 1]; 0 over an empty range.
float Progress(float from, float to, float value);

// The way in of a helicopter. Once over its target depth it climbs by
// `climb`, stops closing in and turns to face back toward the player; true
// when it hangs there facing back, ready for its first attack.
bool ArrivedOverTarget(const engine::Transform& transform, engine::Vec3& direction, engine::Vec3& target,
                       bool& faceForward, float climb);
// Its velocity on the way in: `speed` along the direction, keeping the body's
// own rise or fall.
engine::Vec3 IntroVelocity(const engine::Vec3& direction, float speed, const engine::Rigidbody* body);
// The depth hold of a strafing run: the z speed eased from the body's toward
// gain x (target z - z) by at most `acceleration` a second, and never so fast
// that it could not stop at the depth.
float HoldDepth(const engine::Rigidbody* body, float z, float targetZ, float gain, float acceleration, float dt);

// The pause at an end of a strafing arena: counts `wait` down and, the
// moment it runs out, points the run at the other end of `bounds`; true then.
bool WaitThenTurnRun(float& wait, float dt, float x, const engine::Vec2& bounds, engine::Vec3& target,
                     engine::Vec3& direction);

// One shot of a flying enemy's gun with the shot sound; returns the seconds to
// the next one, drawn from a rate in shots per second.
float FireGun(cWeapon* gun, const engine::Vec3& aim, int damage, const engine::Vec2& rate, float speedFactor = 1);
// Where a strafing gun aims: the player's height and depth at the shooter's
// own x, so a run walks its fire across the player.
engine::Vec3 AcrossPlayer(float x);
// A rocket volley from every launcher at the player; unless a roll falls
// within `accuracy`, a rocket goes 2 to 4 to a side and 0.5 to 2 high. The
// attack helicopter draws the side before the distance, the boss the other
// way round; the order is kept so that recorded runs replay the same.
void FireVolley(const std::vector<engine::Ref<cWeapon>>& launchers, float accuracy, int damage, bool signFirst);

// A plane's swoop starts once the player is within `distance` on the ground
// and it is not already swooping.
bool SwoopStarts(const engine::Vec3& position, const engine::Vec3& target, float swoopHeight, float distance);
// Eases each axis of `direction` toward `toward` by `step`, then makes it unit.
void EaseToward(engine::Vec3& direction, const engine::Vec3& toward, float step);
// The climb or dive speed of a swoop: twice the height still to go, scaled by
// the curve over the way from the spawn height down to the swoop height.
float SwoopClimb(const engine::Curve& curve, float spawnHeight, float swoopHeight, float y, float targetY);
// Drops one bomb or shell ahead of the nose while low enough (no higher than
// 10 above the swoop height); returns the seconds to the next drop.
float DropAhead(cWeapon& weapon, const engine::Transform& transform, float swoopHeight, float swoopSpeed, int damage,
                const engine::Vec2& rate);
}  // namespace Flight
