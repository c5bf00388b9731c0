#include "game/events/headshot/widgets/event_widgets.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventPreviewWidget)
ENGINE_REGISTER_COMPONENT(cHeadshotEventFirstPrestartWidget)
ENGINE_REGISTER_COMPONENT(cHeadshotEventPrestartWidget)

std::string HeadshotCountdownText(long long seconds) {
    if (seconds < 0) seconds = 0;
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void cHeadshotEventPreviewWidget::Describe(engine::Fields<cHeadshotEventPreviewWidget>& fields) {
    fields.Add("titleLabel", &cHeadshotEventPreviewWidget::titleLabel);
    fields.Add("openButton", &cHeadshotEventPreviewWidget::openButton).Required();
}
void cHeadshotEventFirstPrestartWidget::Describe(engine::Fields<cHeadshotEventFirstPrestartWidget>& fields) {
    fields.Add("timerLabel", &cHeadshotEventFirstPrestartWidget::timerLabel);
    fields.Add("openButton", &cHeadshotEventFirstPrestartWidget::openButton).Required();
}
void cHeadshotEventPrestartWidget::Describe(engine::Fields<cHeadshotEventPrestartWidget>& fields) {
    fields.Add("timerLabel", &cHeadshotEventPrestartWidget::timerLabel);
    fields.Add("openButton", &cHeadshotEventPrestartWidget::openButton).Required();
}

void cHeadshotEventPreviewWidget::OnCreate() {}           // SKELETON
void cHeadshotEventPreviewWidget::OnActivate() {}         // SKELETON
void cHeadshotEventPreviewWidget::OnOpenClick() {}        // SKELETON
void cHeadshotEventFirstPrestartWidget::OnCreate() {}     // SKELETON
void cHeadshotEventFirstPrestartWidget::OnOpenClick() {}  // SKELETON
void cHeadshotEventFirstPrestartWidget::UpdateTimer() {}  // SKELETON
void cHeadshotEventPrestartWidget::OnCreate() {}          // SKELETON
void cHeadshotEventPrestartWidget::OnOpenClick() {}       // SKELETON
void cHeadshotEventPrestartWidget::UpdateTimer() {}       // SKELETON
