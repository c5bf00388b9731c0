/*
 * Moves a hand image along a repeating gesture around its home position. SetTrigger picks the
 * gesture and restarts its clock; each frame turns the clock into a phase from 0 to 1, and the
 * phase into an offset and a scale.
 */
#include "game/ui/title/ui_hand.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cUIHand)

void cUIHand::Describe(engine::Fields<cUIHand>& fields) {
    fields.Add("m_Gesture", &cUIHand::m_Gesture);
    fields.Add("m_Radius", &cUIHand::m_Radius);
    fields.Add("m_Period", &cUIHand::m_Period);
}

void cUIHand::SetTrigger(std::string_view trigger) {
    if (trigger == "Tap")
        m_Gesture = eGesture::TAP;
    else if (trigger == "HoldHorizontal")
        m_Gesture = eGesture::HOLD_HORIZONTAL;
    else if (trigger == "HoldInfinite")
        m_Gesture = eGesture::HOLD_INFINITE;
    m_Time = 0;
}

void cUIHand::OnActivate() {
    auto* rect = GetComponent<engine::RectTransform>();
    // Home is taken only once, because OnFrame leaves the rectangle displaced; taking it again on
    // a later activation would let the hand drift.
    if (rect && !m_HomeTaken) {
        m_Home = rect->AnchoredPosition();
        m_HomeTaken = true;
    }
    m_Time = 0;
}

void cUIHand::OnFrame() {
    auto* rect = GetComponent<engine::RectTransform>();
    // A period of zero or less stops the motion and keeps the division below valid.
    if (!rect || m_Period <= 0) return;
    m_Time += engine::Time::UnscaledDelta();
    const float phase = std::fmod(m_Time, m_Period) / m_Period;  // 0 to 1
    constexpr float kTau = 6.2831853f;
    engine::Vec2 offset{0, 0};
    float press = 1;  // scale: the hand sinks a little while it presses
    switch (m_Gesture) {
        case eGesture::TAP:
            press = phase < 0.2f ? 0.85f : 1.f;
            // With a 1.6 s period the hand presses for 0.32 s, then rises along half a sine wave:
            // 30 at phase 0.6, back to 0 at phase 1, so the loop joins without a jump.
            offset.y = phase < 0.2f ? 0.f : 30.f * std::sin((phase - 0.2f) / 0.8f * kTau / 2);
            break;
        case eGesture::HOLD_HORIZONTAL:
            press = 0.9f;
            offset.x = m_Radius * std::sin(phase * kTau);
            break;
        case eGesture::HOLD_INFINITE:
            // A figure of eight, the way a thumb sweeps while holding fire.
            press = 0.9f;
            offset.x = m_Radius * std::sin(phase * kTau);
            // Twice the frequency of x at half its height closes the eight: with radius 160, phase
            // 0.125 gives about (113, 80) and phase 0.25 gives (160, 0).
            offset.y = 0.5f * m_Radius * std::sin(2 * phase * kTau);
            break;
        default:
            break;
    }
    rect->SetAnchoredPosition(m_Home + offset);
    GetTransform().SetLocalScale({press, press, 1});
}
