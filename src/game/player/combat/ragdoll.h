// Switches a body between its animation and a physics ragdoll, and gives the
// ragdoll its death push.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

class cRagdoll : public engine::Component {
    ENGINE_COMPONENT(cRagdoll)
public:
    static void Describe(engine::Fields<cRagdoll>& fields);

    void EnableRagdoll() { EnableRagdoll(true); }
    // True gives the body to physics, false returns it to the animation.
    void EnableRagdoll(bool enable);
    void ActivateAndApplyForce(const engine::Vec3& headForce, engine::ForceMode headMode, const engine::Vec3& allForce,
                               engine::ForceMode alLMode);

private:
    void OnCreate() override;

    // Enabled while the ragdoll is on and disabled with it.
    std::vector<engine::Ref<engine::Collider>> m_Colliders;
    // If this list is empty, ActivateAndApplyForce does nothing, even with a head or spine set.
    std::vector<engine::Ref<engine::Rigidbody>> m_Rigidbodies;
    // Takes the random spin of the death push; may be unset.
    engine::Ref<engine::Rigidbody> m_Spine;
    engine::Ref<engine::Rigidbody> m_Head;
    // Looked up on the same object in OnCreate, so it is not a template field.
    engine::Ref<engine::Animator> m_Animator;
};
