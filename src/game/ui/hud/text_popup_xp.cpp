/*
 * Runs one popup from activation until its pool takes it back. Activation reads the object's
 * position, jitters it and poses the popup at time 0; each frame then advances the timer, samples
 * the curves for scale, position and alpha, and turns the popup to the main camera. The start
 * position is captured only on activation, so a spawner must place the object before switching it
 * on.
 */
#include "game/ui/hud/text_popup_xp.h"

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/ui/hud/offscreen_indicator.h"

ENGINE_REGISTER_COMPONENT(cTextPopupXP)

void cTextPopupXP::Describe(engine::Fields<cTextPopupXP>& fields) {
    fields.Add("m_Renderer", &cTextPopupXP::m_Renderer);
    fields.Add("m_SpriteRenderers", &cTextPopupXP::m_SpriteRenderers);
    fields.Add("m_Type", &cTextPopupXP::m_Type);
    fields.Add("m_ScaleCurve", &cTextPopupXP::m_ScaleCurve);
    fields.Add("m_PositionCurve", &cTextPopupXP::m_PositionCurve);
    fields.Add("m_TextAlphaCurve", &cTextPopupXP::m_TextAlphaCurve);
    fields.Add("m_BaseScale", &cTextPopupXP::m_BaseScale);
    fields.Add("m_ScaleOffset", &cTextPopupXP::m_ScaleOffset);
    fields.Add("m_BasePositionOffset", &cTextPopupXP::m_BasePositionOffset);
    fields.Add("m_PositionOffset", &cTextPopupXP::m_PositionOffset);
    fields.Add("m_RandomXPositionOffsetRange", &cTextPopupXP::m_RandomXPositionOffsetRange);
    fields.Add("m_RandomYPositionOffsetRange", &cTextPopupXP::m_RandomYPositionOffsetRange);
    fields.Add("m_AnimationSpeed", &cTextPopupXP::m_AnimationSpeed);
}

// Popups pushed to the right lean to the right.
void cTextPopupXP::OnActivate() {
    m_Timer = 0;
    m_InitialPosition = GetTransform().Position() + m_BasePositionOffset;
    // The fixed 0.5 shifts the whole range down: the default -0.25 to 0.25 becomes -0.75 to -0.25.
    m_InitialPosition.y +=
        engine::random::Cosmetic().Range(m_RandomYPositionOffsetRange.x, m_RandomYPositionOffsetRange.y) - 0.5f;
    // One draw feeds both the shift and the tilt, so they agree: r = 0.25 gives -3.75 degrees.
    float r = engine::random::Cosmetic().Range(m_RandomXPositionOffsetRange.x, m_RandomXPositionOffsetRange.y);
    m_InitialPosition.x += r;
    GetTransform().SetLocalEulerAngles({0, 0, -15 * r});
    // Posed at once, so a reused popup does not keep the scale and place its last use ended with.
    Pose(0);
}

void cTextPopupXP::Pose(float t) {
    GetTransform().SetLocalScale(m_BaseScale + engine::Vec3(m_ScaleCurve.Evaluate(t) * m_ScaleOffset));
    GetTransform().SetLocalPosition(m_InitialPosition + m_PositionOffset * m_PositionCurve.Evaluate(t));
}

void cTextPopupXP::SetAlpha(float alpha) {
    if (auto* sprite = m_Renderer.Get()) {
        cOffscreenIndicator::SetSpriteAlpha(sprite, alpha);
        return;
    }
    for (auto& sprite : m_SpriteRenderers) cOffscreenIndicator::SetSpriteAlpha(sprite.Get(), alpha);
}

void cTextPopupXP::OnFrame() {
    // The speed is the inverse of the lifetime: at 2 the popup lasts half a second.
    m_Timer += engine::Time::Delta() * m_AnimationSpeed;
    Pose(m_Timer);
    if (engine::Camera* camera = engine::Camera::Main())
        GetTransform().LookAt(camera->GetTransform().Position(), engine::math::kUp);
    SetAlpha(m_TextAlphaCurve.Evaluate(m_Timer));
    // Tested after posing, so the last frame samples the curves slightly past 1.
    if (m_Timer <= 1) return;
    if (auto* objects = Core::ObjectDataManager.Get())
        objects->m_Pool.Push(GetObject(), m_Type);
    else
        GetObject().SetActive(false);
}
