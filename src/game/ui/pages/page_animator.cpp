/*
 * Plays a page's show and hide as a small state machine. SetTrigger picks the direction and the
 * starting time, Step advances the time and poses the page's first child, and the resting states
 * SHOWN and HIDDEN report to the cPage on the same object, which ends its transition and disables
 * this animator. It runs on unscaled time, so pages still move while game time is stopped.
 */
#include "game/ui/pages/page_animator.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/ui/pages/page.h"

ENGINE_REGISTER_COMPONENT(cPageAnimator)

void cPageAnimator::Describe(engine::Fields<cPageAnimator>& fields) {
    fields.Add("m_Clip", &cPageAnimator::m_Clip);
    fields.Add("m_ShowDuration", &cPageAnimator::m_ShowDuration);
    fields.Add("m_HideDuration", &cPageAnimator::m_HideDuration);
}

void cPageStaticOn::OnStateUpdate(engine::Object& animatorObject) {
    if (!m_CurrentPage) m_CurrentPage = animatorObject.GetComponent<cPage>();
    if (cPage* page = m_CurrentPage.Get()) page->TransitionInComplete();
}

void cPageStaticOff::OnStateUpdate(engine::Object& animatorObject) {
    if (!m_CurrentPage) m_CurrentPage = animatorObject.GetComponent<cPage>();
    if (cPage* page = m_CurrentPage.Get()) page->TransitionOutComplete();
}

// A trigger for the direction already taken or reached is ignored, so it cannot restart the clip.
void cPageAnimator::SetTrigger(std::string_view trigger) {
    // A trigger starts its clip from the pose the page is in now, so a hide
    // during a show runs back smoothly.
    if (trigger == "TransitionIn" && m_State != eState::SHOWING && m_State != eState::SHOWN) {
        // The share still visible becomes the new start: 0.1 s into a 0.4 s hide leaves 0.75, so a
        // 0.2 s show begins at 0.15 s. The duration test avoids dividing by zero.
        const float shown = m_State == eState::HIDING && m_HideDuration > 0 ? 1 - m_Time / m_HideDuration : 0;
        m_State = eState::SHOWING;
        m_Time = shown * m_ShowDuration;
    } else if (trigger == "TransitionOut" && m_State != eState::HIDING && m_State != eState::HIDDEN) {
        // The same in reverse: 0.05 s into a 0.2 s show is 0.25 visible, so a 0.4 s hide begins at
        // 0.3 s and has 0.1 s left.
        const float shown = m_State == eState::SHOWING && m_ShowDuration > 0 ? m_Time / m_ShowDuration : 1;
        m_State = eState::HIDING;
        m_Time = (1 - shown) * m_HideDuration;
    }
}

void cPageAnimator::OnFrame() { Step(engine::Time::UnscaledDelta()); }

void cPageAnimator::Step(float dt) {
    switch (m_State) {
        case eState::SHOWING:
            m_Time += dt;
            // Tested before the division, so a zero duration goes straight to the end pose, and a
            // long frame lands exactly on 1.
            if (m_Time >= m_ShowDuration) {
                Pose(1);
                m_State = eState::SHOWN;
            } else {
                Pose(m_Time / m_ShowDuration);
            }
            break;
        case eState::HIDING:
            m_Time += dt;
            if (m_Time >= m_HideDuration) {
                Pose(0);
                m_State = eState::HIDDEN;
            } else {
                Pose(1 - m_Time / m_HideDuration);
            }
            break;
        default:
            break;
    }
    // The resting states report on every update while the animator runs;
    // the page disables it at the first report.
    if (m_State == eState::SHOWN) m_On.OnStateUpdate(GetObject());
    // Tested after the switch, so a hide that ends in this step is also reported in it. Enabled()
    // holds the report back once the animator has been disabled.
    if (m_State == eState::HIDDEN && Enabled()) m_Off.OnStateUpdate(GetObject());
}

// `shown` runs from 0, hidden, to 1, fully in place.
void cPageAnimator::Pose(float shown) {
    engine::Transform& root = GetTransform();
    if (root.ChildCount() == 0) return;
    engine::Object& page = root.Child(0).GetObject();
    // Fast at first, then slowing: a `shown` of 0.5 gives 0.75.
    const float eased = 1 - (1 - shown) * (1 - shown);  // out-quad
    auto* group = page.GetComponent<engine::CanvasGroup>();
    // Clips that fade need a group, so it is added at the first pose; NONE adds none, but sets an
    // existing one to full alpha.
    if (!group && m_Clip != eClip::NONE) group = &page.AddComponent<engine::CanvasGroup>();
    if (group) group->m_Alpha = m_Clip == eClip::NONE ? 1 : eased;
    auto* rect = page.GetComponent<engine::RectTransform>();
    switch (m_Clip) {
        case eClip::POP: {
            // Grows from 0.92 to 1; at an eased value of 0.75 it is 0.98.
            const float scale = 0.92f + 0.08f * eased;
            page.GetTransform().SetLocalScale({scale, scale, 1});
            break;
        }
        case eClip::SLIDE_UP:
        case eClip::SLIDE_DOWN:
            if (rect) {
                const float height = rect->ParentRect() ? rect->ParentRect()->Size().y : 1920;
                const float sign = m_Clip == eClip::SLIDE_UP ? -1.f : 1.f;
                // Starts a quarter of the parent's height away and ends at 0. For a height of
                // 1920, SLIDE_UP goes from -480 through -120 at an eased 0.75; SLIDE_DOWN mirrors
                // it. Only x is kept, so any other resting y is overwritten.
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, sign * height * 0.25f * (1 - eased)});
            }
            break;
        default:
            break;
    }
}
