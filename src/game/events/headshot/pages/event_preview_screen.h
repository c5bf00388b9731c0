// The page that tells a player who cannot race yet, or who has no race
// running, when the weekly race starts, how long it lasts, and from which
// chapter it is open.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class cHeadshotEventPreviewScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cHeadshotEventPreviewScreen)
public:
    static void Describe(engine::Fields<cHeadshotEventPreviewScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    void OnCloseClick();
    static std::string DayTranslate(int weekday);
    void Rescale();

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> dayLabel;
    engine::Ref<engine::Text> durationLabel;
    engine::Ref<engine::Text> chapterLabel;
    engine::Vec3 defaultScale{1, 1, 1};
    engine::Vec3 scale{0.75f, 0.75f, 0.75f};
    float scaleAspect = 0.74f;
    engine::Ref<engine::RectTransform> scaleContainer;
    float curAspect = 0;
};
