/*
 * Supplies the flight steps that flying enemies call from their own updates. The functions keep no
 * state: direction, target, wait time and facing belong to the caller and are changed through
 * references, so a caller must pass the same variables on every step. The movement helpers return
 * speeds or flags for the caller to apply, while the gun helpers fire at once and hand back the
 * gap to the next shot. Progress, a clamped ratio, underlies both the tilt and the swoop.
 */
#include "game/enemies/air/flight.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/enemies/enemy_context.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"

namespace Flight {
namespace {
constexpr float kMaxLean = 10;      // degrees each way
constexpr float kLeanEasing = 2;    // share of the way per second
constexpr float kDropCeiling = 10;  // above the swoop height nothing is dropped
constexpr float kDropLead = 0.25f;  // seconds of swoop flight ahead of the nose
const engine::Vec3 kBack{0, 0, -1};
}  // namespace

void Tilt(engine::Transform& meshHolder, const engine::Vec3& velocity, float forwardSpeed, float sideSpeed, float dt) {
    // The range runs from positive to negative, so full speed toward +z gives -10 degrees,
    // standing still 0 and full speed toward -z +10.
    float pitch = -kMaxLean + 2 * kMaxLean * Progress(forwardSpeed, -forwardSpeed, velocity.z);
    float roll = -kMaxLean + 2 * kMaxLean * Progress(-sideSpeed, sideSpeed, velocity.x);
    engine::Quat lean = engine::math::Euler(pitch, 0, roll);
    // Covers a share of the remaining angle, so the lean slows as it settles: a step of 0.02
    // seconds closes 4 percent of it.
    meshHolder.SetLocalRotation(engine::math::Lerp(meshHolder.LocalRotation(), lean, kLeanEasing * dt));
}

float Progress(float from, float to, float value) {
    // Avoids dividing by zero. The range may run downward: from 30 to 20, a value of 25 gives 0.5.
    if (from == to) return 0;
    return engine::math::Clamp01((value - from) / (to - from));
}

bool ArrivedOverTarget(const engine::Transform& transform, engine::Vec3& direction, engine::Vec3& target,
                       bool& faceForward, float climb) {
    engine::Vec3 position = transform.Position();
    // Clearing direction.z makes this test fail from then on, so the climb is added to the target
    // only once.
    if ((direction.z > 0 && position.z >= target.z) || (direction.z < 0 && position.z <= target.z)) {
        target.y += climb;
        direction.z = 0;
        direction = enemies::NormalisedOrZero(direction);
        faceForward = true;
    }
    // The caller has to bring direction.x to zero itself. The dot product accepts a heading within
    // about 8 degrees of straight back.
    return direction.x == 0 && direction.z == 0 && glm::dot(kBack, transform.Forward()) > 0.99f;
}

engine::Vec3 IntroVelocity(const engine::Vec3& direction, float speed, const engine::Rigidbody* body) {
    return {direction.x * speed, body ? body->Velocity().y : 0, direction.z * speed};
}

float HoldDepth(const engine::Rigidbody* body, float z, float targetZ, float gain, float acceleration, float dt) {
    float current = body ? body->Velocity().z : 0;
    // Never faster than it can still brake in before the depth: aiming at
    // gain x distance alone, a far run overshoots, swings ever wider and
    // carries the machine past the player.
    float distance = targetZ - z;
    // The highest speed from which this acceleration can still stop in the distance left. With
    // acceleration 10, gain 2 and 20 to go, the gain asks for 40 and the limit allows 20; with 1
    // to go, the gain's 2 is under the limit of about 4.5. The acceleration must not be negative.
    float braking = std::sqrt(2 * acceleration * std::abs(distance));
    float wanted = std::clamp(gain * distance, -braking, braking);
    return engine::math::MoveTowards(current, wanted, acceleration * dt);
}

bool WaitThenTurnRun(float& wait, float dt, float x, const engine::Vec2& bounds, engine::Vec3& target,
                     engine::Vec3& direction) {
    // A wait already at zero means that no pause is running, so the call changes nothing and a run
    // in progress is not turned round.
    if (wait <= 0) return false;
    wait -= dt;
    if (wait > 0) return false;
    // The exact comparison works because the caller copies target.x straight from a bound; any
    // other value selects bounds.x.
    target.x = target.x == bounds.x ? bounds.y : bounds.x;
    direction.x = target.x - x >= 0 ? 1.0f : -1.0f;
    return true;
}

float FireGun(cWeapon* gun, const engine::Vec3& aim, int damage, const engine::Vec2& rate, float speedFactor) {
    if (gun) gun->Fire(aim, damage, speedFactor);
    sfx::Play(cAudioManager::Sound::DRONE_FIRE);
    // Both rates must be above zero. The sound and this draw happen even without a gun, so the
    // caller's timer keeps its rhythm.
    return 1 / engine::random::Range(rate.x, rate.y);
}

engine::Vec3 AcrossPlayer(float x) {
    engine::Vec3 player = enemies::PlayerPosition();
    return {x, player.y, player.z};
}

void FireVolley(const std::vector<engine::Ref<cWeapon>>& launchers, float accuracy, int damage, bool signFirst) {
    engine::Vec3 player = enemies::PlayerPosition();
    for (const auto& ref : launchers) {
        cWeapon* launcher = ref.Get();
        // Skipped before the accuracy roll, so an empty slot uses up no random numbers.
        if (!launcher) continue;
        engine::Vec3 aim = player;
        // Each rocket rolls for itself: at an accuracy of 0.8, about one in five is sent wide.
        if (engine::random::Value() > accuracy) {
            float side = 0;
            if (signFirst) {
                side = float(Core::RandomSign());
                side *= engine::random::Range(2.0f, 4.0f);
            } else {
                side = engine::random::Range(2.0f, 4.0f);
                side *= float(Core::RandomSign());
            }
            aim += engine::Vec3(side, engine::random::Range(0.5f, 2.0f), 0);
        }
        launcher->Fire(aim, damage, 1);
    }
}

bool SwoopStarts(const engine::Vec3& position, const engine::Vec3& target, float swoopHeight, float distance) {
    engine::Vec3 player = enemies::PlayerPosition();
    // The target height doubles as the flag for a swoop under way, so the caller must store
    // swoopHeight itself there, not a rounded or offset value.
    return target.y != swoopHeight &&
           engine::math::Distance(engine::math::Flattened(player), engine::math::Flattened(position)) <= distance;
}

void EaseToward(engine::Vec3& direction, const engine::Vec3& toward, float step) {
    for (int axis = 0; axis < 3; ++axis)
        direction[axis] = engine::math::MoveTowards(direction[axis], toward[axis], step);
    // Moving the axes separately changes the length: (0, 0, 1) eased by 0.1 toward (0, -1, 0)
    // becomes (0, -0.1, 0.9) and has to be made unit again to keep the speed steady.
    direction = enemies::NormalisedOrZero(direction);
}

float SwoopClimb(const engine::Curve& curve, float spawnHeight, float swoopHeight, float y, float targetY) {
    float t = Progress(spawnHeight, swoopHeight, y);
    // Negative means down. From spawn height 60 to swoop height 20, a plane at 40 is halfway; with
    // a curve value of 1 and a target of 20 it dives at 40 per second.
    return 2 * curve.Evaluate(t) * (targetY - y);
}

float DropAhead(cWeapon& weapon, const engine::Transform& transform, float swoopHeight, float swoopSpeed, int damage,
                const engine::Vec2& rate) {
    engine::Vec3 position = transform.Position();
    // At a swoop speed of 20 the aim point lies 5 ahead of the plane's ground position. Above the
    // ceiling nothing falls, yet a new gap is still returned, so the caller simply tries again
    // later.
    if (position.y <= swoopHeight + kDropCeiling)
        weapon.Fire(engine::math::Flattened(position) + transform.Forward() * (swoopSpeed * kDropLead), damage, 1);
    return 1 / engine::random::Range(rate.x, rate.y);
}

}  // namespace Flight
