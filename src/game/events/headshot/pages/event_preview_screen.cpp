#include "game/events/headshot/pages/event_preview_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventPreviewScreen)

using S = cHeadshotEventPreviewScreen;

void cHeadshotEventPreviewScreen::Describe(engine::Fields<cHeadshotEventPreviewScreen>& fields) {
    fields.Add("closeButton", &S::closeButton).Required();
    fields.Add("dayLabel", &S::dayLabel);
    fields.Add("durationLabel", &S::durationLabel);
    fields.Add("chapterLabel", &S::chapterLabel);
    fields.Add("defaultScale", &S::defaultScale);
    fields.Add("scale", &S::scale);
    fields.Add("scaleAspect", &S::scaleAspect);
    fields.Add("scaleContainer", &S::scaleContainer);
}

void cHeadshotEventPreviewScreen::OnAwake() {}         // SKELETON
void cHeadshotEventPreviewScreen::OnStartShowing() {}  // SKELETON
void cHeadshotEventPreviewScreen::OnCloseClick() {}    // SKELETON
std::string cHeadshotEventPreviewScreen::DayTranslate(int weekday) {
    (void)weekday;
    return "Unknown";  // SKELETON
}
void cHeadshotEventPreviewScreen::Rescale() {}  // SKELETON
