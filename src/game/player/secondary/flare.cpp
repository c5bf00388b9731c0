/*
 * Throw resets a flare taken from its pool and launches it. From then on OnStep bends its path at
 * the fixed step, while OnFrame counts down the burn and ramps the spark rate towards its target.
 * When the rate is back at zero, OnFrame schedules PushToPool, which returns the object and
 * freezes the position that TargetPosition reports. A new Throw clears the state of the previous
 * flight, so it has to follow each pop.
 */
#include "game/player/secondary/flare.h"

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/flow/terrain/scrolling_terrain.h"
#include "game/player/combat/pooled_objects.h"

ENGINE_REGISTER_COMPONENT(cFlare)

namespace {
constexpr float kBurnTime = 5;         // s of full burning after the throw
constexpr float kFullEmission = 20;    // particles per second
constexpr float kEmissionChange = 10;  // particles per second, per second
constexpr float kPoolDelay = 5;        // s after the last spark
constexpr float kSpin = 20;
constexpr float kExtraGravity = 2.5f;  // times the world's, on top of the body's own
}  // namespace

void cFlare::Describe(engine::Fields<cFlare>& fields) {
    fields.Add("m_Rigidbody", &cFlare::m_Rigidbody);
    fields.Add("m_PFX", &cFlare::m_PFX);
}

void cFlare::OnCreate() {
    if (!m_Rigidbody) m_Rigidbody = GetComponent<engine::Rigidbody>();
    if (!m_PFX) m_PFX = GetObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

void cFlare::Throw(const engine::Vec3& force) {
    ++m_ThrowCount;
    m_Pooled = false;
    m_PushScheduled = false;
    // A push left over from an earlier throw would otherwise take this flight back to the pool
    // midway.
    CancelInvoke("PushToPool");
    m_Timer = kBurnTime;
    m_TargetEmission = kFullEmission;
    m_CurrentEmission = 0;
    m_LastPosition = GetTransform().Position();
    if (engine::ParticleSystem* pfx = m_PFX.Get()) pfx->SetRate(0);
    engine::Rigidbody* body = m_Rigidbody.Get();
    if (!body) return;
    // The old velocity has to go first, because VelocityChange adds to what the body already has
    // and ignores its mass.
    body->SetVelocity(engine::Vec3(0));
    body->AddForce(force, engine::ForceMode::VelocityChange);
    body->AddTorque(engine::random::OnUnitSphere() * kSpin, engine::ForceMode::Impulse);
}

void cFlare::PushToPool() {
    if (m_Pooled) return;
    // The position is stored before the object is handed over, since TargetPosition answers from
    // this copy once m_Pooled is set.
    m_LastPosition = GetTransform().Position();
    m_Pooled = true;
    combat::PushObject(GetObject(), Enums::eObjectType::FLARE);
}

engine::Vec3 cFlare::TargetPosition() const { return m_Pooled ? m_LastPosition : GetTransform().Position(); }

void cFlare::OnStep() {
    engine::Rigidbody* body = m_Rigidbody.Get();
    if (!body || body->IsKinematic()) return;
    const float dt = engine::Time::FixedStep();
    engine::Vec3 velocity = body->Velocity();
    // With the body's own gravity this makes 3.5 times the world's, the fall that GetLaunchForce
    // reckons with. Changing one without the other makes throws miss.
    velocity.y += kExtraGravity * engine::Physics().Solver().Gravity().y * dt;
    body->SetVelocity(velocity);
    // On a scrolling road the flare rides along with the ground.
    const cLevel* level = Core::Level.Get();
    const cStage* stage = level ? level->m_CurrentStage.Get() : nullptr;
    if (const cScrollingTerrain* road = stage ? stage->m_ScrollingTerrain.Get() : nullptr) {
        engine::Transform& transform = GetTransform();
        // Taking off velocity.z * dt offsets the body's own travel along z, so what remains is the
        // road's speed.
        transform.SetPosition(transform.Position() + engine::Vec3(0, 0, (road->scrollSpeed - velocity.z) * dt));
    }
}

void cFlare::OnFrame() {
    const float dt = engine::Time::Delta();
    if (m_Timer > 0) {
        m_Timer -= dt;
        if (m_Timer <= 0) m_TargetEmission = 0;
    }
    // At 10 per second the rate needs 2 s to reach 20 and 2 s to fall back. The min and max stop
    // exactly on the target, which the test against 0 below relies on.
    if (m_CurrentEmission < m_TargetEmission)
        m_CurrentEmission = std::min(m_TargetEmission, m_CurrentEmission + kEmissionChange * dt);
    else
        m_CurrentEmission = std::max(m_TargetEmission, m_CurrentEmission - kEmissionChange * dt);
    if (engine::ParticleSystem* pfx = m_PFX.Get()) pfx->SetRate(m_CurrentEmission);
    m_LastPosition = GetTransform().Position();
    if (m_TargetEmission == 0 && m_CurrentEmission == 0 && !m_PushScheduled && !m_Pooled) {
        // The flag keeps later frames from scheduling again during the delay. A throw thus lasts
        // about 5 + 2 + 5 = 12 s.
        m_PushScheduled = true;
        Invoke("PushToPool", kPoolDelay, [this] { PushToPool(); });
    }
}
