/*
 * Builds the ladder page and drives the climb shown on it. OnAwake makes the level cells and
 * portraits once; each showing then refreshes the portraits if the number of bots has changed and
 * starts a short frame countdown. OnFrame runs that countdown and calls AnimateProgress at its
 * end, and while _isAnimating is set OnLateFrame keeps order, ranks and scrolling in step with the
 * moving portraits. Bots and the end time come from the event save, levels and pictures from the
 * settings.
 */
#include "game/events/headshot/ladder/event_screen.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "game/core/core.h"
#include "game/core/save/headshot_event_records.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/headshot/event_manager.h"
#include "game/events/headshot/ladder/event_portrait.h"
#include "game/events/headshot/ladder/level_cell.h"
#include "game/events/headshot/ladder/medal_shower.h"
#include "game/events/headshot/pages/event_page_helpers.h"
#include "game/events/headshot/widgets/event_widgets.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventScreen)

using S = cHeadshotEventScreen;
using ePage = cPage::ePage;

void cHeadshotEventScreen::Describe(engine::Fields<cHeadshotEventScreen>& fields) {
    fields.Add("cellPrefab", &S::cellPrefab).Required();
    fields.Add("portraitPrefab", &S::portraitPrefab).Required();
    fields.Add("globalDelay", &S::globalDelay);
    fields.Add("playerPortraitLevelDuration", &S::playerPortraitLevelDuration);
    fields.Add("botPortraitLevelDuration", &S::botPortraitLevelDuration);
    fields.Add("botMoveDelay", &S::botMoveDelay);
    fields.Add("botMoveEase", &S::botMoveEase);
    fields.Add("playerCellFollowDuration", &S::playerCellFollowDuration);
    fields.Add("levelCellHeight", &S::levelCellHeight);
    fields.Add("levelCellSpacing", &S::levelCellSpacing);
    fields.Add("cellsContainer", &S::cellsContainer).Required();
    fields.Add("scrollRect", &S::scrollRect).Required();
    fields.Add("totalPrizeLabel", &S::totalPrizeLabel);
    fields.Add("timerLabel", &S::timerLabel);
    fields.Add("closeButton", &S::closeButton).Required();
    fields.Add("tutorialButton", &S::tutorialButton);
    fields.Add("placingButton", &S::placingButton);
    fields.Add("medalShower", &S::medalShower);
}

void cHeadshotEventScreen::OnAwake() {
    // The label stays blank until UpdateTotalPrize writes an amount.
    if (engine::Text* label = totalPrizeLabel.Get()) label->SetText("");
    if (engine::Button* button = closeButton.Get()) button->OnClick().Add([this] { OnCloseClick(); });
    if (engine::Button* button = tutorialButton.Get()) button->OnClick().Add([this] { OnTutorialClick(); });
    if (engine::Button* button = placingButton.Get()) button->OnClick().Add([this] { OnPlacingClick(); });
    CreateTable();
}

void cHeadshotEventScreen::OnStartShowing() {
    RebuildPortraitsIfNeeded();
    // OnFrame takes this to 1, then to 0, so the climb starts on the second frame after this call.
    // Showing the page again restarts the wait.
    _framesBeforeClimb = 2;
}

// Hidden mid-climb, the climb jumps to its end: what it shows was settled
// and saved when it began.
void cHeadshotEventScreen::OnHide() {
    // Zero also cancels a climb still waiting for its frames, so a page hidden that early does not
    // start one.
    _framesBeforeClimb = 0;
    if (_progressSequence.IsActive()) _progressSequence.Kill(true);
}

void cHeadshotEventScreen::OnDeactivate() { OnHide(); }

void cHeadshotEventScreen::OnFrame() {
    UpdateTimer();
    // The first test stops the countdown at 0, so AnimateProgress is called once per countdown and
    // the counter never goes negative.
    if (_framesBeforeClimb > 0 && --_framesBeforeClimb == 0) AnimateProgress();
}

void cHeadshotEventScreen::OnLateFrame() {
    if (!_isAnimating) return;
    SortPortraits();
    UpdateRanks();
    FollowPlayerLevelCell(true);
}

void cHeadshotEventScreen::OnCloseClick() {
    if (cUIManager* ui = Core::UIManager.Get()) {
        // The map page is refreshed before this one is hidden.
        ui->RefreshPage(ePage::META_MAP_SCREEN);
        ui->HidePage(ePage::HEADSHOT_EVENT_SCREEN);
    }
}

void cHeadshotEventScreen::OnTutorialClick() {
    if (cUIManager* ui = Core::UIManager.Get()) ui->ShowPage(ePage::HEADSHOT_EVENT_TUTORIAL, false);
}

void cHeadshotEventScreen::OnPlacingClick() {
    if (cUIManager* ui = Core::UIManager.Get()) ui->ShowPage(ePage::HEADSHOT_EVENT_PLACING_SCREEN, true);
}

// Levels count from 1 but _levelCells from 0, so level n sits at index n - 1 when each prefab
// yields a cell. The vector runs upward while the children run downward: three levels are stored
// as 1, 2, 3 and listed as 3, 2, 1.
void cHeadshotEventScreen::CreateTable() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    engine::RectTransform* container = cellsContainer.Get();
    if (!so || !container) return;
    const int levels = static_cast<int>(so->RuntimeEventData().levels.size());
    for (int level = 1; level <= levels; ++level) {
        engine::Object* object = engine::Instantiate(cellPrefab, &container->GetTransform());
        cHeadshotLevelCell* cell = object ? object->GetComponent<cHeadshotLevelCell>() : nullptr;
        if (!cell) continue;
        cell->Setup(level);
        _levelCells.emplace_back(cell);
        object->GetTransform().SetAsFirstSibling();  // the highest level is listed first
        cell->SetPlayerIndicatorActive(false);
    }
    if (_levelCells.empty()) {
        engine::log::Error("[Headshot] Event No first cell");
        return;
    }
    // Must follow the loop, since the portraits are parented to the container of the first cell,
    // level 1.
    CreatePortraits();
    engine::RectTransform* first = _levelCells.front()->PortraitsContainer();
    _portraitsContainerWidth = first ? first->Size().x : 0;
    _playerLevelCell = _levelCells.front();
    // -1 matches no cell index, so no cell counts as followed yet.
    _playerFollowedCellIndex = -1;
}

void cHeadshotEventScreen::CreatePortraits() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    SaveData::HeadshotEventSaveData* save = headshot_pages::EventSave();
    engine::RectTransform* first = _levelCells.empty() ? nullptr : _levelCells.front()->PortraitsContainer();
    if (!so || !save || !first) return;
    auto make = [&](bool isPlayer, const std::string& sprite) -> cHeadshotEventPortrait* {
        engine::Object* object = engine::Instantiate(portraitPrefab, &first->GetTransform());
        cHeadshotEventPortrait* portrait = object ? object->GetComponent<cHeadshotEventPortrait>() : nullptr;
        // A prefab without the component gives null; the caller then stores nothing, and
        // BotPortrait returns null for that bot.
        if (!portrait) return nullptr;
        portrait->SetPlayerMark(isPlayer);
        portrait->SetSprite(sprite);
        return portrait;
    };
    for (const auto& bot : save->bots)
        if (cHeadshotEventPortrait* portrait = make(false, so->GetBotPortraitSpriteWithIndex(bot.portraitIndex)))
            _botPortraits[bot.id] = portrait;
    // The player's portrait is made only if there is none, so a rebuild replaces the bots and
    // keeps the player.
    if (!_playerPortrait)
        if (cHeadshotEventPortrait* portrait = make(true, so->playerSprite)) {
            _playerPortrait = portrait;
            _playerPortraitTrans = portrait->Rect();
        }
    // This is the number of bots in the save, not of portraits made, so a portrait that failed
    // does not trigger a rebuild at every showing.
    _portraitBotCount = save->bots.size();
}

// A page kept across the start of a new week may face more (or fewer) bots
// than it made portraits for; it makes them again.
void cHeadshotEventScreen::RebuildPortraitsIfNeeded() {
    SaveData::HeadshotEventSaveData* save = headshot_pages::EventSave();
    // With 50 bots at the last build and 60 in the save, all the bot portraits are destroyed and
    // 60 are requested; with equal counts nothing is touched.
    if (!save || _levelCells.empty() || save->bots.size() == _portraitBotCount) return;
    // The objects are destroyed before the map is cleared, because the map holds the references
    // used to reach them.
    for (auto& [id, portrait] : _botPortraits)
        if (portrait) engine::Destroy(portrait->GetObject());
    _botPortraits.clear();
    CreatePortraits();
}

cHeadshotEventPortrait* cHeadshotEventScreen::PlayerPortrait() const { return _playerPortrait.Get(); }
cHeadshotEventPortrait* cHeadshotEventScreen::BotPortrait(int id) const {
    // find is used because operator[] would add an empty entry for an unknown id; here such an id
    // gives null.
    auto it = _botPortraits.find(id);
    return it == _botPortraits.end() ? nullptr : it->second.Get();
}
cHeadshotLevelCell* cHeadshotEventScreen::PlayerLevelCell() const { return _playerLevelCell.Get(); }

void cHeadshotEventScreen::UpdateTotalPrize(int prize) {
    // The sprite tag puts the cash icon before the number, which is printed without separators:
    // 50000 stays 50000.
    if (engine::Text* label = totalPrizeLabel.Get()) label->SetText(engine::Format("<sprite name=\"cash\">{0}", prize));
}

void cHeadshotEventScreen::UpdateTimer() {
    engine::Text* label = timerLabel.Get();
    SaveData::HeadshotEventSaveData* save = headshot_pages::EventSave();
    if (!label) return;
    // Without a save the end is 0, which the clamp below turns into a countdown of 0. An end of
    // 1000 gives 60 seconds at time 940, and 0 rather than -10 at time 1010.
    const long long end = save ? save->eventEndTime : 0;
    label->SetText(HeadshotCountdownText(std::max<long long>(0, end - engine::clock::UnixSeconds())));
}
