/*
 * Turns an object a little each frame, scaled by frame time so that the speed does not depend on
 * the frame rate.
 */
#include "game/enemies/spinning_part.h"

#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

ENGINE_REGISTER_COMPONENT(cSpinningPart)

void cSpinningPart::Describe(engine::Fields<cSpinningPart>& fields) {
    fields.Add("m_Axis", &cSpinningPart::m_Axis);
    fields.Add("m_Speed", &cSpinningPart::m_Speed);
}

void cSpinningPart::OnFrame() {
    engine::Transform& transform = GetTransform();
    float degrees = m_Speed * engine::Time::Delta();
    // The new turn is the right-hand factor, which keeps the axis local. At 720 degrees per
    // second, a frame of 1/60 s adds 12 degrees.
    transform.SetLocalRotation(transform.LocalRotation() * engine::math::AngleAxis(degrees, m_Axis));
}
