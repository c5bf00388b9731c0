#include "game/events/headshot/pages/place_list.h"

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/events/headshot/pages/reward_level_cell.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventInfoScreen)
ENGINE_REGISTER_COMPONENT(cHeadshotEventRewardScreen)

template <typename T>
void cHeadshotPlaceList::DescribeList(engine::Fields<T>& fields) {
    fields.Add("cellPrefab", &cHeadshotPlaceList::cellPrefab).Required();
    fields.Add("levelCellHeight", &cHeadshotPlaceList::levelCellHeight);
    fields.Add("levelCellSpacing", &cHeadshotPlaceList::levelCellSpacing);
    fields.Add("cellsContainer", &cHeadshotPlaceList::cellsContainer).Required();
    fields.Add("totalPrizeLabel", &cHeadshotPlaceList::totalPrizeLabel);
    fields.Add("scrollRect", &cHeadshotPlaceList::scrollRect).Required();
}

void cHeadshotEventInfoScreen::Describe(engine::Fields<cHeadshotEventInfoScreen>& fields) {
    DescribeList(fields);
    fields.Add("closeButton", &cHeadshotEventInfoScreen::closeButton).Required();
}

void cHeadshotEventRewardScreen::Describe(engine::Fields<cHeadshotEventRewardScreen>& fields) {
    DescribeList(fields);
    fields.Add("claimButton", &cHeadshotEventRewardScreen::claimButton).Required();
}

engine::Button* cHeadshotEventInfoScreen::ActionButton() const { return closeButton.Get(); }
engine::Button* cHeadshotEventRewardScreen::ActionButton() const { return claimButton.Get(); }

void cHeadshotPlaceList::OnAwake() {}                // SKELETON
void cHeadshotPlaceList::OnStartShowing() {}         // SKELETON
void cHeadshotPlaceList::CreateTable() {}            // SKELETON
int cHeadshotPlaceList::UpdateTable() { return 0; }  // SKELETON
float cHeadshotPlaceList::ScrollPositionFor(int index) const {
    (void)index;
    return 1;  // SKELETON
}
engine::Routine cHeadshotPlaceList::UpdateCor(int index) {
    (void)index;  // SKELETON
    co_return;
}
void cHeadshotEventInfoScreen::OnCloseClick() {}    // SKELETON
void cHeadshotEventRewardScreen::OnClaimClick() {}  // SKELETON
