/*
 * Builds the league table and keeps its places up to date. OnAwake creates the rival rows and the
 * player's own row, PrepareLeagueData fills the rivals from a generator seeded with the league
 * index, and PositionPlayers then ranks the player against the XP those rows hold. The work is
 * redone when the league index in the save differs from m_LeagueIndex, so a plain reopening keeps
 * the rows as they are. XP is compared as a running total over the leagues, with
 * m_PreviousLeagueExp as the common offset for rivals and player. Generation must therefore come
 * before placement.
 */
#include "game/events/leagues/pages/league_screen.h"

#include <algorithm>
#include <climits>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/random/seeded_random.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/leagues/pages/league_screen_element.h"
#include "game/events/leagues/pages/league_screen_reward.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/crates/loot_box_screen.h"
#include "game/meta/meta.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cLeagueScreen)

using L = cLeagueScreen;

void cLeagueScreen::Describe(engine::Fields<cLeagueScreen>& fields) {
    fields.Add("m_RankNameText", &L::m_RankNameText);
    fields.Add("m_KillsText", &L::m_KillsText);
    fields.Add("m_HeadshotsText", &L::m_HeadshotsText);
    fields.Add("m_NextRewardIcon", &L::m_NextRewardIcon);
    fields.Add("m_RankIcon", &L::m_RankIcon);
    fields.Add("m_CurrentRankIcon", &L::m_CurrentRankIcon);
    fields.Add("m_NextRankIcon", &L::m_NextRankIcon);
    fields.Add("m_FlagIcon", &L::m_FlagIcon);
    fields.Add("m_ProgressBar", &L::m_ProgressBar);
    fields.Add("m_PromoteButton", &L::m_PromoteButton).Required();
    fields.Add("m_ExitButton", &L::m_ExitButton).Required();
    fields.Add("m_FlagButton", &L::m_FlagButton).Required();
    fields.Add("m_Header", &L::m_Header);
    fields.Add("m_Body", &L::m_Body);
    fields.Add("m_BodyBottomUnderMenu", &L::m_BodyBottomUnderMenu);
    fields.Add("m_BodyTopUnderMenu", &L::m_BodyTopUnderMenu);
    fields.Add("m_ProgressHolder", &L::m_ProgressHolder);
    fields.Add("m_Contents", &L::m_Contents).Required();
    fields.Add("m_DisplayElement", &L::m_DisplayElement).Required();
    fields.Add("m_ScrollRect", &L::m_ScrollRect).Required();
    fields.Add("m_LeagueTable", &L::m_LeagueTable);
    fields.Add("m_Rewards", &L::m_Rewards);
    fields.Add("m_StaticPlayerElement", &L::m_StaticPlayerElement);
    fields.Add("m_GoldIcon", &L::m_GoldIcon);
    fields.Add("m_GoldDoubleIcon", &L::m_GoldDoubleIcon);
    fields.Add("m_DollarIcon", &L::m_DollarIcon);
    fields.Add("m_DollarDoubleIcon", &L::m_DollarDoubleIcon);
    fields.Add("m_Flags", &L::m_Flags);
}

namespace {

// Points into the meta object, so callers fetch it again for each use and treat null as "not
// loaded yet".
cSettingsLeagueSystem* Rules() {
    cMeta* meta = Core::Meta.Get();
    return meta ? &meta->m_LeagueSystem : nullptr;
}

SaveData::cSaveData* Save() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? &saves->SaveData() : nullptr;
}

// Totals are summed in 64 bits while the rows hold int; a sum out of range sticks at the nearest
// int limit instead of wrapping to a wrong sign and spoiling the ranking.
int ClampToInt(long long value) { return int(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// XP of every level of a league together.
long long LeagueTotal(const cSettingsLeagueSystem& rules, int league) {
    long long total = 0;
    for (int level = 0; level < cSettingsLeagueSystem::REWARDS_PER_LEAGUE; ++level)
        total += rules.GetRequiredExperience(league, level);
    return total;
}

}  // namespace

// Must run once per page: each run adds another set of rows and button handlers. The page
// registers itself first because a rival row's SetFlag looks the page up through
// Core::LeagueScreen and leaves its icon untouched when there is none.
void cLeagueScreen::OnAwake() {
    Core::LeagueScreen = this;
    InitialiseLevelsList();
    const cSettingsLeagueSystem* rules = Rules();
    const int players = rules ? rules->GetPlayersPerLeague() : 0;
    // One place is kept for the player, so 100 players make 99 rival rows. Without rules players
    // is 0 and the loop does not run. A row that could not be made is left out, so m_Elements can
    // be shorter than players - 1.
    for (int i = 0; i < players - 1; ++i)
        if (cLeagueScreenElement* row = MakeRow()) m_Elements.emplace_back(row);
    m_PlayerEntryInstance = MakeRow();
    for (cLeagueScreenElement* row : {m_PlayerEntryInstance.Get(), m_StaticPlayerElement.Get()})
        if (row) row->Initialise(true, DEFAULT_FLAG_INDEX, nullptr);
    // Placement compares the player with the XP stored in the rows, so the rows have to be filled
    // first.
    PrepareLeagueData();
    PositionPlayers();

    if (engine::Button* button = m_PromoteButton.Get()) button->OnClick().Add([this] { PromoteButtonPressed(); });
    if (engine::Button* button = m_FlagButton.Get()) button->OnClick().Add([this] { FlagButtonPressed(); });
    cABManager* ab = Core::ABManager.Get();
    const bool diorama = ab && ab->IsDioramaPresent();
    if (engine::Button* button = m_ExitButton.Get()) {
        button->GetObject().SetActive(!diorama);
        if (!diorama) button->OnClick().Add([this] { ExitButtonPressed(); });
    }
    if (engine::Object* header = m_Header.Get()) header->SetActive(!diorama);
    if (engine::RectTransform* body = m_Body.Get(); body && diorama) {
        // A stretched body: its size delta and position give its margins.
        const float bottom = m_BodyBottomUnderMenu, top = m_BodyTopUnderMenu;
        // With a centred pivot, margins of 200 below and 100 above give a size delta of -300 and a
        // shift of +50: the body shrinks by both margins and moves up by half their difference.
        body->SetSizeDelta({body->SizeDelta().x, -(bottom + top)});
        body->SetAnchoredPosition({body->AnchoredPosition().x, (bottom - top) * 0.5f});
    }
}

void cLeagueScreen::OnDestroy() {
    // Clears the shared reference only while it still points here, so a page that has registered
    // since then stays reachable.
    if (Core::LeagueScreen.Get() == this) Core::LeagueScreen.Reset();
}

// Gives null when there is no contents holder, no object was created or the template lacks the row
// component; callers have to test the result.
cLeagueScreenElement* cLeagueScreen::MakeRow() {
    engine::RectTransform* contents = m_Contents.Get();
    engine::Object* object = contents ? engine::Instantiate(m_DisplayElement, &contents->GetTransform()) : nullptr;
    cLeagueScreenElement* row = object ? object->GetComponent<cLeagueScreenElement>() : nullptr;
    if (object && !row)
        engine::log::Error("League row template {} has no cLeagueScreenElement", m_DisplayElement.Name());
    return row;
}

void cLeagueScreen::InitialiseLevelsList() {
    SaveData::cSaveData* save = Save();
    if (!save) return;
    // Only adds unclaimed marks up to kRewardSlots and leaves existing ones alone. CanClaimReward
    // and RewardClaimed refuse an index beyond this list, so it has to be long enough before
    // rewards are asked for.
    auto& claimed = save->m_LeagueLevelRewardsClaimed;
    while (claimed.size() < size_t(kRewardSlots)) claimed.emplace_back(false);
}

// OnRefresh does not regenerate rivals, so a league change since the last showing is picked up
// here first.
void cLeagueScreen::OnStartShowing() {
    PrepareLeagueData();
    OnRefresh();
}

// Fills the rivals from the bottom row up, since each row's XP is held against the row below it.
// Returns at once while the league is unchanged; m_LeagueIndex starts at -1, so the first call
// with rules and a save goes through.
void cLeagueScreen::PrepareLeagueData() {
    const cSettingsLeagueSystem* rules = Rules();
    SaveData::cSaveData* save = Save();
    if (!rules || !save) return;
    const int league = save->m_LeagueIndex;
    if (league == m_LeagueIndex) return;
    m_LeagueIndex = league;

    const long long total = LeagueTotal(*rules, league);
    long long previous = 0;
    // With earlier leagues worth 1000 and 2000 XP, a player in league 2 starts from 3000. The
    // offset is stored before the check for empty rows because PlayerExperience needs it even
    // without a table.
    for (int k = 0; k < league; ++k) previous += LeagueTotal(*rules, k);
    m_PreviousLeagueExp = ClampToInt(previous);

    const std::vector<std::string>& names = rules->GetPlayerNames(league);
    const int players = rules->GetPlayersPerLeague();
    // The seed is the league index, so the same league gives the same sequence of draws. Each row
    // uses four, in this order: flag, XP offset, kills, headshots. Adding, dropping or reordering
    // one changes the rows filled after it.
    SeededRandom random(league);
    const int killsBase = save->m_LeagueKillsBase;
    const int headshotsBase = save->m_LeagueHeadshotsBase;
    const bool last = rules->IsMaxLevel();
    const int rows = static_cast<int>(m_Elements.size());
    if (rows == 0) return;

    const int top = int(float(total) * 0.99f);
    const int flags = GetFlagCount();
    int prev = 0;
    // Starts above zero by the number of places without a rival row. With 100 players and 99 rows
    // g runs from 1 to 99; with 90 rows it runs from 10 to 99, so the top row still reaches the
    // full height.
    int g = players - rows;
    for (int i = rows - 1; i >= 0; --i) {
        cLeagueScreenElement* row = m_Elements[size_t(i)].Get();
        // Every draw is made even when a list is short, so that the rows
        // below stay what they would be with full data.
        const int flagId = random.Next(flags);
        std::string standIn;
        const std::string* name = &standIn;
        if (size_t(i) < names.size())
            name = &names[size_t(i)];
        else
            standIn = engine::Format(Localization::GetTranslation("LeagueRivalStandIn"), i + 1);
        if (row) row->Initialise(false, flagId, name);

        // Share of the way to the top: g / 99 for 100 players. The inner max avoids a division by
        // zero in a league of one.
        const float h = std::clamp(float(g) / float(std::max(players - 1, 1)), 0.f, 1.f);
        int xp = int(float(top) * h);
        if (last) xp *= 10;
        // The random cut is drawn within 80% of the step from the row below, which keeps the table
        // sorted. If the row below stands at 100 before its cut and this one at 200, the bound is
        // 80, so this row shows at least 120 and the lower one at most 100.
        const int bound = std::max(int(float(xp - prev) * 0.8f), 0);
        const int o = random.Next(bound);
        const int kills = rules->GetFakeKillsInLeague(league, xp - o, random.NextDouble());
        const int headshots = rules->GetFakeHeadshotsInLeague(league, xp - o, random.NextDouble());
        long long shown = xp - o;
        // The top rival stops one XP short of the league's total, so a player who has passed all
        // levels overtakes it. In the last league the field is stretched tenfold: a total of 10000
        // puts the top rival at 99990.
        if (i == 0) shown = last ? 10 * total - 10 : total - 1;
        // The place given here is provisional; PositionPlayers renumbers the rows once the
        // player's rank is known. The XP is stored with the earlier leagues added.
        if (row) row->Refresh(i, killsBase + kills, headshotsBase + headshots, ClampToInt(m_PreviousLeagueExp + shown));
        prev = xp;
        ++g;
    }
}

// The save holds XP earned within the current level, so the passed levels are added back. With
// 3000 from earlier leagues, levels of 100 and 200 passed and 50 earned, the result is 3350. It
// uses the league the rows were generated for, so PrepareLeagueData must have run.
int cLeagueScreen::PlayerExperience() const {
    const cSettingsLeagueSystem* rules = Rules();
    const SaveData::cSaveData* save = Save();
    if (!rules || !save) return 0;
    long long x = (long long)save->m_LeagueExpEarned + m_PreviousLeagueExp;
    for (int level = 0; level < save->m_LeagueLevel; ++level) x += rules->GetRequiredExperience(m_LeagueIndex, level);
    return ClampToInt(x);
}

// Counts the rivals beaten: 30 beaten out of 100 players gives place 70. A tie leaves the rival
// ahead.
int cLeagueScreen::GetPlayerPosition() const {
    const cSettingsLeagueSystem* rules = Rules();
    const int players = rules ? rules->GetPlayersPerLeague() : int(m_Elements.size()) + 1;
    const int x = PlayerExperience();
    int count = 0;
    for (const auto& row : m_Elements)
        if (row && x > row->GetExperience()) ++count;
    return players - count;
}

void cLeagueScreen::PositionPlayers() {
    const cSettingsLeagueSystem* rules = Rules();
    const SaveData::cSaveData* save = Save();
    if (!rules || !save) return;
    const int x = PlayerExperience();
    int count = 0;
    for (size_t i = 0; i < m_Elements.size(); ++i) {
        cLeagueScreenElement* row = m_Elements[i].Get();
        if (!row) continue;
        const bool below = x > row->GetExperience();
        // Rows the player has beaten move down one place to make room. With three rivals, of which
        // the lower two are beaten, the rivals get 1, 3 and 4 and the player 4 - 2 = 2, at sibling
        // index 1.
        row->SetPosition(int(i) + (below ? 2 : 1));
        if (below) ++count;
    }
    const int place = rules->GetPlayersPerLeague() - count;
    if (cLeagueScreenElement* row = m_PlayerEntryInstance.Get())
        row->GetTransform().SetSiblingIndex(std::max(place - 1, 0));

    // The key has to stay the same as cFlagSelectionScreen::PREFS_KEY_FLAG, or the chosen flag
    // would not be found and the default shown.
    const int flag = engine::Preferences::Shared().GetInt("_leaguePlayerFlag", DEFAULT_FLAG_INDEX);
    for (cLeagueScreenElement* row : {m_PlayerEntryInstance.Get(), m_StaticPlayerElement.Get()}) {
        if (!row) continue;
        row->SetFlag(flag);
        row->Refresh(place, save->m_OverallKills, save->m_OverallHeadshots, x);
    }
    if (engine::Image* icon = m_FlagIcon.Get()) icon->SetSprite(GetFlag(flag));
    // The scroll position is reset with each placement, so a refresh while the table is being
    // scrolled loses the spot.
    if (engine::ScrollRect* scroll = m_ScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

cLeagueScreenElement* cLeagueScreen::PlayerEntry() const { return m_PlayerEntryInstance.Get(); }
