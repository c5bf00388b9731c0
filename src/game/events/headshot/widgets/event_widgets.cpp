/*
 * Drives three map widgets: one names the chapter that opens the race, and two count down to a
 * start and lead to the page that fits the event's state. The preview text is set on activation,
 * while the countdowns are rewritten every frame. On a click the countdown widgets first have the
 * event manager check its data and only then read the save, so the page is chosen from the checked
 * state.
 */
#include "game/events/headshot/widgets/event_widgets.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/events/headshot/event_manager.h"
#include "game/events/headshot/pages/event_page_helpers.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventPreviewWidget)
ENGINE_REGISTER_COMPONENT(cHeadshotEventFirstPrestartWidget)
ENGINE_REGISTER_COMPONENT(cHeadshotEventPrestartWidget)

using ePage = cPage::ePage;

std::string HeadshotCountdownText(long long seconds) {
    if (seconds < 0) seconds = 0;
    // Hours run past 24 and a negative span counts as zero: 90061 seconds give 25:01:01, and -5
    // gives 00:00:00.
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

namespace {

void Clear(engine::Text* label) {
    // Blanks the label at creation, so no text from the scene shows before the first update.
    if (label) label->SetText("");
}

void WidgetClick(const char* type) {
    if (cGameManager* game = Core::GameManager.Get()) game->RegisterHSWidgetClick(type);
}

void CheckEvents() {
    if (cEventManager* events = Core::EventManager.Get()) events->CheckEventsData();
}

// The ladder, behind the tutorial when the player has not seen it yet.
void OpenLadder(const SaveData::HeadshotEventSaveData& save, cUIManager& ui) {
    // A player who has seen the tutorial goes straight to the ladder. Otherwise both pages are
    // queued, and the tutorial must go in first to come up ahead of the ladder.
    if (save.tutorialShown) {
        ui.ShowPage(ePage::HEADSHOT_EVENT_SCREEN, true);
        return;
    }
    ui.QueuePage(ePage::HEADSHOT_EVENT_TUTORIAL, false);
    ui.QueuePage(ePage::HEADSHOT_EVENT_SCREEN, false);
}

}  // namespace

void cHeadshotEventPreviewWidget::OnCreate() {
    Clear(titleLabel.Get());
    if (engine::Button* button = openButton.Get()) button->OnClick().Add([this] { OnOpenClick(); });
}

void cHeadshotEventPreviewWidget::OnActivate() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    engine::Text* label = titleLabel.Get();
    if (!so || !label) return;
    const cSettings* settings = Core::Settings.Get();
    // Same sum as on the preview page, so widget and page name the same chapter. The floor of 1
    // guards the division: fromLevel 30 with 10 per chapter gives 4.
    const int perChapter = settings ? std::max(settings->GetLevelsPerChapter(), 1) : 1;
    label->SetText(headshot_pages::KeyWith("ReachChapter", so->RuntimeEventData().fromLevel / perChapter + 1));
}

void cHeadshotEventPreviewWidget::OnOpenClick() {
    WidgetClick("preview");
    if (cUIManager* ui = Core::UIManager.Get()) ui->ShowPage(ePage::HEADSHOT_EVENT_PREVIEW_SCREEN, true);
}

void cHeadshotEventFirstPrestartWidget::OnCreate() {
    Clear(timerLabel.Get());
    if (engine::Button* button = openButton.Get()) button->OnClick().Add([this] { OnOpenClick(); });
}

void cHeadshotEventFirstPrestartWidget::UpdateTimer() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    engine::Text* label = timerLabel.Get();
    if (!so || !label) return;
    // Clamped at zero, then cut to whole seconds: 59.9 shows as 00:00:59.
    const auto span = static_cast<long long>(std::max(0.0, so->TimeBeforeNextEvent()));
    label->SetText(headshot_pages::KeyWith("event_headshot_prestart_widget_starting_in", HeadshotCountdownText(span)));
}

void cHeadshotEventFirstPrestartWidget::OnOpenClick() {
    // Must come before the save is read: the check can change the event's state, and the branches
    // below depend on it.
    CheckEvents();
    WidgetClick("firstPrestart");
    cUIManager* ui = Core::UIManager.Get();
    const auto* save = headshot_pages::EventSave();
    if (!ui || !save) return;
    // Three states in order: no event leads to the preview, an event whose race has not begun to
    // the prestart page, and a running race to the ladder.
    if (!save->eventActive)
        ui->ShowPage(ePage::HEADSHOT_EVENT_PREVIEW_SCREEN, true);
    else if (!save->raceActive)
        ui->ShowPage(ePage::HEADSHOT_EVENT_PRESTART_SCREEN, true);
    else
        OpenLadder(*save, *ui);
}

void cHeadshotEventPrestartWidget::OnCreate() {
    Clear(timerLabel.Get());
    if (engine::Button* button = openButton.Get()) button->OnClick().Add([this] { OnOpenClick(); });
}

void cHeadshotEventPrestartWidget::UpdateTimer() {
    const auto* save = headshot_pages::EventSave();
    engine::Text* label = timerLabel.Get();
    // Outside an event the label keeps the text it has.
    if (!save || !label || !save->eventActive) return;
    long long remaining = 0;
    // An active race leaves remaining at 0. So does a start time that has passed while raceActive
    // is still false, and the label then already says that the race has started.
    if (!save->raceActive) remaining = std::max<long long>(0, save->raceStartTime - engine::clock::UnixSeconds());
    if (remaining >= 1)
        label->SetText(
            headshot_pages::KeyWith("event_headshot_prestart_widget_starting_in", HeadshotCountdownText(remaining)));
    else
        label->SetText(Localization::GetTranslation("event_headshot_prestart_widget_started"));
}

void cHeadshotEventPrestartWidget::OnOpenClick() {
    CheckEvents();
    WidgetClick("prestart");
    cUIManager* ui = Core::UIManager.Get();
    const auto* save = headshot_pages::EventSave();
    // Unlike the first-prestart widget, this one opens nothing when the check leaves no active
    // event; the click has been reported by then all the same.
    if (!ui || !save || !save->eventActive) return;
    if (!save->raceActive)
        ui->ShowPage(ePage::HEADSHOT_EVENT_PRESTART_SCREEN, true);
    else
        OpenLadder(*save, *ui);
}
