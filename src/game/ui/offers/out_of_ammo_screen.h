// The page when the ammunition limit is spent: play freezes and a video
// refills the limit, while a countdown runs on unscaled time; when it ends,
// or the player declines, the level is lost.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class cOutOfAmmoScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cOutOfAmmoScreen)
public:
    static void Describe(engine::Fields<cOutOfAmmoScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}
    void RefillButtonPressed();
    void ContinueButtonPressed();

    engine::Ref<engine::Button> m_RefillButton, m_ContinueButton;
    engine::Ref<engine::Image> m_ButtonFill;
    float m_Timer = 0;  // s left
    bool m_ShowingVideo = false;

private:
    void OnFrame() override;
    void VideoFinished(bool succeeded);
};
