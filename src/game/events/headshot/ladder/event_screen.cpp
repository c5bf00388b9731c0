#include "game/events/headshot/ladder/event_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/save/headshot_event_records.h"
#include "game/events/headshot/ladder/event_portrait.h"
#include "game/events/headshot/ladder/level_cell.h"
#include "game/events/headshot/ladder/medal_shower.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventScreen)

using S = cHeadshotEventScreen;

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

void cHeadshotEventScreen::OnAwake() {}                                              // SKELETON
void cHeadshotEventScreen::OnStartShowing() {}                                       // SKELETON
void cHeadshotEventScreen::OnHide() {}                                               // SKELETON
void cHeadshotEventScreen::OnCloseClick() {}                                         // SKELETON
void cHeadshotEventScreen::OnTutorialClick() {}                                      // SKELETON
void cHeadshotEventScreen::OnPlacingClick() {}                                       // SKELETON
void cHeadshotEventScreen::CreateTable() {}                                          // SKELETON
void cHeadshotEventScreen::AnimateProgress() {}                                      // SKELETON
void cHeadshotEventScreen::UpdateTotalPrize(int prize) { (void)prize; }              // SKELETON
void cHeadshotEventScreen::SortPortraits() {}                                        // SKELETON
void cHeadshotEventScreen::UpdateRanks() {}                                          // SKELETON
void cHeadshotEventScreen::FollowPlayerLevelCell(bool animated) { (void)animated; }  // SKELETON
void cHeadshotEventScreen::UpdateTimer() {}                                          // SKELETON
void cHeadshotEventScreen::OnFrame() {}                                              // SKELETON
void cHeadshotEventScreen::OnLateFrame() {}                                          // SKELETON
cHeadshotEventPortrait* cHeadshotEventScreen::PlayerPortrait() const { return _playerPortrait.Get(); }
cHeadshotEventPortrait* cHeadshotEventScreen::BotPortrait(int id) const {
    auto it = _botPortraits.find(id);
    return it == _botPortraits.end() ? nullptr : it->second.Get();
}
cHeadshotLevelCell* cHeadshotEventScreen::PlayerLevelCell() const { return _playerLevelCell.Get(); }

engine::Sequence cHeadshotEventScreen::ProcessEventMember(SaveData::HeadshotEventMemberData&, cHeadshotEventPortrait*,
                                                          float, bool, int, int& addingPrize, int& addingBucks) {
    addingPrize = addingBucks = 0;  // SKELETON
    return {};
}
engine::Sequence cHeadshotEventScreen::AnimatePortrait(cHeadshotEventPortrait*, int, int, float, bool, float) {
    return {};  // SKELETON
}
engine::Sequence cHeadshotEventScreen::AnimatePortraitPosition(cHeadshotEventPortrait*, float, float, float,
                                                               std::function<void()>) {
    return {};  // SKELETON
}
void cHeadshotEventScreen::SetPortraitPosition(cHeadshotEventPortrait*, int, bool) {}  // SKELETON
void cHeadshotEventScreen::OnLevelCompleted(cHeadshotEventPortrait*, int, bool) {}     // SKELETON
void cHeadshotEventScreen::MovePortraitToCell(cHeadshotEventPortrait*, int) {}         // SKELETON
void cHeadshotEventScreen::RebuildPortraitsIfNeeded() {}                               // SKELETON
void cHeadshotEventScreen::CreatePortraits() {}                                        // SKELETON
int cHeadshotEventScreen::CellIndexOf(const cHeadshotLevelCell*) const { return -1; }  // SKELETON
