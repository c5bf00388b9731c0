#include "game/events/headshot/widgets/race_widget.h"

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/events/headshot/ladder/event_portrait.h"
#include "game/events/headshot/ladder/level_cell.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventRaceWidget)

using W = cHeadshotEventRaceWidget;

void cHeadshotEventRaceWidget::Describe(engine::Fields<cHeadshotEventRaceWidget>& fields) {
    fields.Add("timerLabel", &W::timerLabel);
    fields.Add("showButton", &W::showButton).Required();
    fields.Add("hideButton", &W::hideButton).Required();
    fields.Add("openScreenButton", &W::openScreenButton).Required();
    fields.Add("levelCell", &W::levelCell).Required();
    fields.Add("portraitPrefab", &W::portraitPrefab).Required();
    fields.Add("openedGO", &W::openedGO).Required();
    fields.Add("closedGO", &W::closedGO).Required();
    fields.Add("openedRectTransform", &W::openedRectTransform).Required();
    fields.Add("showPosX", &W::showPosX);
    fields.Add("hidePosX", &W::hidePosX);
    fields.Add("showDuration", &W::showDuration);
}

void cHeadshotEventRaceWidget::OnCreate() {}                                            // SKELETON
void cHeadshotEventRaceWidget::OnActivate() {}                                          // SKELETON
void cHeadshotEventRaceWidget::Awake() {}                                               // SKELETON
void cHeadshotEventRaceWidget::OnShowClick() {}                                         // SKELETON
void cHeadshotEventRaceWidget::OnHideClick() {}                                         // SKELETON
void cHeadshotEventRaceWidget::OnOpenClick() {}                                         // SKELETON
void cHeadshotEventRaceWidget::UpdateLevelCell() {}                                     // SKELETON
void cHeadshotEventRaceWidget::UpdateTimer() {}                                         // SKELETON
int cHeadshotEventRaceWidget::VisibleBotPortraits() const { return 0; }                 // SKELETON
cHeadshotEventPortrait* cHeadshotEventRaceWidget::NewBotPortrait() { return nullptr; }  // SKELETON
void cHeadshotEventRaceWidget::Slide(float, float, engine::Object*) {}                  // SKELETON

cHeadshotEventPortrait* cHeadshotEventRaceWidget::PlayerPortrait() const { return _playerPortrait.Get(); }
