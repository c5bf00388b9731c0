/*
 * Runs two independent looping pulses, one on a canvas group's alpha and one on a light's
 * intensity. Both advance their own timer through Loop with the frame time multiplied by their
 * speed, then turn the timer into a value.
 */
#include "game/core/effects/pulses.h"

#include "engine/content/templates.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"

ENGINE_REGISTER_COMPONENT(cCanvasFlash)
ENGINE_REGISTER_COMPONENT(cLightBlink)

namespace {
// Adds a step to a looping 0..1 timer.
float Loop(float timer, float step) {
    timer += step;
    // Keeps the overshoot so the rhythm does not drift: 0.95 plus 0.1 gives 0.05. One subtraction
    // is enough for steps up to 1.
    return timer > 1 ? timer - 1 : timer;
}
}  // namespace

void cCanvasFlash::Describe(engine::Fields<cCanvasFlash>& fields) {
    fields.Add("m_Speed", &cCanvasFlash::m_Speed);
    fields.Add("m_CanvasGroup", &cCanvasFlash::m_CanvasGroup);
    fields.Add("m_Color", &cCanvasFlash::m_Color);
}

void cCanvasFlash::OnCreate() {
    if (!m_CanvasGroup.Get())
        m_CanvasGroup = engine::Ref<engine::CanvasGroup>(GetObject().GetComponent<engine::CanvasGroup>());
}

void cCanvasFlash::OnActivate() {
    // Half a loop is the peak of the sine, so the flash starts from full alpha without a jump.
    m_Timer = 0.5f;
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->m_Alpha = 1;
}

void cCanvasFlash::OnDeactivate() {
    // Leaves the group opaque instead of at whatever alpha the pulse had reached.
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->m_Alpha = 1;
}

void cCanvasFlash::OnFrame() {
    m_Timer = Loop(m_Timer, engine::Time::Delta() * m_Speed);
    m_Color.a = std::abs(std::sin(m_Timer * float(M_PI)));
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->m_Alpha = m_Color.a;
}

void cLightBlink::Describe(engine::Fields<cLightBlink>& fields) {
    fields.Add("m_Light", &cLightBlink::m_Light);
    fields.Add("m_Curve", &cLightBlink::m_Curve);
    fields.Add("m_Speed", &cLightBlink::m_Speed);
}

void cLightBlink::OnFrame() {
    m_Timer = Loop(m_Timer, engine::Time::Delta() * m_Speed);
    if (engine::Light* light = m_Light.Get()) light->SetIntensity(m_Curve.Evaluate(m_Timer));
}
