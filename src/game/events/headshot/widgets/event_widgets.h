// The weekly race's three small map widgets that open a page: the preview
// before the race's mission is reached, the countdown for a player who has
// never joined, and the countdown and join entry while a race the player has
// not joined runs. The meta map decides which one shows.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// "{0:D2}:{1:D2}:{2:D2}" of whole hours (not capped at 24), minutes and seconds.
std::string HeadshotCountdownText(long long seconds);

class cHeadshotEventPreviewWidget : public engine::Component {
    ENGINE_COMPONENT(cHeadshotEventPreviewWidget)
public:
    static void Describe(engine::Fields<cHeadshotEventPreviewWidget>& fields);
    void OnOpenClick();

    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Button> openButton;

private:
    void OnCreate() override;
    void OnActivate() override;
};

class cHeadshotEventFirstPrestartWidget : public engine::Component {
    ENGINE_COMPONENT(cHeadshotEventFirstPrestartWidget)
public:
    static void Describe(engine::Fields<cHeadshotEventFirstPrestartWidget>& fields);
    void OnOpenClick();
    void UpdateTimer();

    engine::Ref<engine::Text> timerLabel;
    engine::Ref<engine::Button> openButton;

private:
    void OnCreate() override;
    void OnFrame() override { UpdateTimer(); }
};

class cHeadshotEventPrestartWidget : public engine::Component {
    ENGINE_COMPONENT(cHeadshotEventPrestartWidget)
public:
    static void Describe(engine::Fields<cHeadshotEventPrestartWidget>& fields);
    void OnOpenClick();
    void UpdateTimer();

    engine::Ref<engine::Text> timerLabel;
    engine::Ref<engine::Button> openButton;

private:
    void OnCreate() override;
    void OnFrame() override { UpdateTimer(); }
};
