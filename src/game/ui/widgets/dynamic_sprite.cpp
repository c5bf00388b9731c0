/*
 * Loads a sprite on demand and fades it in over an optional placeholder. OnAwake records the
 * authored look and clears the images; LoadTexture starts the load, SpriteLoaded applies the
 * result and runs the configured follow-up calls, and OnFrame carries the fade. UnloadTexture
 * gives the asset back so that it can be loaded again. m_Status guards the cycle from NOT_USED
 * through LOADING to USED, and m_FrameWork keeps OnFrame idle when there is nothing to fade.
 */
#include "game/ui/widgets/dynamic_sprite.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cDynamicSprite)

void sSpriteLoadedCall::Describe(engine::Fields<sSpriteLoadedCall>& fields) {
    fields.Add("m_Target", &sSpriteLoadedCall::m_Target).Required();
    fields.Add("m_Action", &sSpriteLoadedCall::m_Action);
}

void cDynamicSprite::Describe(engine::Fields<cDynamicSprite>& fields) {
    fields.Add("m_Asset", &cDynamicSprite::m_Asset);
    fields.Add("m_Placeholder", &cDynamicSprite::m_Placeholder);
    fields.Add("m_AppearScaleEffect", &cDynamicSprite::m_AppearScaleEffect);
    fields.Add("m_RaycastTarget", &cDynamicSprite::m_RaycastTarget);
    fields.Add("m_DynamicImage", &cDynamicSprite::m_DynamicImage);
    fields.Add("m_AdditionalImages", &cDynamicSprite::m_AdditionalImages);
    fields.Add("m_DynamicSpriteActive", &cDynamicSprite::m_DynamicSpriteActive);
    fields.Add("m_UseManagerToLoad", &cDynamicSprite::m_UseManagerToLoad);
    fields.Add("m_OnFinishedLoading", &cDynamicSprite::m_OnFinishedLoading);
}

// Visits the main image and then the additional ones, skipping empty references, so that every
// change reaches them together.
template <typename F>
void cDynamicSprite::ForEachImage(F each) {
    if (engine::Image* image = m_DynamicImage.Get()) each(*image);
    for (auto& extra : m_AdditionalImages)
        if (engine::Image* image = extra.Get()) each(*image);
}

void cDynamicSprite::OnAwake() {
    // This must come before the first ForEachImage, or an image found on the own object would miss
    // the reset.
    if (!m_DynamicImage) m_DynamicImage = GetComponent<engine::Image>();
    ForEachImage([](engine::Image& image) {
        image.SetRaycastTarget(false);
        image.SetOverrideSprite({});
    });
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    m_InitialScale = GetTransform().LocalScale();
    if (engine::CanvasGroup* placeholder = m_Placeholder.Get()) m_InitialPlaceholderAlpha = placeholder->m_Alpha;
    // With neither a canvas group nor a placeholder, the fade works through the image colour. The
    // main image's colour is the one recorded, and the fade gives it to the additional images too.
    if (!m_CanvasGroup && !m_Placeholder) {
        if (engine::Image* image = m_DynamicImage.Get()) m_InitialColor = image->GetColor();
        m_UseColorFade = true;
    }
    m_Alpha = 0;
    m_FrameWork = false;
}

// Runs the authored calls in list order and skips those whose target is gone. LOAD_SPRITE chains
// to another dynamic sprite, which runs its own calls at once if it is already loaded.
void cDynamicSprite::FireFinished() {
    for (const sSpriteLoadedCall& call : m_OnFinishedLoading) {
        engine::Object* target = call.m_Target.Get();
        if (!target) continue;
        switch (call.m_Action) {
            case sSpriteLoadedCall::eAction::ACTIVATE:
                target->SetActive(true);
                break;
            case sSpriteLoadedCall::eAction::DEACTIVATE:
                target->SetActive(false);
                break;
            case sSpriteLoadedCall::eAction::LOAD_SPRITE:
                if (auto* other = target->GetComponent<cDynamicSprite>()) other->LoadTexture();
                break;
        }
    }
}

// Also sets the object's active state: a sprite switched off by m_DynamicSpriteActive hides its
// object and loads nothing. One already loaded only repeats its follow-up calls, so a caller that
// asks again still gets them.
void cDynamicSprite::LoadTexture() {
    engine::Object& object = GetObject();
    if (!m_DynamicSpriteActive) {
        if (object.ActiveSelf()) object.SetActive(false);
        return;
    }
    if (!object.ActiveSelf()) object.SetActive(true);
    if (m_Status == eStatus::USED && m_Asset.IsValid()) {
        FireFinished();
        return;
    }
    // A load in progress is left alone; its callback will finish the job, and a second request
    // would be redundant.
    if (m_Status != eStatus::NOT_USED) return;

    // The look goes back to the start of the fade, since an earlier load and unload may have left
    // the group opaque and the placeholder switched off.
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->m_Alpha = 0;
    if (engine::CanvasGroup* placeholder = m_Placeholder.Get()) {
        placeholder->GetObject().SetActive(true);
        placeholder->m_Alpha = m_InitialPlaceholderAlpha;
    }
    if (m_UseColorFade) {
        m_ColorAlpha = 0;
        engine::Color faded = m_InitialColor;
        faded.a = 0;
        ForEachImage([&](engine::Image& image) { image.SetColor(faded); });
    }
    if (m_Asset.HasOperation())
        engine::log::Info("Operation handle: {}", cSpriteReference::ResultText(m_Asset.Result()));
    // The callback holds a Ref and tests it instead of using this directly, because the component
    // may be gone when the load ends.
    engine::Ref<cDynamicSprite> self(this);
    m_Asset.LoadAsync(*this, [self](bool ok) {
        if (cDynamicSprite* sprite = self.Get()) sprite->SpriteLoaded(ok);
    });
    m_Status = eStatus::LOADING;
}

void cDynamicSprite::SpriteLoaded(bool succeeded) {
    // A failure returns to NOT_USED so that a later LoadTexture can try again. The placeholder
    // stays up and the follow-up calls don't run.
    if (!succeeded) {
        m_Status = eStatus::NOT_USED;
        engine::log::Warning("Dynamic sprite {}: cannot load '{}'", GetObject().Name(), m_Asset.Name());
        return;
    }
    const std::string& sprite = m_Asset.Name();
    ForEachImage([&](engine::Image& image) {
        image.SetOverrideSprite(sprite);
        // Touches are taken only from here on, and only if authored so; until then OnAwake and
        // UnloadTexture keep them off.
        image.SetRaycastTarget(m_RaycastTarget);
    });
    m_Status = eStatus::USED;
    if (m_UseColorFade || m_CanvasGroup) {
        m_FrameWork = true;
        m_Alpha = 0;
    }
    if (m_AppearScaleEffect) {
        m_ScaleTimer = 0;
        GetTransform().SetLocalScale(m_InitialScale * 2.0f);
    }
    FireFinished();
}

void cDynamicSprite::OnFrame() {
    if (!m_FrameWork) return;
    const float dt = engine::Time::Delta();
    // Five per second makes the fade last 0.2 s: a frame of 0.02 s adds 0.1. The placeholder fades
    // the opposite way, scaled by its authored alpha.
    m_Alpha = std::min(1.0f, m_Alpha + dt * 5);
    if (engine::CanvasGroup* placeholder = m_Placeholder.Get())
        placeholder->m_Alpha = m_InitialPlaceholderAlpha * (1 - m_Alpha);
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->m_Alpha = m_Alpha;
    // Clearing the flag ends the work after this frame, but the steps below still run now and
    // apply their final values.
    if (m_Alpha >= 1) {
        m_FrameWork = false;
        if (engine::CanvasGroup* placeholder = m_Placeholder.Get()) placeholder->GetObject().SetActive(false);
    }
    if (m_AppearScaleEffect) {
        // Starts at 0 together with m_Alpha and grows by the same amount, so both reach 1 in the
        // same frame and the scale ends exactly at its authored size. At 0.5 the factor is 1.25.
        m_ScaleTimer = std::min(1.0f, m_ScaleTimer + dt * 5);
        GetTransform().SetLocalScale(m_InitialScale * (1 + 0.5f * (1 - m_ScaleTimer)));
    }
    // With frames of 0.02 s, m_Alpha runs 0.1, 0.2, 0.3, 0.4 and the sum 0.1, 0.3, 0.6, 1.0, so
    // the images are opaque on the fourth frame.
    if (m_UseColorFade) {
        // A running sum, so the images are opaque within a few frames.
        m_ColorAlpha += m_Alpha;
        engine::Color color = m_InitialColor;
        color.a = std::min(1.0f, m_ColorAlpha);
        ForEachImage([&](engine::Image& image) { image.SetColor(color); });
    }
}

// Returns true when nothing is left to unload and false while a load is still running; in that
// case nothing has changed and the caller has to ask again later.
bool cDynamicSprite::UnloadTexture() {
    if (!m_DynamicSpriteActive && !m_Asset.IsValid()) return true;
    if (m_Status == eStatus::LOADING) return false;
    // The images drop the sprite before the asset is released, so none of them still refers to it
    // afterwards.
    ForEachImage([](engine::Image& image) {
        image.SetOverrideSprite({});
        image.SetRaycastTarget(false);
    });
    m_Status = eStatus::NOT_USED;
    m_Asset.Release();
    // Stops a fade that is still under way, which would otherwise go on without its sprite.
    m_FrameWork = false;
    return true;
}
