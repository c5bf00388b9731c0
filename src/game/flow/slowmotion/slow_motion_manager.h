// The kill shot that ends a won level: the world freezes, a fresh bullet
// flies from the player's weapon to where the last player bullet struck,
// a close camera catches the impact, the target blows up and the level
// completes. It keeps the last hit during play, and runs the shot on
// unscaled time while the time scale is 0.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/time_receivers.h"

class cEnemy;
class cStructure;
class cBullet;
namespace engine {
class Transform;
template <typename T>
class Fields;
}  // namespace engine

class cSlowMotionManager : public engine::Component, public IUpdateTime {
    ENGINE_COMPONENT(cSlowMotionManager)
public:
    static void Describe(engine::Fields<cSlowMotionManager>& fields);

    // Every bullet hit replaces the record; a hit by a bullet that is not
    // the player's comes with no enemy and no structure.
    void RegisterSlowMotionHitPoint(const engine::Vec3& point, cEnemy* enemy, cStructure* structure);
    // Plays the shot when there is something to aim at, else completes the level.
    void TryActivateSlowMotion();
    void SlowMotionShot();
    bool IsSlowMotionActive() const { return m_SlowMotionActive; }
    // Forgets the hit; a level being despawned takes its targets with it.
    void ClearHitRecord();
    // One frame of the shot; it measures unscaled time, as the world is frozen.
    void ProcessUpdate(float timePassed) override;
    void StepShot(float dt);

    engine::Curve m_BulletVelocityCurve;
    float m_BulletFlyTime = 2;  // s
    float m_OnHitStopTime = 1;  // s
    float m_ExplosionTime = 2;  // s
    float m_ResultsTime = 2;    // s
    bool m_SlowMotionActive = false;
    engine::Vec3 m_SlowMotionHitPoint{0, 0, 0};
    engine::Ref<cEnemy> m_SlowMotionEnemy;
    engine::Ref<cStructure> m_SlowMotionStructure;
    engine::Ref<engine::Transform> m_TargetTransform;
    engine::Vec3 m_SlowMotionTargetPositionFreeze{0, 0, 0};
    engine::Vec3 m_SlowMotionSourcePosition{0, 0, 0};
    engine::Ref<cBullet> m_Bullet;
    float m_FlyTimer = 0;
    float m_StopTimer = 0;
    float m_ExplosionTimer = 0;
    float m_ResultsTimer = 0;
    int m_SoundId = -1;

private:
    void OnCreate() override;
    void OnDeactivate() override;
    void Unregister();

    void StepFlight(float dt);
    void StepFreeze(float dt);
    void CloseUp(engine::Transform* subject);
    void PlayHitSound();
    void PlayDestructionSound();
    bool m_Registered = false;
};
