// The player's helicopter in HELICOPTER, AIR_FIGHT and BASE_ASSAULT levels.
// The player sits at its anchor; it flies the stage's waypoint loop (or
// straight ahead without one), keeps its gun side turned toward the loop's
// centre, and in HELICOPTER levels asks the waves four times a second
// whether the level is over.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cPath;
class cHelicopterPath;

class cPlayerHelicopter : public engine::Component {
    ENGINE_COMPONENT(cPlayerHelicopter)
public:
    static void Describe(engine::Fields<cPlayerHelicopter>& fields);

    // Revive in a HELICOPTER level: back 200 units along z.
    void Revive();
    // Heard for every path that is made; adopts helicopter paths.
    void OnPathCreated(cPath* path);
    // Turns the rotating part a step toward the point, height ignored.
    void SetShootingSide(const engine::Vec3& targetPosition);
    // The speed between m_Speed at the waypoint and m_TransitionSpeed at
    // about 44.7 units or more from it.
    float SpeedAt(float squaredDistance) const;
    cHelicopterPath* GetPath() const;
    void SetPath(cHelicopterPath* path);

    float m_Speed = 10;            // units per second near the path
    float m_TransitionSpeed = 20;  // units per second far from it
    float m_AimSpeed = 2;          // lerp factor per second
    engine::Ref<engine::Transform> m_PlayerAnchor;
    engine::Ref<engine::Transform> m_CameraTargetAnchor;
    float m_CheckLevelResolutionTimer = 0;  // s
    engine::Ref<engine::Transform> m_RotatingPart;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;

    engine::Ref<cHelicopterPath> m_Path;
    int m_PathSubscription = -1;
};
