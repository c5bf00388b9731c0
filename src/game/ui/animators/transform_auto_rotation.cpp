/*
 * Adds one small turn to the object's local rotation each time OnFrame runs.
 */
#include "game/ui/animators/transform_auto_rotation.h"

#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cTransformAutoRotation)

void cTransformAutoRotation::Describe(engine::Fields<cTransformAutoRotation>& fields) {
    fields.Add("m_Direction", &cTransformAutoRotation::m_Direction);
    fields.Add("m_AnimationSpeed", &cTransformAutoRotation::m_AnimationSpeed);
    fields.Add("m_Loop", &cTransformAutoRotation::m_Loop);
}

void cTransformAutoRotation::OnFrame() {
    engine::Transform& transform = GetTransform();
    // A direction of zero length cannot be normalised; the division would put NaN into the
    // rotation.
    if (glm::length(m_Direction) <= 0) return;
    const engine::Quat turn = glm::angleAxis(glm::radians(m_AnimationSpeed), glm::normalize(m_Direction));
    // The turn is multiplied on the right, so its axis is taken in the object's already turned
    // frame, not in its parent's.
    transform.SetLocalRotation(transform.LocalRotation() * turn);
    m_Timer += engine::Time::Delta() * m_AnimationSpeed;
    if (m_Timer > 1) m_Timer = m_Loop ? m_Timer - 1 : 1;
}
