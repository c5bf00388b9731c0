/*
 * Steps three components that animate an interface element along a curve: a canvas group's alpha,
 * a blend of two colours, or a swap of sprites. OnActivate rewinds the run and applies its first
 * value. From then on a time step passes through tween_run::Advance, which holds back during the
 * delay, to Apply, where tween_run::PassEnd wraps or holds the timer before the value is read. The
 * first two get their steps from cTimeManager and so register and deregister with it, while the
 * sprite tween steps itself each frame.
 */
#include "game/ui/animators/ui_auto_tweens.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/ui/animators/tween_run.h"

ENGINE_REGISTER_COMPONENT(cUIAutoCanvasGroup)
ENGINE_REGISTER_COMPONENT(cUIAutoColor)
ENGINE_REGISTER_COMPONENT(cUIAutoSprite)

// Canvas group.

void cUIAutoCanvasGroup::Describe(engine::Fields<cUIAutoCanvasGroup>& fields) {
    tween_run::Describe(fields);
    fields.Add("m_CanvasGroup", &cUIAutoCanvasGroup::m_CanvasGroup);
    fields.Add("m_DisableObjectOnFinish", &cUIAutoCanvasGroup::m_DisableObjectOnFinish);
}

// Rewinds an enabled tween by calling OnActivate directly; a disabled one is switched on instead,
// which leads to OnActivate. The returned length leaves out the delay: m_Delay 0.5 and m_Duration
// 1 give 1.
float cUIAutoCanvasGroup::RestartAnimation() {
    if (Enabled())
        OnActivate();
    else
        SetEnabled(true);
    return m_Duration;
}

void cUIAutoCanvasGroup::OnActivate() {
    if (!m_CanvasGroup) m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    if (auto* group = m_CanvasGroup.Get()) group->m_Alpha = m_Animation.Evaluate(0);
    m_Timer = 0;
    m_DelayTimer = m_Delay;
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForUpdate(this);
    // The timer is 0 here, so a run of some length shows the curve's start while the delay is
    // pending; with m_Duration 0 the curve is read at 1 at once.
    Apply();
}

void cUIAutoCanvasGroup::OnDeactivate() {
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
}

void cUIAutoCanvasGroup::ProcessUpdate(float timePassed) {
    if (tween_run::Advance(*this, timePassed)) Apply();
}

void cUIAutoCanvasGroup::Apply() {
    // Has to come before the value is read: with m_Duration 1 and a timer of 1.02, a plain run
    // reads the curve at 1 and a loop at 0.02.
    const bool ended = tween_run::PassEnd(*this);
    if (auto* group = m_CanvasGroup.Get()) group->m_Alpha = tween_run::Value(*this);
    if (!ended) return;
    if (!m_UseOnEnable) SetEnabled(false);
    if (m_DisableObjectOnFinish) GetObject().SetActive(false);
    // Called last, so that a handler which calls RestartAnimation is not undone by the switch-off
    // above.
    if (m_OnFinished) m_OnFinished();
}

// Colour.

void cUIAutoColor::Describe(engine::Fields<cUIAutoColor>& fields) {
    tween_run::Describe(fields);
    fields.Add("m_Image", &cUIAutoColor::m_Image);
    fields.Add("m_Text", &cUIAutoColor::m_Text);
    fields.Add("m_StartColor", &cUIAutoColor::m_StartColor);
    fields.Add("m_EndColor", &cUIAutoColor::m_EndColor);
    fields.Add("m_ResetColorOnDisable", &cUIAutoColor::m_ResetColorOnDisable);
}

float cUIAutoColor::RestartAnimation() {
    if (Enabled())
        OnActivate();
    else
        SetEnabled(true);
    return m_Duration;
}

void cUIAutoColor::OnCreate() {
    if (!m_Image) m_Image = GetComponent<engine::Image>();
    if (!m_Text) m_Text = GetComponent<engine::Text>();
}

void cUIAutoColor::Paint(const engine::Color& color) {
    if (auto* image = m_Image.Get()) image->SetColor(color);
    if (auto* text = m_Text.Get()) text->SetColor(color);
}

void cUIAutoColor::OnActivate() {
    Paint(m_StartColor);
    m_Timer = 0;
    m_DelayTimer = m_Delay;
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForUpdate(this);
    Apply();
}

void cUIAutoColor::OnDeactivate() {
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
    // Leaves one of the two set colours behind, whatever point of the curve the run had reached.
    Paint(m_ResetColorOnDisable ? m_StartColor : m_EndColor);
}

void cUIAutoColor::ProcessUpdate(float timePassed) {
    if (tween_run::Advance(*this, timePassed)) Apply();
}

void cUIAutoColor::Apply() {
    const bool ended = tween_run::PassEnd(*this);
    // Cuts off a curve that overshoots, so the blend stays between the two colours. A red going
    // from 0.2 to 1 gives 0.2 + 0.8 * 0.25 = 0.4 at v 0.25.
    const float v = std::clamp(tween_run::Value(*this), 0.f, 1.f);
    const engine::Color& a = m_StartColor;
    const engine::Color& b = m_EndColor;
    Paint({a.r + (b.r - a.r) * v, a.g + (b.g - a.g) * v, a.b + (b.b - a.b) * v, a.a + (b.a - a.a) * v});
    if (ended && !m_UseOnEnable) SetEnabled(false);
}

// Sprite.

void cUIAutoSprite::Describe(engine::Fields<cUIAutoSprite>& fields) {
    tween_run::Describe(fields);
    fields.Add("m_Image", &cUIAutoSprite::m_Image);
    fields.Add("m_OverrideSprite", &cUIAutoSprite::m_OverrideSprite);
}

float cUIAutoSprite::RestartAnimation() {
    if (Enabled())
        OnActivate();
    else
        SetEnabled(true);
    return m_Duration;
}

void cUIAutoSprite::OnCreate() {
    if (!m_Image) m_Image = GetComponent<engine::Image>();
}

void cUIAutoSprite::OnActivate() {
    m_Timer = 0;
    m_DelayTimer = m_Delay;
    Apply();
}

void cUIAutoSprite::OnDeactivate() {
    if (auto* image = m_Image.Get()) image->SetOverrideSprite({});
}

void cUIAutoSprite::OnFrame() { Step(engine::Time::Delta()); }

void cUIAutoSprite::Step(float dt) {
    if (tween_run::Advance(*this, dt)) Apply();
}

void cUIAutoSprite::Apply() {
    const bool ended = tween_run::PassEnd(*this);
    // A switch, not a blend: the sprite is m_OverrideSprite only while the curve is above 0.5, and
    // exactly 0.5 does not count.
    if (auto* image = m_Image.Get())
        image->SetOverrideSprite(tween_run::Value(*this) > 0.5f ? m_OverrideSprite : std::string());
    if (ended && !m_UseOnEnable) SetEnabled(false);
}
