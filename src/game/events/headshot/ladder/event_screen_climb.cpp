// The ladder page's settlement and climb: medals applied, prizes paid, and
// every portrait animated from where it stood to where it stands now.
#include <algorithm>

#include "engine/base/random.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/core/core.h"
#include "game/core/save/headshot_event_records.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/headshot/event_manager.h"
#include "game/events/headshot/ladder/event_portrait.h"
#include "game/events/headshot/ladder/event_screen.h"
#include "game/events/headshot/ladder/level_cell.h"
#include "game/events/headshot/ladder/medal_shower.h"
#include "game/events/headshot/pages/event_page_helpers.h"
#include "game/flow/game/game_manager.h"

using Enums::eHeadshotEventLevelRank;

namespace {

// Tells how far along its row a member stands, so 3 of 12 medals gives 0.25. A target of 0 gives
// 0, the start of the row, instead of a division by zero.
float Fraction(int cur, int target) { return target > 0 ? float(cur) / float(target) : 0.f; }

// A ladder member as the places see it.
struct Member {
    int total = 0;
    int id = -1;  // -1: the player
};

// More medals first; the player before bots with as many; between bots the
// higher id first.
bool Before(const Member& a, const Member& b) {
    if (a.total != b.total) return a.total > b.total;
    if ((a.id < 0) != (b.id < 0)) return a.id < 0;
    return a.id > b.id;
}

}  // namespace

// Settles first and animates after: each member's record is updated while its climb is being
// built, so the save holds the final state before a portrait moves. The climbs all go in at time 0
// and play side by side, with the bank counter laid over them.
void cHeadshotEventScreen::AnimateProgress() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    auto* saves = Core::SaveDataManager.Get();
    // The methods called below use the settings unchecked and clamp row indexes to the cell count
    // minus one, so both must exist before a climb is built.
    if (!so || !saves || _levelCells.empty()) return;
    auto& save = saves->SaveData().headshotEventSaveData;
    _isAnimating = true;
    const int bank0 = save.prizePool;
    UpdateTotalPrize(bank0);

    _progressSequence = engine::tween::NewSequence();
    _progressSequence.SetTarget(GetObject());
    engine::Ref<cHeadshotEventMedalShower> shower = medalShower;
    _progressSequence.OnStart([shower] {
        if (shower) shower->SetActive(true);
    });

    int prize = 0, cash = 0;
    _progressSequence.Insert(
        0, ProcessEventMember(save.player, _playerPortrait.Get(), playerPortraitLevelDuration, true, -1, prize, cash));
    // The player's cash is credited at once. A bot's cash is received in botCash and dropped,
    // while its prize still raises the shared bank.
    if (cash > 0) saves->AddCurrency(Enums::eCurrency::CASH, cash);
    int added = prize;
    for (auto& bot : save.bots) {
        int botPrize = 0, botCash = 0;
        _progressSequence.Insert(0, ProcessEventMember(bot, BotPortrait(bot.id), botPortraitLevelDuration, false,
                                                       bot.id, botPrize, botCash));
        added += botPrize;
    }
    save.prizePool += added;

    // The counter starts at globalDelay and ends with the longest climb: a total of 4.5 seconds
    // and a delay of 0.5 leave 4 for counting. If nobody gained medals the total is below the
    // delay, and the clamp gives 0.
    const float count = std::max(0.f, _progressSequence.Duration() - globalDelay);
    _progressSequence.Insert(globalDelay, engine::tween::Virtual(bank0, save.prizePool, count,
                                                                 [this](int value) { UpdateTotalPrize(value); }));
    // Places and rank icons wait for the end, because UpdateRanks looks at which rows hold
    // portraits and those change during the climb.
    _progressSequence.OnComplete([this, shower] {
        if (shower) shower->SetActive(false);
        _isAnimating = false;
        SortPortraits();
        UpdateRanks();
    });
    saves->SaveGame();  // the settlement is kept before it is shown
}

engine::Sequence cHeadshotEventScreen::ProcessEventMember(SaveData::HeadshotEventMemberData& member,
                                                          cHeadshotEventPortrait* portrait, float fullLevelDuration,
                                                          bool isPlayer, int id, int& addingPrize, int& addingBucks) {
    cHeadshotEventSO* so = headshot_pages::Settings();
    const int old = member.medals;
    const int cached = member.cachedMedals;
    member.ApplyCachedMedals();
    int cur = 0, target = 0;
    int level = so->GetLevelForMedals(old + cached, cur, target);
    if (cur == 1 && target == 1) ++level;  // every level completed
    addingPrize = so->GetAddingPrize(member, member.lastClaimedLevelReward, level, true);
    addingBucks = so->GetAddingBucks(member, member.lastClaimedLevelRewardBucks, level, true);
    // Bots set off staggered by id: with the default botMoveDelay, id 100 waits 0.2 seconds on top
    // of globalDelay.
    const float delay = isPlayer ? 0.f : botMoveDelay * float(id);
    return AnimatePortrait(portrait, old, old + cached, fullLevelDuration, isPlayer, delay);
}

// Builds one member's climb as a chain: stand at the old spot, wait, cross each finished row, then
// move to the new spot in the last one. From 5 of 10 in level 2 to 3 of 12 in level 4, the moves
// run 0.5 to 1, 0 to 1 and 0 to 0.25.
engine::Sequence cHeadshotEventScreen::AnimatePortrait(cHeadshotEventPortrait* portrait, int oldMedals,
                                                       int targetMedalsTotal, float fullLevelDuration, bool isPlayer,
                                                       float delay) {
    engine::Sequence sequence = engine::tween::NewSequence();
    // The callbacks hold a Ref and test it, because they run later, when the portrait may be gone.
    engine::Ref<cHeadshotEventPortrait> ref(portrait);
    sequence.AppendCallback([this, ref, oldMedals, isPlayer] {
        if (ref) SetPortraitPosition(ref.Get(), oldMedals, isPlayer);
    });
    if (oldMedals >= targetMedalsTotal) return sequence;
    sequence.AppendInterval(globalDelay + delay);
    cHeadshotEventSO* so = headshot_pages::Settings();
    int c0 = 0, t0 = 0, c1 = 0, t1 = 0;
    const int l0 = so->GetLevelForMedals(oldMedals, c0, t0);
    const int l1 = so->GetLevelForMedals(targetMedalsTotal, c1, t1);
    for (int n = l0; n < l1; ++n)
        sequence.Append(AnimatePortraitPosition(portrait, n == l0 ? Fraction(c0, t0) : 0.f, 1, fullLevelDuration,
                                                [this, ref, n, isPlayer] {
                                                    if (ref) OnLevelCompleted(ref.Get(), n, isPlayer);
                                                }));
    sequence.Append(
        AnimatePortraitPosition(portrait, l1 > l0 ? 0.f : Fraction(c0, t0), Fraction(c1, t1), fullLevelDuration, {}));
    // The ease is set on the bot's whole chain and not on each row's move, so it shapes the climb
    // as one motion.
    if (!isPlayer) sequence.SetEase(botMoveEase);
    return sequence;
}

engine::Sequence cHeadshotEventScreen::AnimatePortraitPosition(cHeadshotEventPortrait* portrait, float from, float to,
                                                               float fullDuration, std::function<void()> onComplete) {
    engine::Sequence sequence = engine::tween::NewSequence();
    engine::Ref<cHeadshotEventPortrait> ref(portrait);
    const float width = _portraitsContainerWidth;
    // The start is set when this step is reached, not when it is built, so the tween below sets
    // out from it after the portrait has changed rows.
    sequence.AppendCallback([ref, from, width] {
        if (engine::RectTransform* rect = ref ? ref->Rect() : nullptr) rect->SetAnchoredPosition({from * width, 0});
    });
    // Each row gets its own random pace: half a row at 1 second a row takes between 0.375 and
    // 0.625 seconds.
    const float r = engine::random::Range(0.75f, 1.25f);
    sequence.Append(engine::tween::To(
        [ref] {
            engine::RectTransform* rect = ref ? ref->Rect() : nullptr;
            return rect ? rect->AnchoredPosition().x : 0.f;
        },
        [ref](const float& x) {
            if (engine::RectTransform* rect = ref ? ref->Rect() : nullptr)
                rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        },
        to * width, (to - from) * fullDuration * r));
    if (onComplete) sequence.AppendCallback(std::move(onComplete));
    return sequence;
}

void cHeadshotEventScreen::MovePortraitToCell(cHeadshotEventPortrait* portrait, int cellIndex) {
    if (!portrait || _levelCells.empty()) return;
    // There is no row above the top one: with 10 rows, finishing level 10 asks for index 10 and
    // gets 9, so the portrait stays in its row.
    cellIndex = std::clamp(cellIndex, 0, int(_levelCells.size()) - 1);
    cHeadshotLevelCell* cell = _levelCells[size_t(cellIndex)].Get();
    engine::RectTransform* container = cell ? cell->PortraitsContainer() : nullptr;
    if (container) portrait->GetTransform().SetParent(&container->GetTransform(), false);
}

void cHeadshotEventScreen::SetPortraitPosition(cHeadshotEventPortrait* portrait, int medals, bool isPlayer) {
    cHeadshotEventSO* so = headshot_pages::Settings();
    if (!so || !portrait) return;
    int cur = 0, target = 0;
    const int level = so->GetLevelForMedals(medals, cur, target);
    MovePortraitToCell(portrait, level - 1);
    if (engine::RectTransform* rect = portrait->Rect())
        rect->SetAnchoredPosition({Fraction(cur, target) * _portraitsContainerWidth, 0});
    if (!isPlayer) return;
    // The highlight comes off before _playerLevelCell is replaced, since that field is what
    // remembers which cell is lit.
    if (cHeadshotLevelCell* previous = _playerLevelCell.Get()) previous->SetPlayerIndicatorActive(false);
    _playerLevelCell = _levelCells[size_t(std::clamp(level - 1, 0, int(_levelCells.size()) - 1))];
    if (cHeadshotLevelCell* cell = _playerLevelCell.Get()) cell->SetPlayerIndicatorActive(true);
    FollowPlayerLevelCell(false);
}

// Here level is the finished level counted from 1, so as a zero-based index it already names the
// next row: finishing level 3 moves the portrait to index 3, the row of level 4.
void cHeadshotEventScreen::OnLevelCompleted(cHeadshotEventPortrait* portrait, int level, bool isPlayer) {
    if (isPlayer)
        if (cHeadshotLevelCell* previous = _playerLevelCell.Get()) previous->SetPlayerIndicatorActive(false);
    MovePortraitToCell(portrait, level);
    if (!isPlayer) return;
    if (cGameManager* game = Core::GameManager.Get()) game->RegisterHSRankUp(level);
    _playerLevelCell = _levelCells[size_t(std::clamp(level, 0, int(_levelCells.size()) - 1))];
    if (cHeadshotLevelCell* cell = _playerLevelCell.Get()) cell->SetPlayerIndicatorActive(true);
}

void cHeadshotEventScreen::SortPortraits() {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    const auto& save = saves->SaveData().headshotEventSaveData;
    std::vector<Member> members{{save.player.medals + save.player.cachedMedals, -1}};
    for (const auto& bot : save.bots) members.push_back({bot.medals + bot.cachedMedals, bot.id});
    // If the player, bot 5 and bot 7 all have 40 medals, they take places 1, 3 and 2; a tie does
    // not share a place.
    std::stable_sort(members.begin(), members.end(), Before);
    int place = 1;
    for (const Member& member : members) {
        cHeadshotEventPortrait* portrait = member.id < 0 ? _playerPortrait.Get() : BotPortrait(member.id);
        if (portrait) {
            // Going from best to worst and putting each bot first leaves the better bots later
            // among the siblings of their row. The player is moved last of all after the loop.
            if (member.id >= 0) portrait->GetTransform().SetAsFirstSibling();
            portrait->SetPosition(place);
        }
        ++place;
    }
    if (cHeadshotEventPortrait* player = _playerPortrait.Get()) player->GetTransform().SetAsLastSibling();
}

// Walks from the top row down. The highest row holding a portrait gets GOLD and the rows below it
// take the following ranks, occupied or not, with WOOD repeating to the bottom. With six rows and
// the leader at index 4, index 5 is LOCKED, 4 GOLD, 3 SILVER, 2 BRONZE, 1 and 0 WOOD.
void cHeadshotEventScreen::UpdateRanks() {
    auto rank = eHeadshotEventLevelRank::LOCKED;
    for (size_t i = _levelCells.size(); i-- > 0;) {
        cHeadshotLevelCell* cell = _levelCells[i].Get();
        if (!cell) continue;
        if (rank == eHeadshotEventLevelRank::LOCKED) {
            engine::RectTransform* container = cell->PortraitsContainer();
            if (container && container->GetTransform().ChildCount() > 0) rank = eHeadshotEventLevelRank::GOLD;
        } else if (rank != eHeadshotEventLevelRank::WOOD) {
            // Adding one relies on the enum listing GOLD, SILVER, BRONZE and WOOD in that order
            // without gaps.
            rank = eHeadshotEventLevelRank(int(rank) + 1);
        }
        cell->SetRankIcon(rank);
    }
}

int cHeadshotEventScreen::CellIndexOf(const cHeadshotLevelCell* cell) const {
    for (size_t i = 0; i < _levelCells.size(); ++i)
        if (_levelCells[i].Get() == cell) return int(i);
    return -1;
}

void cHeadshotEventScreen::FollowPlayerLevelCell(bool animated) {
    cHeadshotLevelCell* cell = _playerLevelCell.Get();
    if (!cell) return;
    const int idx = CellIndexOf(cell);
    if (idx == _playerFollowedCellIndex) return;
    _playerFollowedCellIndex = idx;
    // A scroll still running is stopped first, or it would go on writing the position against the
    // new jump or tween.
    _followPlayerTween.Kill(false);
    engine::RectTransform* container = cellsContainer.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!container || !scroll) return;
    const float height = container->Size().y;
    // With the default sizes, index 3 in a container 2000 high gives (480 + 20) / 2000 = 0.25. A
    // height of 0 gives 0.
    const float position =
        height > 0 ? (levelCellHeight * float(idx) + levelCellSpacing * float(std::max(idx - 1, 0))) / height : 0.f;
    if (!animated) {
        scroll->SetVerticalNormalizedPosition(position);
        return;
    }
    engine::Ref<engine::ScrollRect> ref(scroll);
    _followPlayerTween = engine::tween::To([ref] { return ref ? ref->VerticalNormalizedPosition() : 0.f; },
                                           [ref](const float& value) {
                                               if (ref) ref->SetVerticalNormalizedPosition(value);
                                           },
                                           position, playerCellFollowDuration);
    _followPlayerTween.SetEase(engine::Ease::InOutCubic).SetTarget(GetObject());
}
