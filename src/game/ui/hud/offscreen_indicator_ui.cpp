/*
 * Drives one pooled edge marker of the HUD. Initialise binds it to a target and hides the icon,
 * and the late frame then either places it or, when the target is gone or inactive, hands it back
 * to the gameplay screen. A marker serves many targets in turn, so Initialise has to reset
 * whatever the previous use left behind.
 */
#include "game/ui/hud/offscreen_indicator_ui.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "game/common/offscreen_indicator.h"
#include "game/core/core.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/hud/hud_helpers.h"
#include "game/ui/hud/viewport.h"

ENGINE_REGISTER_COMPONENT(cOffscreenIndicatorUI)

void cOffscreenIndicatorUI::Describe(engine::Fields<cOffscreenIndicatorUI>& fields) {
    fields.Add("m_Icon", &cOffscreenIndicatorUI::m_Icon).Required();
    fields.Add("m_Positive", &cOffscreenIndicatorUI::m_Positive);
    fields.Add("m_Negative", &cOffscreenIndicatorUI::m_Negative);
}

// The top bounds sit lower than the others, clear of the bars along the top.
void cOffscreenIndicatorUI::OnCreate() {
    m_Extents = {0.025f, 0.975f, 0.85f, 0.025f};
    // The visibility bounds are the placement bounds shifted by m_FadeOutRange on every side.
    m_ExtentsFadeOut = {m_Extents.m_LeftEdge - m_FadeOutRange, m_Extents.m_RightEdge + m_FadeOutRange,
                        m_Extents.m_TopEdge + m_FadeOutRange, m_Extents.m_BottomEdge - m_FadeOutRange};
}

void cOffscreenIndicatorUI::Initialise(engine::RectTransform* rootTransformRect, IOffscreenIndicator* target) {
    if (auto* icon = m_Icon.Get(); icon && target)
        icon->SetOverrideSprite(target->IsFriendly() ? m_Positive : m_Negative);
    // Kept as a component so that the reference can report its loss. A target that is not a
    // component becomes null here, and the next late frame gives the marker back.
    m_Target = dynamic_cast<engine::Component*>(target);
    m_RootTransformRect = rootTransformRect;
    GetObject().SetActive(true);
    SetSpriteAlpha(0);
    // Has to match the alpha set above. If a 1 were left from the last use, Place would see no
    // change and the icon would stay invisible.
    m_SpritePreviousAlpha = 0;
}

IOffscreenIndicator* cOffscreenIndicatorUI::Target() const {
    return dynamic_cast<IOffscreenIndicator*>(m_Target.Get());
}

void cOffscreenIndicatorUI::SetSpriteAlpha(float alpha) {
    if (auto* icon = m_Icon.Get()) hud::SetAlpha(*icon, alpha);
}

void cOffscreenIndicatorUI::OnLateFrame() {
    IOffscreenIndicator* target = Target();
    if (!target || !target->IsActive()) {
        if (auto* screen = Core::GameplayScreen.Get())
            screen->ReuseIndicator(this);
        else
            GetObject().SetActive(false);
        // Nothing below may run, since target can be null here.
        return;
    }
    Place(hud::ViewportPoint(target->GetPosition()));
}

void cOffscreenIndicatorUI::Place(engine::Vec2 v) {
    m_SpriteAlpha = m_ExtentsFadeOut.Outside(v) ? 1.0f : 0.0f;
    // A target at (0.5, 1.2) is placed at (0.5, 0.85).
    engine::Vec2 p = m_Extents.ClampPosition(v);
    if (m_SpriteAlpha != m_SpritePreviousAlpha) {
        SetSpriteAlpha(m_SpriteAlpha);
        m_SpritePreviousAlpha = m_SpriteAlpha;
    }
    auto* icon = m_Icon.Get();
    auto* root = m_RootTransformRect.Get();
    if (m_SpriteAlpha <= 0 || !icon || !root) return;
    engine::RectTransform* rect = icon->Rect();
    if (!rect) return;
    engine::Vec2 size = root->Size();
    // Offsets count from the centre of the root: on a 1000 by 600 root the point (0.975, 0.5)
    // becomes (475, 0).
    rect->SetAnchoredPosition({(p.x - 0.5f) * size.x, (p.y - 0.5f) * size.y});
    // The arrow is drawn pointing down: +90 turns it away from the centre.
    float degrees = std::atan2(p.y - 0.5f, p.x - 0.5f) * engine::math::kRadToDeg + 90;
    // At the right edge, level with the centre, the angle is 0 + 90 = 90; at the top middle it is
    // 90 + 90 = 180, which turns the arrow upwards.
    rect->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}
