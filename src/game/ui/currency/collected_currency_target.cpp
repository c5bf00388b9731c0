/*
 * Marks a place where currency icons land and plays a short scale bump there. OnCreate fills in
 * unset rects and records the resting scale, OnAwake registers with the icon pool, and OnFrame
 * advances the bump while one is running. An arriving icon starts it through Execute. The pool
 * sets Core::CurrencyIconPool in its own OnAwake, so that has to run before a target's for the
 * registration to take place.
 */
#include "game/ui/currency/collected_currency_target.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/ui/currency/currency_icon_pool.h"

ENGINE_REGISTER_COMPONENT(cCollectedCurrencyTarget)

void cCollectedCurrencyTarget::cReactionAnimation::Describe(engine::Fields<cReactionAnimation>& fields) {
    fields.Add("m_UseAnimation", &cReactionAnimation::m_UseAnimation);
    fields.Add("m_Image", &cReactionAnimation::m_Image);
    fields.Add("m_ScaleOffset", &cReactionAnimation::m_ScaleOffset);
    fields.Add("m_ScaleCurve", &cReactionAnimation::m_ScaleCurve);
}

void cCollectedCurrencyTarget::cData::Describe(engine::Fields<cData>& fields) {
    fields.Add("m_Type", &cData::m_Type);
    fields.Add("m_Currency", &cData::m_Currency);
    fields.Add("m_Target", &cData::m_Target);
    fields.Add("m_Animation", &cData::m_Animation);
}

void cCollectedCurrencyTarget::Describe(engine::Fields<cCollectedCurrencyTarget>& fields) {
    fields.Add("m_Data", &cCollectedCurrencyTarget::m_Data);
}

void cCollectedCurrencyTarget::cReactionAnimation::Execute() {
    if (!m_UseAnimation) return;
    // A landing during a bump restarts it from zero instead of queueing a second one, so a stream
    // of icons keeps the image moving.
    m_Enabled = true;
    m_Timer = 0;
}

// The first half of the bump runs three times as fast as the second.
void cCollectedCurrencyTarget::cReactionAnimation::ProcessUpdate(float dt) {
    m_Timer += dt;
    float t = std::min(m_Timer, MAX_TIME) / MAX_TIME;
    if (t < 0.5f) {
        // The extra two steps are added only if the first still leaves the bump in its first half.
        // With a dt of 0.02 the timer goes 0.06, 0.12, then 0.14, and the bump ends at 0.2.
        m_Timer += 2 * dt;
        t = std::min(m_Timer, MAX_TIME) / MAX_TIME;
    }
    // The offset is added to the resting scale, not the current one, so repeated bumps can't build
    // up.
    if (auto* image = m_Image.Get())
        image->GetTransform().SetLocalScale(m_DefaultScale + engine::Vec3(m_ScaleCurve.Evaluate(t) * m_ScaleOffset));
    if (t >= 1) m_Enabled = false;
}

// Unset rects default to the target's own, as a fresh target would be set up.
void cCollectedCurrencyTarget::OnCreate() {
    auto* own = GetObject().GetComponent<engine::RectTransform>();
    if (!m_Data.m_Target) m_Data.m_Target = own;
    if (!m_Data.m_Animation.m_Image) m_Data.m_Animation.m_Image = own;
    // Taken before any bump can run; a later reading could catch the image in mid-bump and keep it
    // enlarged.
    if (auto* image = m_Data.m_Animation.m_Image.Get())
        m_Data.m_Animation.m_DefaultScale = image->GetTransform().LocalScale();
}

void cCollectedCurrencyTarget::OnAwake() {
    if (auto* pool = Core::CurrencyIconPool.Get()) pool->RegisterTarget(this);
}

void cCollectedCurrencyTarget::OnFrame() {
    if (m_Data.m_Animation.m_Enabled) m_Data.m_Animation.ProcessUpdate(engine::Time::Delta());
}
