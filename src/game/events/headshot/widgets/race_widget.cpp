/*
 * Runs the map widget for a race in progress: a tab that slides a panel in and out, a countdown to
 * the event's end, and a small level cell holding the portraits of the player and bots. Awake
 * connects the buttons and creates the portraits, and OnActivate refreshes the cell. Show and hide
 * share a single tween through Slide. Opening checks the event first, then goes to the ladder or,
 * if the race has closed, to the reward page.
 */
#include "game/events/headshot/widgets/race_widget.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/core/core.h"
#include "game/events/headshot/event_manager.h"
#include "game/events/headshot/ladder/event_portrait.h"
#include "game/events/headshot/ladder/level_cell.h"
#include "game/events/headshot/pages/event_page_helpers.h"
#include "game/events/headshot/widgets/event_widgets.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventRaceWidget)

using W = cHeadshotEventRaceWidget;
using ePage = cPage::ePage;
using Enums::eHeadshotEventLevelRank;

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

cHeadshotEventPortrait* cHeadshotEventRaceWidget::PlayerPortrait() const { return _playerPortrait.Get(); }

void cHeadshotEventRaceWidget::OnCreate() { Awake(); }

void cHeadshotEventRaceWidget::Awake() {
    // Once a run has completed, later calls return here, so click handlers and portraits are not
    // added a second time.
    if (_isAwaken) return;
    if (engine::Text* label = timerLabel.Get()) label->SetText("");
    if (engine::Button* button = showButton.Get()) button->OnClick().Add([this] { OnShowClick(); });
    if (engine::Button* button = hideButton.Get()) button->OnClick().Add([this] { OnHideClick(); });
    if (engine::Button* button = openScreenButton.Get()) button->OnClick().Add([this] { OnOpenClick(); });
    // Starts closed, with the panel off and the tab on; OnShowClick and OnHideClick swap the two
    // from there.
    if (engine::Object* opened = openedGO.Get()) opened->SetActive(false);
    if (engine::Object* closed = closedGO.Get()) closed->SetActive(true);
    cHeadshotLevelCell* cell = levelCell.Get();
    engine::RectTransform* container = cell ? cell->PortraitsContainer() : nullptr;
    if (!container) return;
    cHeadshotEventSO* so = headshot_pages::Settings();
    // The player's portrait is created before the bots' and kept in its own ref, so _botPortraits
    // holds bots alone.
    engine::Object* object = engine::Instantiate(portraitPrefab, &container->GetTransform());
    if (cHeadshotEventPortrait* player = object ? object->GetComponent<cHeadshotEventPortrait>() : nullptr) {
        player->SetPlayerMark(true);
        if (so) player->SetSprite(so->playerSprite);
        _playerPortrait = player;
    }
    // Creates a first stock of bot portraits; NewBotPortrait adds each one to _botPortraits.
    for (int i = 0; i < kStartPortraits; ++i) NewBotPortrait();
    _portraitsContainerWidth = container->Size().x;
    _isAwaken = true;
}

cHeadshotEventPortrait* cHeadshotEventRaceWidget::NewBotPortrait() {
    cHeadshotLevelCell* cell = levelCell.Get();
    engine::RectTransform* container = cell ? cell->PortraitsContainer() : nullptr;
    engine::Object* object = container ? engine::Instantiate(portraitPrefab, &container->GetTransform()) : nullptr;
    cHeadshotEventPortrait* portrait = object ? object->GetComponent<cHeadshotEventPortrait>() : nullptr;
    // On failure nothing is added to the list, and the caller gets null.
    if (!portrait) return nullptr;
    portrait->SetPlayerMark(false);
    _botPortraits.emplace_back(portrait);
    return portrait;
}

void cHeadshotEventRaceWidget::OnActivate() { UpdateLevelCell(); }

void cHeadshotEventRaceWidget::UpdateTimer() {
    const auto* save = headshot_pages::EventSave();
    engine::Text* label = timerLabel.Get();
    // Without an active event the last text stays. Past the end time the countdown holds at
    // 00:00:00.
    if (!save || !label || !save->eventActive) return;
    label->SetText(HeadshotCountdownText(std::max<long long>(0, save->eventEndTime - engine::clock::UnixSeconds())));
}

// One slide runs at a time: the other one is stopped before its end step,
// or both end steps would run and leave tab and panel hidden together.
void cHeadshotEventRaceWidget::Slide(std::optional<float> fromX, float toX, engine::Object* hideAtEnd) {
    _slide.Kill(false);
    engine::RectTransform* panel = openedRectTransform.Get();
    if (!panel) return;
    // Without fromX the slide begins where the panel now stands, so hiding a half-open panel turns
    // it round without a jump.
    if (fromX) panel->SetAnchoredPosition({*fromX, panel->AnchoredPosition().y});
    // The closures outlive this call, so they hold Refs and test them on each use instead of
    // keeping raw pointers.
    engine::Ref<engine::RectTransform> ref(panel);
    engine::Ref<engine::Object> hide(hideAtEnd);
    _slide = engine::tween::To([ref] { return ref ? ref->AnchoredPosition().x : 0.f; },
                               [ref](const float& x) {
                                   // Only x is driven; y is read afresh at each step, so a change
                                   // made to it during the slide is kept.
                                   if (ref) ref->SetAnchoredPosition({x, ref->AnchoredPosition().y});
                               },
                               toX, showDuration);
    _slide.SetTarget(GetObject()).OnComplete([hide] {
        if (engine::Object* object = hide.Get()) object->SetActive(false);
    });
}

void cHeadshotEventRaceWidget::OnShowClick() {
    // The panel must be on before it moves or the slide would not be seen. The tab goes off only
    // when the slide completes.
    if (engine::Object* opened = openedGO.Get()) opened->SetActive(true);
    Slide(hidePosX, showPosX, closedGO.Get());
}

void cHeadshotEventRaceWidget::OnHideClick() {
    // The tab comes back at once and the panel goes off at the end. If a show slide is still
    // running, Slide stops it without its end step, which would have hidden this tab again.
    if (engine::Object* closed = closedGO.Get()) closed->SetActive(true);
    Slide(std::nullopt, hidePosX, openedGO.Get());
}

void cHeadshotEventRaceWidget::OnOpenClick() {
    // Runs before anything is read or drawn, so that the cell and the choice of page below both
    // follow the checked state.
    if (cEventManager* events = Core::EventManager.Get()) events->CheckEventsData();
    UpdateLevelCell();
    if (cGameManager* game = Core::GameManager.Get()) game->RegisterHSWidgetClick("race");
    cUIManager* ui = Core::UIManager.Get();
    const auto* save = headshot_pages::EventSave();
    if (!ui || !save) return;
    if (save->eventActive) {
        // An active event whose race is not running opens no page.
        if (save->raceActive) ui->ShowPage(ePage::HEADSHOT_EVENT_SCREEN, true);
        return;
    }
    // The check may just have closed the race.
    if (save->isPlayed && !save->isClaimed) ui->ShowPage(ePage::HEADSHOT_EVENT_REWARD_SCREEN, true);
}

int cHeadshotEventRaceWidget::VisibleBotPortraits() const {
    int count = 0;
    for (const auto& portrait : _botPortraits)
        if (portrait && portrait->GetObject().ActiveSelf()) ++count;
    return count;
}
