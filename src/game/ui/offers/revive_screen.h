// The page after the player falls: a video brings the player back, while a
// countdown on the button runs; when it ends, or the player declines, the
// level is lost.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class cReviveScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cReviveScreen)
public:
    static void Describe(engine::Fields<cReviveScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}
    void ReviveButtonPressed();
    void ContinueButtonPressed();

    engine::Ref<engine::Button> m_ReviveButton, m_ContinueButton;
    engine::Ref<engine::Image> m_ButtonFill;
    engine::Ref<engine::Text> m_ButtonText;
    float m_Timer = 0;  // s left
    bool m_ShowingVideo = false;

private:
    void OnFrame() override;
    void VideoFinished(bool succeeded);
};
