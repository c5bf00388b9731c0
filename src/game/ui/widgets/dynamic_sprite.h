// A big picture that is in memory only while its page wants it: the page's
// sprite manager asks for it when the page starts showing and lets it go a
// little after the page hides. While it loads an optional placeholder
// shows; when it arrives it fades in over 0.2 s, optionally popping down
// from a larger scale.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"
#include "game/ui/widgets/sprite_reference.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// Calls bound in content to run when the sprite is ready: each names an
// object and what to do to it.
struct sSpriteLoadedCall {
    ENGINE_NESTED_ENUM(eAction, ACTIVATE, DEACTIVATE, LOAD_SPRITE)
    static void Describe(engine::Fields<sSpriteLoadedCall>& fields);
    engine::Ref<engine::Object> m_Target;
    eAction m_Action = eAction::ACTIVATE;
};

class cDynamicSprite : public engine::Component, public IAwake {
    ENGINE_COMPONENT(cDynamicSprite)
public:
    ENGINE_NESTED_ENUM(eStatus, NOT_USED = 0, LOADING = 1, USED = 2)
    static void Describe(engine::Fields<cDynamicSprite>& fields);

    void OnAwake() override;
    void LoadTexture();
    // False while a load still runs: ask again later.
    bool UnloadTexture();
    void SpriteLoaded(bool succeeded);
    bool IsFrameWorkOn() const { return m_FrameWork; }

    cSpriteReference m_Asset;
    engine::Ref<engine::CanvasGroup> m_Placeholder;
    bool m_AppearScaleEffect = false;
    bool m_RaycastTarget = false;
    engine::Ref<engine::Image> m_DynamicImage;
    std::vector<engine::Ref<engine::Image>> m_AdditionalImages;
    bool m_DynamicSpriteActive = true;
    bool m_UseManagerToLoad = true;
    std::vector<sSpriteLoadedCall> m_OnFinishedLoading;
    eStatus m_Status = eStatus::NOT_USED;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_InitialPlaceholderAlpha = 1;
    engine::Vec3 m_InitialScale{1, 1, 1};
    engine::Color m_InitialColor{1, 1, 1, 1};
    float m_ScaleTimer = 0;
    bool m_UseColorFade = false;
    float m_Alpha = 0;

private:
    void OnFrame() override;
    template <typename F>
    void ForEachImage(F each);
    void FireFinished();

    bool m_FrameWork = false;  // the fade and pop-in run
    float m_ColorAlpha = 0;    // the colour fade's running alpha
};
