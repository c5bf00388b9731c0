/*
 * Fills the page with the race's start day, its length in hours and the chapter that opens it,
 * read from the event settings each time the page shows. OnAwake hooks up the close button;
 * OnStartShowing writes the labels and ends in Rescale. Save data serves only to decide whether
 * the chapter line is still needed.
 */
#include "game/events/headshot/pages/event_preview_screen.h"
#include <algorithm>

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/events/headshot/headshot_event_so.h"
#include "game/events/headshot/pages/event_page_helpers.h"
#include "game/ui/pages/ui_manager.h"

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

void cHeadshotEventPreviewScreen::OnAwake() {
    if (engine::Button* button = closeButton.Get()) button->OnClick().Add([this] { OnCloseClick(); });
}

void cHeadshotEventPreviewScreen::OnCloseClick() {
    if (cUIManager* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::HEADSHOT_EVENT_PREVIEW_SCREEN);
}

std::string cHeadshotEventPreviewScreen::DayTranslate(int weekday) {
    static const char* const kDays[] = {"misc_sunday",   "misc_monday", "misc_tuesday", "misc_wednesday",
                                        "misc_thursday", "misc_friday", "misc_saturday"};
    // Sunday is 0 and Saturday 6. The check keeps any other number from indexing outside the table
    // and returns a fixed, untranslated word.
    if (weekday < 0 || weekday > 6) return "Unknown";
    return Localization::GetTranslation(kDays[weekday]);
}

void cHeadshotEventPreviewScreen::OnStartShowing() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    if (so) {
        const auto& data = so->RuntimeEventData();
        if (engine::Text* label = dayLabel.Get())
            label->SetText(headshot_pages::KeyWith("event_headshot_preview_day_desc", DayTranslate(data.raceStartDay)));
        if (engine::Text* label = durationLabel.Get()) {
            // Whole hours, cut and not rounded: 9000 seconds show as 2.
            const long long hours = static_cast<long long>(so->GetEventDuration()) / 3600;
            const std::string duration = engine::Format("{0}{1}", hours, Localization::GetTranslation("time_h_short"));
            label->SetText(headshot_pages::KeyWith("event_headshot_preview_duration_desc", duration));
        }
        if (engine::Text* label = chapterLabel.Get()) {
            const cSettings* settings = Core::Settings.Get();
            // Held to at least 1 so that the division below cannot be by zero. With 10 levels per
            // chapter, fromLevel 20 gives 20 / 10 + 1 = chapter 3.
            const int perChapter = settings ? std::max(settings->GetLevelsPerChapter(), 1) : 1;
            label->SetText(
                headshot_pages::KeyWith("event_headshot_preview_available_desc", data.fromLevel / perChapter + 1));
            const auto* saves = Core::SaveDataManager.Get();
            // Shown only while the player is short of fromLevel: if that is 20, index 19 shows the
            // line and 20 hides it. Without save data it is hidden too.
            label->GetObject().SetActive(saves && saves->GetMissionIndex() < data.fromLevel);
        }
    }
    // Stands outside the settings check, so the page is fitted to the screen even when no label
    // could be filled.
    Rescale();
}

void cHeadshotEventPreviewScreen::Rescale() {
    curAspect = headshot_pages::ScreenAspect();
    if (engine::RectTransform* container = scaleContainer.Get())
        container->GetTransform().SetLocalScale(curAspect > scaleAspect ? scale : defaultScale);
}
