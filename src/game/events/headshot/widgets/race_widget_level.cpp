// The race widget's ladder row: the player's level with the rivals who
// stand on it, each at its share of the level and with its place.
#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/events/headshot/headshot_event_so.h"
#include "game/events/headshot/ladder/event_portrait.h"
#include "game/events/headshot/ladder/level_cell.h"
#include "game/events/headshot/pages/event_page_helpers.h"
#include "game/events/headshot/widgets/race_widget.h"
#include "game/ui/pages/ui_manager.h"

using Enums::eHeadshotEventLevelRank;

namespace {

// A target of zero or less yields 0 instead of dividing by zero; cur 15 with target 60 gives 0.25.
float Fraction(int cur, int target) { return target > 0 ? float(cur) / float(target) : 0.f; }

void PlaceAt(cHeadshotEventPortrait& portrait, float x) {
    if (engine::RectTransform* rect = portrait.Rect()) rect->SetAnchoredPosition({x, 0});
}

}  // namespace

// Rebuilds the row from the save on each call and keeps no ranking between calls, so it can be
// repeated whenever medals change.
void cHeadshotEventRaceWidget::UpdateLevelCell() {
    cHeadshotEventSO* so = headshot_pages::Settings();
    const auto* save = headshot_pages::EventSave();
    cHeadshotLevelCell* cell = levelCell.Get();
    // Before the widget is awakened, or while the event or race is inactive, the row is left
    // exactly as it was.
    if (!_isAwaken || !so || !save || !cell || !save->eventActive || !save->raceActive) return;

    // Cached medals count towards the total here and for the bots below, so both sides are
    // compared on the same footing.
    const int playerTotal = save->player.medals + save->player.cachedMedals;
    int cur = 0, target = 0;
    const int level = so->GetLevelForMedals(playerTotal, cur, target);
    cHeadshotEventPortrait* player = _playerPortrait.Get();
    if (player) PlaceAt(*player, _portraitsContainerWidth * Fraction(cur, target));

    // Starts at the player's own level and takes in bots that are not shown, so the difference
    // used for the rank icon is never negative.
    int maxLevel = level;
    std::vector<BotDisplayData> shown;
    for (const auto& bot : save->bots) {
        int c = 0, t = 0;
        const int botLevel = so->GetLevelForMedals(bot.medals + bot.cachedMedals, c, t);
        maxLevel = std::max(maxLevel, botLevel);
        if (botLevel == level) shown.push_back({bot, Fraction(c, t), 0});
    }

    // Places: more medals first, the player before bots with as many, the
    // higher id first between bots. A member's place is one more than the
    // number ranked before it.
    auto ahead = [&](int total, int id) {
        // Any id below 0 stands for the player. With the player on 40, bots 1 and 2 on 40 and bot
        // 3 on 55, the places are bot 3 first, the player second, bot 2 third and bot 1 fourth.
        const bool isPlayer = id < 0;
        int before = 0;
        if (!isPlayer && (playerTotal >= total)) ++before;
        for (const auto& bot : save->bots) {
            const int other = bot.medals + bot.cachedMedals;
            if (!isPlayer && bot.id == id) continue;
            if (other > total || (other == total && !isPlayer && bot.id > id)) ++before;
        }
        return before + 1;
    };
    // Places are counted against all bots in the save, not just those in the row, so a player
    // alone on a level can still show place 4.
    for (auto& record : shown) record.displayPos = ahead(record.data.medals + record.data.cachedMedals, record.data.id);
    if (player) player->SetPosition(ahead(playerTotal, -1));
    // Worst place first, because the loop below moves each portrait to the end of the siblings in
    // turn.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const BotDisplayData& a, const BotDisplayData& b) { return a.displayPos > b.displayPos; });

    // Portraits are reused by index, so each one gets its sprite, place and position set again; it
    // may have shown another rival before.
    for (size_t k = 0; k < shown.size(); ++k) {
        cHeadshotEventPortrait* portrait = k < _botPortraits.size() ? _botPortraits[k].Get() : NewBotPortrait();
        if (!portrait) continue;
        portrait->GetObject().SetActive(true);
        portrait->SetSprite(so->GetBotPortraitSpriteWithIndex(shown[k].data.portraitIndex));
        portrait->SetPosition(shown[k].displayPos);
        PlaceAt(*portrait, _portraitsContainerWidth * shown[k].percent);
        portrait->GetTransform().SetAsLastSibling();  // better places drawn over worse ones
    }
    // Portraits left over from a fuller row are hidden and kept for later calls.
    for (size_t k = shown.size(); k < _botPortraits.size(); ++k)
        if (cHeadshotEventPortrait* portrait = _botPortraits[k].Get()) portrait->GetObject().SetActive(false);
    if (player) player->GetTransform().SetAsLastSibling();

    cell->Setup(level);
    const int behind = maxLevel - level;
    // The icon depends on levels behind the leader, not on the place: with the leader on level 6,
    // a player on level 4 gets bronze.
    cell->SetRankIcon(behind == 0   ? eHeadshotEventLevelRank::GOLD
                      : behind == 1 ? eHeadshotEventLevelRank::SILVER
                      : behind == 2 ? eHeadshotEventLevelRank::BRONZE
                                    : eHeadshotEventLevelRank::WOOD);

    // A completed level whose settlement the ladder has not shown yet.
    if (save->player.lastClaimedLevelReward + 1 < level)
        if (cUIManager* ui = Core::UIManager.Get()) ui->QueuePage(cPage::ePage::HEADSHOT_EVENT_SCREEN, false);
}
