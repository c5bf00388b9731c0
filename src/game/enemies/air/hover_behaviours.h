// What a flying enemy asks, once a physics step, while it hovers in front of
// the player: where to fly, where to point its nose, whether it may shoot
// now and where that shot goes. A behaviour is a plain object that the enemy
// owns from one spawn to the next; it never moves anything itself.
#pragma once

#include <limits>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}
class cHelicopterPath;
class cMoveSystem;

class cBehaviourState {
public:
    cBehaviourState(engine::Transform* _SelfTransform, engine::Transform* _UserTransform);
    virtual ~cBehaviourState() = default;

    virtual engine::Vec3 GetPosition() = 0;
    virtual engine::Vec3 GetPositionToAim() = 0;
    virtual engine::Vec3 GetPositionToShoot() = 0;
    virtual bool IsShootingAllowed() = 0;

    engine::Ref<engine::Transform> m_Self;
    engine::Ref<engine::Transform> m_User;  // the player, whom it hovers against
};

// Holds a point in front of the player, chosen again every 7 to 8 s, and
// shoots at the player's view at a fixed interval, scattering only upward
// and downward.
class cHoveringFireFromFront : public cBehaviourState {
public:
    static constexpr float kNoFloor = std::numeric_limits<float>::lowest();

    cHoveringFireFromFront(engine::Transform* _SelfTransform, engine::Transform* _UserTransform,
                           float _DistanceFromTarget, float _ShotFrequency, float _ShotAccuracy, float _AltitudeMin);

    engine::Vec3 GetPosition() override;
    engine::Vec3 GetPositionToAim() override;
    engine::Vec3 GetPositionToShoot() override;
    bool IsShootingAllowed() override { return m_IsShootingAllowed; }

    float m_DistanceFromTarget = 0;  // world units
    float m_LastMovement = 0;        // game seconds
    float m_LastShot = 0;            // game seconds
    bool m_IsShootingAllowed = false;
    engine::Vec3 offset{0, 0, 0};  // in the player's frame
    float m_ShotFrequency = 0;     // seconds between allowed shots
    float m_ShotAccuracy = 0;      // vertical scatter, world units
    float m_ChangePositionFrequency = 10;
    float m_AltitudeMin = kNoFloor;
};

// Flies the waypoint loop of a helicopter path, shooting at will.
class cHoveringFollowPath : public cBehaviourState {
public:
    cHoveringFollowPath(engine::Transform* _SelfTransform, engine::Transform* _UserTransform, cHelicopterPath* _Path);

    engine::Vec3 GetPosition() override;
    engine::Vec3 GetPositionToAim() override;
    engine::Vec3 GetPositionToShoot() override;
    bool IsShootingAllowed() override { return true; }

    engine::Ref<cHelicopterPath> m_Path;
};

// One physics step of an enemy that hovers: its steering gets the
// behaviour's destination and aim; true, with the target in `shot`, when it
// may fire now.
bool SteerHover(cBehaviourState& behaviour, cMoveSystem* steering, engine::Vec3& shot);
