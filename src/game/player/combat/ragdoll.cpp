/*
 * Hands a body over from its animator to physics and back. EnableRagdoll flips colliders, rigid
 * bodies and animator together, and ActivateAndApplyForce makes that switch before it pushes the
 * limbs, head and spine.
 */
#include "game/player/combat/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

ENGINE_REGISTER_COMPONENT(cRagdoll)

namespace {
constexpr float kSpineSpin = 360;  // angular impulse of the death push
}

void cRagdoll::Describe(engine::Fields<cRagdoll>& fields) {
    fields.Add("m_Colliders", &cRagdoll::m_Colliders);
    fields.Add("m_Rigidbodies", &cRagdoll::m_Rigidbodies);
    fields.Add("m_Spine", &cRagdoll::m_Spine);
    fields.Add("m_Head", &cRagdoll::m_Head);
}

void cRagdoll::OnCreate() { m_Animator = GetObject().GetComponent<engine::Animator>(); }

void cRagdoll::EnableRagdoll(bool enable) {
    for (const auto& ref : m_Colliders)
        if (engine::Collider* collider = ref.Get()) collider->SetEnabled(enable);
    // Kinematic bodies follow the animated pose; with that off, the solver moves them. The
    // animator is switched the opposite way, or both would drive the same bones.
    for (const auto& ref : m_Rigidbodies)
        if (engine::Rigidbody* body = ref.Get()) body->SetKinematic(!enable);
    if (engine::Animator* animator = m_Animator.Get()) animator->SetEnabled(!enable);
}

void cRagdoll::ActivateAndApplyForce(const engine::Vec3& headForce, engine::ForceMode headMode,
                                     const engine::Vec3& allForce, engine::ForceMode alLMode) {
    // A body without ragdoll parts stays under its animator.
    if (m_Rigidbodies.empty()) return;
    // Must come before the pushes, because a kinematic body does not react to forces.
    EnableRagdoll(true);
    for (const auto& ref : m_Rigidbodies)
        if (engine::Rigidbody* body = ref.Get()) body->AddForce(allForce, alLMode);
    // Comes on top of allForce if the head is also listed in m_Rigidbodies.
    if (engine::Rigidbody* head = m_Head.Get()) head->AddForce(headForce, headMode);
    if (engine::Rigidbody* spine = m_Spine.Get())
        spine->AddTorque(engine::random::Cosmetic().OnUnitSphere() * kSpineSpin, engine::ForceMode::Impulse);
}
