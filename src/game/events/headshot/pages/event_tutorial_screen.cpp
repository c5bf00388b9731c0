/*
 * Shows the tutorial with one of two buttons, chosen from the saved tutorialShown flag, and lets
 * the player join through the start button. OnAwake connects both buttons once, and OnStartShowing
 * picks the visible one and fits the layout on each show. Joining goes through the event manager,
 * after which the map page is refreshed and this page hidden.
 */
#include "game/events/headshot/pages/event_tutorial_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/headshot_event_records.h"
#include "game/events/headshot/event_manager.h"
#include "game/events/headshot/pages/event_page_helpers.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventTutorialScreen)

using S = cHeadshotEventTutorialScreen;
using ePage = cPage::ePage;

void cHeadshotEventTutorialScreen::Describe(engine::Fields<cHeadshotEventTutorialScreen>& fields) {
    fields.Add("startButton", &S::startButton).Required();
    fields.Add("closeButton", &S::closeButton).Required();
    fields.Add("pathGO", &S::pathGO);
    fields.Add("stepsContainer", &S::stepsContainer).Required();
    fields.Add("defaultScale", &S::defaultScale);
    fields.Add("scale", &S::scale);
    fields.Add("scaleAspect", &S::scaleAspect);
}

void cHeadshotEventTutorialScreen::OnAwake() {
    if (engine::Button* button = startButton.Get()) button->OnClick().Add([this] { OnStartClick(); });
    if (engine::Button* button = closeButton.Get()) button->OnClick().Add([this] { OnCloseClick(); });
}

void cHeadshotEventTutorialScreen::OnStartShowing() {
    const auto* save = headshot_pages::EventSave();
    // Without save data this is false, so the start button appears. The two SetActive calls below
    // take opposite values, which leaves one way off the page and not both.
    const bool shown = save && save->tutorialShown;
    if (engine::Button* button = startButton.Get()) button->GetObject().SetActive(!shown);
    if (engine::Button* button = closeButton.Get()) button->GetObject().SetActive(shown);
    Rescale();
}

void cHeadshotEventTutorialScreen::Rescale() {
    curAspect = headshot_pages::ScreenAspect();
    // Strictly greater: an aspect equal to scaleAspect keeps the default layout. With the default
    // 0.74, a 3:4 screen (0.75) is wide and a 9:16 screen (0.5625) is not.
    const bool wide = curAspect > scaleAspect;
    if (engine::RectTransform* steps = stepsContainer.Get())
        steps->GetTransform().SetLocalScale(wide ? scale : defaultScale);
    if (engine::Object* path = pathGO.Get()) path->SetActive(!wide);
}

void cHeadshotEventTutorialScreen::OnStartClick() {
    // The event manager is told first, so that the map refresh below comes after the join and not
    // before it.
    if (cEventManager* events = Core::EventManager.Get()) {
        events->HeadshotEventTutorialShown();
        events->SetHeadshotEventPlayed();
    }
    if (cGameManager* game = Core::GameManager.Get()) game->RegisterHSStarted();
    if (cUIManager* ui = Core::UIManager.Get()) {
        ui->RefreshPage(ePage::META_MAP_SCREEN);
        ui->HidePage(ePage::HEADSHOT_EVENT_TUTORIAL);
    }
}

void cHeadshotEventTutorialScreen::OnCloseClick() {
    // Only hides the page; unlike OnStartClick it reports nothing to the event or game manager.
    if (cUIManager* ui = Core::UIManager.Get()) ui->HidePage(ePage::HEADSHOT_EVENT_TUTORIAL);
}
