#include "game/events/headshot/pages/event_tutorial_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventTutorialScreen)

using S = cHeadshotEventTutorialScreen;

void cHeadshotEventTutorialScreen::Describe(engine::Fields<cHeadshotEventTutorialScreen>& fields) {
    fields.Add("startButton", &S::startButton).Required();
    fields.Add("closeButton", &S::closeButton).Required();
    fields.Add("pathGO", &S::pathGO);
    fields.Add("stepsContainer", &S::stepsContainer).Required();
    fields.Add("defaultScale", &S::defaultScale);
    fields.Add("scale", &S::scale);
    fields.Add("scaleAspect", &S::scaleAspect);
}

void cHeadshotEventTutorialScreen::OnAwake() {}         // SKELETON
void cHeadshotEventTutorialScreen::OnStartShowing() {}  // SKELETON
void cHeadshotEventTutorialScreen::Rescale() {}         // SKELETON
void cHeadshotEventTutorialScreen::OnStartClick() {}    // SKELETON
void cHeadshotEventTutorialScreen::OnCloseClick() {}    // SKELETON
