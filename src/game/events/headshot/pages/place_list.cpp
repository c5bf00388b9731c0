/*
 * Builds one row per race member, ranks the members by medals on each show and writes portrait and
 * prize into the row of each place. The base class does this for both pages; each page supplies
 * its button, its action and whether cached medals count. Showing runs UpdateTable, then
 * UpdateCor, which leaves the scrolling to OnFrame. The reward page also keeps the player's place
 * from UpdateTable, and its claim pays by that place.
 */
#include "game/events/headshot/pages/place_list.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/headshot/headshot_event_so.h"
#include "game/events/headshot/pages/event_page_helpers.h"
#include "game/events/headshot/pages/reward_level_cell.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventInfoScreen)
ENGINE_REGISTER_COMPONENT(cHeadshotEventRewardScreen)

template <typename T>
void cHeadshotPlaceList::DescribeList(engine::Fields<T>& fields) {
    // The template's body stands here and not in the header, which works because both Describe
    // methods that instantiate it are in this file.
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

namespace {

// A place's share of the bank, multiplied in single precision and rounded
// half to even.
int PrizeFor(cHeadshotEventSO& so, int place, int bank) {
    // With a share of 0.25, a bank of 10 gives 2.5 and pays 2, while a bank of 14 gives 3.5 and
    // pays 4. The list and the claim both use this function, so the sum paid follows the same
    // rounding as the sum shown.
    return int(std::nearbyint(so.GetPrizePercentForLevel(place) * float(bank)));
}

}  // namespace

void cHeadshotPlaceList::OnAwake() {
    if (engine::Button* button = ActionButton()) button->OnClick().Add([this] { OnAction(); });
    CreateTable();
}

void cHeadshotPlaceList::OnStartShowing() {
    // A new week may bring more members than there are rows.
    const auto* save = headshot_pages::EventSave();
    // The + 1 is the player, who is not among the bots. A mismatch also arises when OnAwake found
    // no save or settings and built no rows, so the table is then built here.
    if (save && save->bots.size() + 1 != _levelCells.size()) {
        for (auto& cell : _levelCells)
            if (cell) engine::Destroy(cell->GetObject());
        // CreateTable appends, so the old refs must go first; otherwise UpdateTable would fill the
        // destroyed rows at the front.
        _levelCells.clear();
        CreateTable();
    }
    const int index = UpdateTable();
    UpdateCor(index);
}

void cHeadshotPlaceList::CreateTable() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    const auto* save = headshot_pages::EventSave();
    engine::RectTransform* container = cellsContainer.Get();
    if (!so || !save || !container) return;
    const int members = static_cast<int>(save->bots.size()) + 1;
    for (int place = 1; place <= members; ++place) {
        engine::Object* object = engine::Instantiate(cellPrefab, &container->GetTransform());
        cHeadshotRewardLevelCell* cell = object ? object->GetComponent<cHeadshotRewardLevelCell>() : nullptr;
        if (!cell) continue;
        // The settings hold the share as a fraction and the row shows percent: 0.1 becomes 10.
        // Place and percent are written only here, as they belong to the row and not to the member
        // in it.
        cell->Setup(place, so->GetPrizePercentForLevel(place) * 100.f);
        _levelCells.emplace_back(cell);
    }
}

int cHeadshotPlaceList::UpdateTable() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    const auto* save = headshot_pages::EventSave();
    if (!so || !save) return 0;
    if (engine::Text* label = totalPrizeLabel.Get())
        label->SetText(engine::Format("<sprite name=\"cash\">{0}", save->prizePool));

    struct Member {
        int medals = 0;
        int id = -1;  // -1: the player
        int portrait = 0;
    };
    std::vector<Member> members;
    // With 5 medals and 3 cached, a member counts as 8 on the reward page and as 5 on the placing
    // page.
    const bool total = RanksByTotal();
    for (const auto& bot : save->bots)
        members.push_back({bot.medals + (total ? bot.cachedMedals : 0), bot.id, bot.portraitIndex});
    members.push_back({save->player.medals + (total ? save->player.cachedMedals : 0), -1, 0});
    // Most medals first; equal counts stand as on the ladder: the player
    // before the bots, and of two bots the higher id first.
    std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
        // For example, the player and bots 3 and 7 with equal medals come out as player, 7, 3.
        if (a.medals != b.medals) return a.medals > b.medals;
        if ((a.id < 0) != (b.id < 0)) return a.id < 0;
        return a.id > b.id;
    });
    int playerIndex = 0;
    for (size_t i = 0; i < members.size() && i < _levelCells.size(); ++i) {
        cHeadshotRewardLevelCell* cell = _levelCells[i].Get();
        if (!cell) continue;
        const bool isPlayer = members[i].id < 0;
        const int place = int(i) + 1;
        cell->SetPortraitSprite(isPlayer ? so->playerSprite : so->GetBotPortraitSpriteWithIndex(members[i].portrait));
        if (isPlayer) {
            playerIndex = int(i);
            // Hands the place, counted from 1, to the page; the reward page needs it before a
            // claim.
            OnPlayerPlace(place);
        }
        cell->UpdateData(PrizeFor(*so, place, save->prizePool), isPlayer);
    }
    return playerIndex;
}

float cHeadshotPlaceList::ScrollPositionFor(int index) const {
    engine::RectTransform* container = cellsContainer.Get();
    const float height = container ? container->Size().y : 0.f;
    if (index == 0 || height <= 0) return 1;
    // Distance from the top of the list to the bottom edge of the row. With the default sizes,
    // index 3 gives 160 * 4 + 10 * 3 = 670, and in a container 1340 high the result is 1 - 0.5 =
    // 0.5. Position 1 is the top.
    const float offset = levelCellHeight * float(index + 1) + levelCellSpacing * float(index);
    return 1 - offset / height;
}

void cHeadshotPlaceList::UpdateCor(int index) {
    _scrollIndex = index;
    // OnFrame counts this down to 1 on its first call and scrolls on the second. Showing the page
    // again restarts the count with the new index.
    _framesBeforeScroll = 2;
}

void cHeadshotPlaceList::OnFrame() {
    if (_framesBeforeScroll <= 0 || --_framesBeforeScroll > 0) return;
    if (engine::ScrollRect* scroll = scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(ScrollPositionFor(_scrollIndex));
}

void cHeadshotEventInfoScreen::OnCloseClick() {
    if (cUIManager* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::HEADSHOT_EVENT_PLACING_SCREEN);
}

void cHeadshotEventRewardScreen::OnClaimClick() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    auto* saves = Core::SaveDataManager.Get();
    if (!so || !saves) return;
    auto& save = saves->SaveData().headshotEventSaveData;
    // Worked out before ResetEvent, so the payment does not depend on what the reset does to the
    // save.
    const int prize = PrizeFor(*so, _playerPlace, save.prizePool);
    if (cGameManager* game = Core::GameManager.Get()) game->RegisterHSEnded(prize);
    save.isClaimed = true;
    save.ResetEvent();
    saves->AddCurrency(Enums::eCurrency::CASH, prize);
    if (cUIManager* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::HEADSHOT_EVENT_REWARD_SCREEN);
}
