// The page that explains the headshot race and where the player joins it:
// a start button before joining, a close button afterwards. The steps shrink
// and lose their connecting path on wide screens.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class cHeadshotEventTutorialScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cHeadshotEventTutorialScreen)
public:
    static void Describe(engine::Fields<cHeadshotEventTutorialScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    void Rescale();
    void OnStartClick();
    void OnCloseClick();

    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Object> pathGO;
    engine::Ref<engine::RectTransform> stepsContainer;
    engine::Vec3 defaultScale{1, 1, 1};
    engine::Vec3 scale{0.75f, 0.75f, 0.75f};
    float scaleAspect = 0.74f;  // width / height above which a screen is wide
    float curAspect = 0;
};
