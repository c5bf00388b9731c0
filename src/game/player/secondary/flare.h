// The pooled flare of the bombing run: thrown in an arc, it burns bright
// for five seconds, fades out and goes back to its pool. The bomber tracks
// where it lies.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Rigidbody;
class ParticleSystem;
}  // namespace engine

class cFlare : public engine::Component {
    ENGINE_COMPONENT(cFlare)
public:
    static void Describe(engine::Fields<cFlare>& fields);

    // Starts a popped, placed flare flying with this velocity.
    void Throw(const engine::Vec3& force);
    void PushToPool();
    // Where the flare is, or where it was when it went back to its pool.
    engine::Vec3 TargetPosition() const;
    // Counts the throws, so that a plane can tell its flare from a later
    // throw of the same pooled object.
    int ThrowCount() const { return m_ThrowCount; }
    bool IsPooled() const { return m_Pooled; }

    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Ref<engine::ParticleSystem> m_PFX;
    float m_TargetEmission = 0;   // particles per second
    float m_CurrentEmission = 0;  // particles per second
    float m_Timer = 0;            // s of full burning left

private:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

    bool m_PushScheduled = false;
    bool m_Pooled = false;
    int m_ThrowCount = 0;
    engine::Vec3 m_LastPosition{0, 0, 0};
};
