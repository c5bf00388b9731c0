/*
 * The XP and reward rules work from one running number, five times the league index plus the level
 * within the league, which is handed to the experience_curve functions or to a simple divisibility
 * rule. The player's own league and level are read from the save through a helper that may return
 * null. Mission XP moves in two steps: it is banked in the save after a mission, then paid out in
 * one sum when the map is in view. Bringing up the league page is also deferred: ForceLeagueScreen
 * only registers a poll, and ProcessInterval waits for a free title screen before opening it.
 */
#include "game/events/leagues/league_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/time_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/meta/experience/experience_curve.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/ui/currency/currency_icon_pool.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_DATA_ASSET(cLeaguePlayerNames)

void cLeaguePlayerNames::Describe(engine::Fields<cLeaguePlayerNames>& fields) {
    fields.Add("m_Names", &cLeaguePlayerNames::m_Names);
}

// A setting added to the class needs an entry here and a line in operator=, which copies field by
// field.
void cSettingsLeagueSystem::Describe(engine::Fields<cSettingsLeagueSystem>& fields) {
    using S = cSettingsLeagueSystem;
    fields.Add("m_UnlockAtLevel", &S::m_UnlockAtLevel);
    fields.Add("m_UnlockAtLevelInDiorama", &S::m_UnlockAtLevelInDiorama);
    fields.Add("m_DisableExpGainUntilUnlocked", &S::m_DisableExpGainUntilUnlocked);
    fields.Add("m_ExpGoldBase", &S::m_ExpGoldBase);
    fields.Add("m_ExpDollarBase", &S::m_ExpDollarBase);
    fields.Add("m_ExpRewardMultiplierIncrease", &S::m_ExpRewardMultiplierIncrease);
    fields.Add("m_ExpBase", &S::m_ExpBase);
    fields.Add("m_ExpMultiplier", &S::m_ExpMultiplier);
    fields.Add("m_ExpPerMissionBase", &S::m_ExpPerMissionBase);
    fields.Add("m_ExpPerMissionIncrease", &S::m_ExpPerMissionIncrease);
    fields.Add("m_FailedMissionExpMultiplier", &S::m_FailedMissionExpMultiplier);
    fields.Add("m_ExpRanks", &S::m_ExpRanks);
    fields.Add("m_RankIcons", &S::m_RankIcons);
    fields.Add("m_MissionsToNextLevel", &S::m_MissionsToNextLevel);
    fields.Add("m_LeagueCrate", &S::m_LeagueCrate);
    fields.Add("m_DioramaStandardCrate", &S::m_DioramaStandardCrate);
    fields.Add("m_DioramaLongCrate", &S::m_DioramaLongCrate);
    fields.Add("m_DioramaFastCrate", &S::m_DioramaFastCrate);
    fields.Add("m_PlayerNames", &S::m_PlayerNames);
    fields.Add("m_PlayerPerLeague", &S::m_PlayerPerLeague);
    fields.Add("m_AverageKillsInitialLevels", &S::m_AverageKillsInitialLevels);
    fields.Add("m_AverageHeadshotsInitialLevels", &S::m_AverageHeadshotsInitialLevels);
    fields.Add("m_AverageKills", &S::m_AverageKills);
    fields.Add("m_AverageHeadshots", &S::m_AverageHeadshots);
}

// A copy is a fresh set of rules: it is not registered with the update hub.
cSettingsLeagueSystem::cSettingsLeagueSystem(const cSettingsLeagueSystem& other) : IUpdateIntervals(other) {
    *this = other;
}

// Copies the settings but leaves m_RegisteredForIntervals alone, since registration belongs to one
// object. If a true flag were copied, ForceLeagueScreen on the copy would return early without
// ever registering it.
cSettingsLeagueSystem& cSettingsLeagueSystem::operator=(const cSettingsLeagueSystem& other) {
    if (this == &other) return *this;
    m_UnlockAtLevel = other.m_UnlockAtLevel;
    m_UnlockAtLevelInDiorama = other.m_UnlockAtLevelInDiorama;
    m_DisableExpGainUntilUnlocked = other.m_DisableExpGainUntilUnlocked;
    m_ExpGoldBase = other.m_ExpGoldBase;
    m_ExpDollarBase = other.m_ExpDollarBase;
    m_ExpRewardMultiplierIncrease = other.m_ExpRewardMultiplierIncrease;
    m_ExpBase = other.m_ExpBase;
    m_ExpMultiplier = other.m_ExpMultiplier;
    m_ExpPerMissionBase = other.m_ExpPerMissionBase;
    m_ExpPerMissionIncrease = other.m_ExpPerMissionIncrease;
    m_FailedMissionExpMultiplier = other.m_FailedMissionExpMultiplier;
    m_ExpRanks = other.m_ExpRanks;
    m_RankIcons = other.m_RankIcons;
    m_MissionsToNextLevel = other.m_MissionsToNextLevel;
    m_LeagueCrate = other.m_LeagueCrate;
    m_DioramaStandardCrate = other.m_DioramaStandardCrate;
    m_DioramaLongCrate = other.m_DioramaLongCrate;
    m_DioramaFastCrate = other.m_DioramaFastCrate;
    m_PlayerNames = other.m_PlayerNames;
    m_PlayerPerLeague = other.m_PlayerPerLeague;
    m_AverageKillsInitialLevels = other.m_AverageKillsInitialLevels;
    m_AverageHeadshotsInitialLevels = other.m_AverageHeadshotsInitialLevels;
    m_AverageKills = other.m_AverageKills;
    m_AverageHeadshots = other.m_AverageHeadshots;
    return *this;
}

// The time manager was given this object's address, so a registered object has to withdraw it
// before its memory goes.
cSettingsLeagueSystem::~cSettingsLeagueSystem() {
    if (!m_RegisteredForIntervals) return;
    if (cTimeManager* time = Core::TimeManager.Get()) time->RemoveFromIntervals(this);
}

namespace {

// Without an A/B manager the answer is false, and the callers fall back to the ordinary unlock
// level and map button.
bool DioramaPresent() {
    cABManager* ab = Core::ABManager.Get();
    return ab && ab->IsDioramaPresent();
}

// Null when there is no save manager; the callers then return 0 or do nothing.
SaveData::cSaveData* Save() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? &saves->SaveData() : nullptr;
}

}  // namespace

// Levels are numbered on across leagues: league 2, level 3 is step 5 * 2 + 3 = 13. Both arguments
// count from 0.
int cSettingsLeagueSystem::GetExpForMission(int leagueIndex, int leagueLevel, bool complete) const {
    return experience_curve::ExpForMission(m_ExpPerMissionBase, m_ExpPerMissionIncrease, m_FailedMissionExpMultiplier,
                                           REWARDS_PER_LEAGUE * leagueIndex + leagueLevel, complete);
}

// The XP of a completed mission at the same level is passed in as well, so the mission XP settings
// feed into the requirement too.
int cSettingsLeagueSystem::GetRequiredExperience(int leagueIndex, int leagueLevel) const {
    const int n = REWARDS_PER_LEAGUE * leagueIndex + leagueLevel;
    return experience_curve::RequiredExperience(m_MissionsToNextLevel, m_ExpBase, m_ExpMultiplier, n,
                                                GetExpForMission(leagueIndex, leagueLevel, true));
}

// Here the step counts from 1, so the last level of each league is a multiple of five and gives a
// crate. League 0 runs cash, gold, cash, gold, crate; five being odd, league 1 starts on step 6
// and runs gold, cash, gold, cash, crate.
Enums::eExperienceReward cSettingsLeagueSystem::GetExpRewardType(int leagueIndex, int leagueLevel) const {
    const int n = REWARDS_PER_LEAGUE * leagueIndex + leagueLevel + 1;
    if (n % 5 == 0) return Enums::eExperienceReward::CRATE;
    return n % 2 == 0 ? Enums::eExperienceReward::GOLD : Enums::eExperienceReward::CASH;
}

// The type is taken as given and not checked against GetExpRewardType. A crate counts as one item,
// and anything but gold uses the dollar base.
int cSettingsLeagueSystem::GetExpRewardAmount(int leagueIndex, int leagueLevel, Enums::eExperienceReward type) const {
    if (type == Enums::eExperienceReward::CRATE) return 1;
    const int base = type == Enums::eExperienceReward::GOLD ? m_ExpGoldBase : m_ExpDollarBase;
    // Integer division makes this the league index for levels 0 to 4, so the multiplier grows by
    // league and not by level: league 3, level 2 gives 17 / 5 = 3.
    const int block = (REWARDS_PER_LEAGUE * leagueIndex + leagueLevel) / 5;
    return experience_curve::RewardAmount(m_ExpRewardMultiplierIncrease, block, base);
}

// Estimates how many won missions lie behind an XP total earned within one league, by paying off
// its levels in turn. If the first two levels need 100 and 150 XP at 50 and 60 per mission, 180 XP
// gives 2 missions, then 80 / 60 = 1 more, so 3.
int cSettingsLeagueSystem::GetMissionsFromExp(int leagueIndex, int exp) const {
    int sum = 0;
    for (int level = 0; level < REWARDS_PER_LEAGUE; ++level) {
        const int required = GetRequiredExperience(leagueIndex, level);
        // At least 1, so that settings which yield no mission XP cannot cause a division by zero.
        const int perMission = std::max(GetExpForMission(leagueIndex, level, true), 1);
        if (exp < required) return sum + exp / perMission;
        sum += required / perMission;
        exp -= required;
    }
    // XP beyond the fifth level adds no missions; the result stops at the sum for the whole
    // league.
    return sum;
}

namespace {

int FakeStat(const cSettingsLeagueSystem& league, int leagueIndex, int exp, double randomValue,
             const engine::IVec2& perLeague, const engine::IVec2& initial) {
    const int missions = league.GetMissionsFromExp(leagueIndex, exp);
    int result = missions * perLeague.y;
    if (leagueIndex >= 1) return result + static_cast<int>((perLeague.y - perLeague.x) * randomValue);
    // League 0 also accounts for the missions played before leagues unlock. With the default kill
    // settings and unlock level 9, this adds 31 * 10 = 310, and the spread then comes from the
    // initial range.
    result += initial.y * (league.GetUnlockLevel() + 1);
    return result + static_cast<int>((initial.y - initial.x) * randomValue);
}

}  // namespace

int cSettingsLeagueSystem::GetFakeKillsInLeague(int leagueIndex, int exp, double randomValue) const {
    return FakeStat(*this, leagueIndex, exp, randomValue, m_AverageKills, m_AverageKillsInitialLevels);
}

int cSettingsLeagueSystem::GetFakeHeadshotsInLeague(int leagueIndex, int exp, double randomValue) const {
    return FakeStat(*this, leagueIndex, exp, randomValue, m_AverageHeadshots, m_AverageHeadshotsInitialLevels);
}

// The pointer leads into m_ExpRanks, so it must not be kept across a change to that list. An index
// out of range is logged and gives null.
const std::string* cSettingsLeagueSystem::TryGetExpRankName(int leagueIndex) const {
    if (leagueIndex >= 0 && leagueIndex < GetRanksCount()) return &m_ExpRanks[size_t(leagueIndex)];
    engine::log::Error("Unable to get exp rank name: {}", leagueIndex);
    return nullptr;
}

// An index out of range is logged and falls back to the first icon, or to an empty string when
// there are no icons.
std::string cSettingsLeagueSystem::GetRankIcon(int leagueIndex) const {
    if (leagueIndex >= 0 && leagueIndex < static_cast<int>(m_RankIcons.size())) return m_RankIcons[size_t(leagueIndex)];
    engine::log::Error("Unable to get rank icon for league index: {}", leagueIndex);
    return m_RankIcons.empty() ? std::string() : m_RankIcons.front();
}

const std::vector<std::string>& cSettingsLeagueSystem::GetPlayerNames(int leagueIndex) const {
    // Static because the method returns a reference, which must still be valid when there is no
    // list to point at.
    static const std::vector<std::string> kNone;
    // The spelled-out return type matters: a deduced one would return a copy, and GetPlayerNames
    // would then hand out a reference to a destroyed temporary. An unset list reads as empty.
    auto names = [](const engine::DataRef<cPlayerNames>& list) -> const std::vector<std::string>& {
        return list ? list->m_Names : kNone;
    };
    if (leagueIndex >= 0 && leagueIndex < static_cast<int>(m_PlayerNames.size()))
        return names(m_PlayerNames[size_t(leagueIndex)]);
    // A league without its own list borrows the names of the first one, after logging the index.
    engine::log::Error("Unable to get player name, league index: {}", leagueIndex);
    return m_PlayerNames.empty() ? kNone : names(m_PlayerNames.front());
}

int cSettingsLeagueSystem::GetUnlockLevel() const {
    return DioramaPresent() ? m_UnlockAtLevelInDiorama : m_UnlockAtLevel;
}

int cSettingsLeagueSystem::GetLeagueIndex() const {
    const auto* save = Save();
    return save ? save->m_LeagueIndex : 0;
}

int cSettingsLeagueSystem::GetTotalExpLevel() const {
    const auto* save = Save();
    return save ? REWARDS_PER_LEAGUE * save->m_LeagueIndex + save->m_LeagueLevel : 0;
}

// With no ranks configured the bound is -1, so even league 0 counts as the last.
bool cSettingsLeagueSystem::IsMaxLevel() const { return GetLeagueIndex() >= GetRanksCount() - 1; }

// The unlock level is itself reached: with a setting of 9, leagues open at mission index 9.
bool cSettingsLeagueSystem::IsLeagueSystemAvailable() const {
    auto* saves = Core::SaveDataManager.Get();
    return saves && saves->GetMissionIndex() >= GetUnlockLevel();
}

bool cSettingsLeagueSystem::IsExpGainEnabled() const {
    return !m_DisableExpGainUntilUnlocked || IsLeagueSystemAvailable();
}

// The amount is fixed by the league and level held at this moment, so a level gained before the
// payout does not change it. IsExpGainEnabled is not consulted here.
void cSettingsLeagueSystem::RegisterMissionExperience(bool missionComplete) const {
    auto* save = Save();
    if (!save) return;
    save->m_LeagueDelayedExperience = SaveData::SaturatingAdd(
        save->m_LeagueDelayedExperience, GetExpForMission(save->m_LeagueIndex, save->m_LeagueLevel, missionComplete));
}

// Pays out the banked XP if the player can see it arrive. Each early return leaves the bank
// untouched, so a later call can still pay it.
void cSettingsLeagueSystem::TryGiveMissionExperience() const {
    auto* saves = Core::SaveDataManager.Get();
    cUIManager* ui = Core::UIManager.Get();
    if (!saves || !ui || saves->SaveData().m_LeagueDelayedExperience <= 0) return;
    cPage* map = ui->TryGetPage(cPage::ePage::MAP_SCREEN);
    // The map page may exist while hidden, so its object must also be active in the scene.
    if (!map || !map->GetPageObject() || !map->GetPageObject()->ActiveInHierarchy()) return;
    if (ui->IsPageActive(cPage::ePage::TRANSITION_SCREEN) || ui->IsPageActive(cPage::ePage::DIORAMA_SCREEN)) return;
    if (cAudioManager* audio = Core::AudioManager.Get()) {
        audio->PlaySound2D(cAudioManager::Sound::EXP_SPAWN);
        audio->PlaySound2D(cAudioManager::Sound::EXP_TRANSFER);
    }
    const int amount = saves->SaveData().m_LeagueDelayedExperience;
    // The bank is emptied before the payout starts, so another call finds nothing left to pay a
    // second time.
    saves->SaveData().m_LeagueDelayedExperience = 0;
    const auto target = DioramaPresent() ? cCurrencyIconPool::eTarget::LEAGUE_BUTTON_BOTTOM_MENU
                                         : cCurrencyIconPool::eTarget::LEAGUE_BUTTON_MAP;
    if (cCurrencyIconPool* pool = Core::CurrencyIconPool.Get())
        pool->SpawnCollectablesUI(Enums::eCurrency::LEAGUE_XP, target, amount, engine::Vec3(0), false, true);
    else
        saves->AddCurrency(Enums::eCurrency::LEAGUE_XP, amount);  // no icons to carry it: credit it at once
}

// Asks for the league page without opening it at once. Repeated calls register only one poll, and
// if the time manager is absent the flag stays false, so a later call can try again.
void cSettingsLeagueSystem::ForceLeagueScreen() {
    if (m_RegisteredForIntervals) return;
    cTimeManager* time = Core::TimeManager.Get();
    if (!time) return;
    time->RegisterForIntervals(this);
    m_RegisteredForIntervals = true;
}

// Runs at the interval given by GetInterval, a tenth of a second, while the object is registered.
void cSettingsLeagueSystem::ProcessInterval() {
    cGameManager* game = Core::GameManager.Get();
    cUIManager* ui = Core::UIManager.Get();
    // Returning here keeps the registration, so the request waits until the title screen accepts
    // presses.
    if (!game || !ui || game->GetState() != cGameManager::eState::TITLE_SCREEN || !ui->CanPressButton()) return;
    // Clearing the flag along with the registration lets ForceLeagueScreen start a new poll later
    // and spares the destructor a needless removal.
    auto stopPolling = [this] {
        if (cTimeManager* time = Core::TimeManager.Get()) time->RemoveFromIntervals(this);
        m_RegisteredForIntervals = false;
    };
    if (ui->IsPageActive(cPage::ePage::LEAGUE_SCREEN)) stopPolling();
    using P = cPage::ePage;
    // The league page must not open over any of these pages. This return does not drop the
    // registration.
    for (P busy :
         {P::META_ARMORY_SCREEN, P::META_SHOP_SCREEN, P::ITEM_UNLOCK_SCREEN, P::LOOT_BOX_SCREEN, P::NARRATIVE_SCREEN,
          P::CARD_INFO_SCREEN, P::SETTINGS_SCREEN, P::DIORAMA_SCREEN, P::TRANSITION_SCREEN})
        if (ui->IsPageActive(busy)) return;
    // With the diorama the page is reached through the menu bar's own league button instead of
    // being shown directly.
    if (DioramaPresent()) {
        if (cMetaMenuScreen* bar = Core::MetaMenuScreen.Get())
            bar->ButtonPressed(cMetaMenuButton::eTitleButton::LEAGUE);
    } else {
        ui->ShowPage(cPage::ePage::LEAGUE_SCREEN, true);
    }
    stopPolling();
}
