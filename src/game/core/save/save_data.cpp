/*
 * Keeps the player's record and the rules that change it: the difficulty curve, league promotion,
 * incremental upgrades, the rotation of special waves and the history of weekly events. Describe
 * ties the members to their stored keys, and the JSON methods go through it. The rules read their
 * tuning from Core's settings and A/B managers at each call and cope with either being absent. The
 * mutators here change memory only; none of them calls Save, so writing the file is left to the
 * caller.
 */
#include "game/core/save/save_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"

namespace SaveData {

// A member is stored only if it has a line here, so a new one needs both its declaration and an
// Add. The strings are the keys in the file: renaming one cuts the link to values saved under the
// old name.
void cSaveData::Describe(engine::Fields<cSaveData>& fields) {
    using S = cSaveData;
    fields.Add("m_TimeStamp", &S::m_TimeStamp);
    fields.Add("m_CurrencyCoins", &S::m_CurrencyCoins);
    fields.Add("m_CurrencyGold", &S::m_CurrencyGold);
    fields.Add("m_CurrencyScrap", &S::m_CurrencyScrap);
    fields.Add("m_DifficultyLevel", &S::m_DifficultyLevel);
    fields.Add("m_DifficultyReplaceLeft", &S::m_DifficultyReplaceLeft);
    fields.Add("m_IncrementalOfflineEarnings_Level", &S::m_IncrementalOfflineEarnings_Level);
    fields.Add("m_OfflineEarningsHours", &S::m_OfflineEarningsHours);
    fields.Add("m_Level", &S::m_Level);
    fields.Add("m_IncrementalDamage_Level", &S::m_IncrementalDamage_Level);
    fields.Add("m_IncrementalDamageActiveLeft", &S::m_IncrementalDamageActiveLeft);
    fields.Add("m_PurchasedIncrementalDamageAfterArmoryUnlock", &S::m_PurchasedIncrementalDamageAfterArmoryUnlock);
    fields.Add("m_IncrementalHelperExplosive_Level", &S::m_IncrementalHelperExplosive_Level);
    fields.Add("m_IncrementalHelperAntiAir_Level", &S::m_IncrementalHelperAntiAir_Level);
    fields.Add("m_IncrementalHelperAntiAirActiveLeft", &S::m_IncrementalHelperAntiAirActiveLeft);
    fields.Add("m_IncrementalHelperRifle_Level", &S::m_IncrementalHelperRifle_Level);
    fields.Add("m_IncrementalHelperRifleActiveLeft", &S::m_IncrementalHelperRifleActiveLeft);
    fields.Add("m_SpecialWaveChance", &S::m_SpecialWaveChance);
    fields.Add("m_LastSpecialWaveType", &S::m_LastSpecialWaveType);
    fields.Add("m_StageVariationChance", &S::m_StageVariationChance);
    fields.Add("m_SplitPathsChance", &S::m_SplitPathsChance);
    fields.Add("m_WeaponEquipped", &S::m_WeaponEquipped);
    fields.Add("m_SecondaryWeaponEquipped", &S::m_SecondaryWeaponEquipped);
    // The key repeats the member's spelling; any other spelling would not match files written with
    // this one.
    fields.Add("m_CrewMemeberEquipped", &S::m_CrewMemeberEquipped);
    fields.Add("m_DroneUpgradeEquipped", &S::m_DroneUpgradeEquipped);
    fields.Add("m_WeaponUpgradeLevel01", &S::m_WeaponUpgradeLevel01);
    fields.Add("m_WeaponUpgradeLevel02", &S::m_WeaponUpgradeLevel02);
    fields.Add("m_ExclusiveWeaponUpgradeLevel", &S::m_ExclusiveWeaponUpgradeLevel);
    fields.Add("m_WeaponUpgradeLevel04", &S::m_WeaponUpgradeLevel04);
    fields.Add("m_WeaponUpgradeLevel05", &S::m_WeaponUpgradeLevel05);
    fields.Add("m_WeaponUpgradeLevel06", &S::m_WeaponUpgradeLevel06);
    fields.Add("m_WeaponUpgradeCards01", &S::m_WeaponUpgradeCards01);
    fields.Add("m_WeaponUpgradeCards02", &S::m_WeaponUpgradeCards02);
    fields.Add("m_ExclusiveWeaponUpgradeCards", &S::m_ExclusiveWeaponUpgradeCards);
    fields.Add("m_WeaponUpgradeCards04", &S::m_WeaponUpgradeCards04);
    fields.Add("m_WeaponUpgradeCards05", &S::m_WeaponUpgradeCards05);
    fields.Add("m_WeaponUpgradeCards06", &S::m_WeaponUpgradeCards06);
    fields.Add("m_WeaponUpgradeBoostLevels01", &S::m_WeaponUpgradeBoostLevels01);
    fields.Add("m_WeaponUpgradeBoostLevels02", &S::m_WeaponUpgradeBoostLevels02);
    fields.Add("m_ExclusiveWeaponUpgradeBoostLevels", &S::m_ExclusiveWeaponUpgradeBoostLevels);
    fields.Add("m_WeaponUpgradeBoostLevels04", &S::m_WeaponUpgradeBoostLevels04);
    fields.Add("m_WeaponUpgradeBoostLevels05", &S::m_WeaponUpgradeBoostLevels05);
    fields.Add("m_WeaponUpgradeBoostLevels06", &S::m_WeaponUpgradeBoostLevels06);
    fields.Add("m_SecondaryWeaponUpgradeLevel01", &S::m_SecondaryWeaponUpgradeLevel01);
    fields.Add("m_SecondaryWeaponUpgradeLevel02", &S::m_SecondaryWeaponUpgradeLevel02);
    fields.Add("m_SecondaryWeaponUpgradeLevel03", &S::m_SecondaryWeaponUpgradeLevel03);
    fields.Add("m_SecondaryWeaponUpgradeCards01", &S::m_SecondaryWeaponUpgradeCards01);
    fields.Add("m_SecondaryWeaponUpgradeCards02", &S::m_SecondaryWeaponUpgradeCards02);
    fields.Add("m_SecondaryWeaponUpgradeCards03", &S::m_SecondaryWeaponUpgradeCards03);
    fields.Add("m_SecondaryWeaponUpgradeBoostLevels01", &S::m_SecondaryWeaponUpgradeBoostLevels01);
    fields.Add("m_SecondaryWeaponUpgradeBoostLevels02", &S::m_SecondaryWeaponUpgradeBoostLevels02);
    fields.Add("m_SecondaryWeaponUpgradeBoostLevels03", &S::m_SecondaryWeaponUpgradeBoostLevels03);
    fields.Add("m_CrewMemberUpgradeLevel01", &S::m_CrewMemberUpgradeLevel01);
    fields.Add("m_CrewMemberUpgradeLevel02", &S::m_CrewMemberUpgradeLevel02);
    fields.Add("m_CrewMemberUpgradeLevel03", &S::m_CrewMemberUpgradeLevel03);
    fields.Add("m_CrewMemberUpgradeCards01", &S::m_CrewMemberUpgradeCards01);
    fields.Add("m_CrewMemberUpgradeCards02", &S::m_CrewMemberUpgradeCards02);
    fields.Add("m_CrewMemberUpgradeCards03", &S::m_CrewMemberUpgradeCards03);
    fields.Add("m_CrewMemberUpgradeBoostLevels01", &S::m_CrewMemberUpgradeBoostLevels01);
    fields.Add("m_CrewMemberUpgradeBoostLevels02", &S::m_CrewMemberUpgradeBoostLevels02);
    fields.Add("m_CrewMemberUpgradeBoostLevels03", &S::m_CrewMemberUpgradeBoostLevels03);
    fields.Add("m_DroneUpgradeLevel01", &S::m_DroneUpgradeLevel01);
    fields.Add("m_DroneUpgradeCards01", &S::m_DroneUpgradeCards01);
    fields.Add("m_DroneUpgradeBoostLevels01", &S::m_DroneUpgradeBoostLevels01);
    fields.Add("m_LevelCompleteCrateProgress", &S::m_LevelCompleteCrateProgress);
    fields.Add("m_ExperienceLevel", &S::m_ExperienceLevel);
    fields.Add("m_ExperienceEarned", &S::m_ExperienceEarned);
    fields.Add("m_ExperienceRewardsClaimed", &S::m_ExperienceRewardsClaimed);
    fields.Add("m_DelayedExperience", &S::m_DelayedExperience);
    fields.Add("m_LeagueIndex", &S::m_LeagueIndex);
    fields.Add("m_LeagueLevel", &S::m_LeagueLevel);
    fields.Add("m_LeagueExpEarned", &S::m_LeagueExpEarned);
    fields.Add("m_LeagueLevelRewardsClaimed", &S::m_LeagueLevelRewardsClaimed);
    fields.Add("m_LeagueDelayedExperience", &S::m_LeagueDelayedExperience);
    fields.Add("m_LeagueKillsBase", &S::m_LeagueKillsBase);
    fields.Add("m_LeagueHeadshotsBase", &S::m_LeagueHeadshotsBase);
    fields.Add("m_OverallKills", &S::m_OverallKills);
    fields.Add("m_OverallHeadshots", &S::m_OverallHeadshots);
    fields.Add("m_LightNarrativeZone", &S::m_LightNarrativeZone);
    fields.Add("m_LightNarrativeNight", &S::m_LightNarrativeNight);
    fields.Add("m_LightNarrativeChapter", &S::m_LightNarrativeChapter);
    fields.Add("m_DioramaLevel", &S::m_DioramaLevel);
    fields.Add("m_DioramaCurrencyProgress", &S::m_DioramaCurrencyProgress);
    fields.Add("m_UseValidatedABs", &S::m_UseValidatedABs);
    // Nested records: their own Describe methods decide what is stored inside these two keys.
    fields.Add("headshotEventSaveData", &S::headshotEventSaveData);
    fields.Add("headshotEventHistory", &S::headshotEventHistory);
}

void cSaveData::ToJson(engine::Json& json) const { engine::WriteStruct(*this, json); }

bool cSaveData::FromJson(const engine::Json& json, const std::string& origin) {
    return ReadOverFresh(*this, json, origin);
}

namespace {

// Without an A/B manager the normal difficulty applies.
bool HarderDifficulty() {
    cABManager* ab = Core::ABManager.Get();
    return ab && ab->IsABActive(cABManager::eABs::HARDER_DIFFICULTY);
}

// The player took the hard side of a split and is fighting on it.
bool OnHardPath() {
    const cGameManager* game = Core::GameManager.Get();
    const cABManager* ab = Core::ABManager.Get();
    const cLevel* level = Core::Level.Get();
    // A missing manager or level means no hard path, and so does any state other than GAMEPLAY,
    // which keeps the raise out of what is shown or computed between fights.
    if (!game || !ab || !level || game->GetState() != cGameManager::eState::GAMEPLAY) return false;
    if (!ab->IsABActive(cABManager::eABs::SPLIT_PATHS)) return false;
    const cStage* stage = level->m_CurrentStage.Get();
    // Between stages there may be no current one, which also counts as not hard.
    return stage && stage->HardStage();
}

// The difficulty settings of the active set (normal or harder).
struct sDifficultyRules {
    // Fallbacks for when there are no settings. With them the level rises by 1 and is capped at
    // 10, short of the start of 11, so the rest phase in IncreaseDifficultyLevel does not begin.
    int start = 11, step = 1, decrease = 3, restLevel = 5, maxLevel = 10;
};

sDifficultyRules DifficultyRules() {
    sDifficultyRules rules;
    cSettings* settings = Core::Settings.Get();
    if (!settings) return rules;
    bool harder = HarderDifficulty();
    rules.start = harder ? settings->m_HarderDifficulty_DifficultyReplaceStart : settings->m_DifficultyReplaceStart;
    rules.step = harder ? settings->m_HarderDifficulty_DifficultyIncrease : settings->m_DifficultyIncrease;
    rules.decrease = harder ? settings->m_HarderDifficulty_DifficultyDecrease : settings->m_DifficultyDecrease;
    rules.restLevel = harder ? settings->m_HarderDifficulty_DifficultyRestLevel : settings->m_DifficultyRestLevel;
    // The cap is the one value shared by both sets.
    rules.maxLevel = settings->m_DifficultyMaxLevel;
    return rules;
}

}  // namespace

// Below the start level each call adds a step. From there on a step takes three calls: the first
// sets the counter to 2, the second lowers it to 1, the third brings it to 0 and raises the level.
// With start 5 and step 1, level 4 goes to 5, stays at 5 for two calls and becomes 6 on the third.
// While the counter is above 0, GetDifficultyLevel reports the rest level instead.
void cSaveData::IncreaseDifficultyLevel() {
    sDifficultyRules rules = DifficultyRules();
    if (m_DifficultyLevel < rules.start) {
        m_DifficultyLevel += rules.step;
    } else if (m_DifficultyReplaceLeft == 0) {
        m_DifficultyReplaceLeft = 2;
    } else if (--m_DifficultyReplaceLeft <= 0) {
        // Also brings a negative counter back to 0, so that the next call can start a new rest
        // phase.
        m_DifficultyReplaceLeft = 0;
        m_DifficultyLevel += rules.step;
    }
    // Applied after every branch, so a step larger than 1 cannot overshoot the cap either.
    if (m_DifficultyLevel > rules.maxLevel) m_DifficultyLevel = rules.maxLevel;
}

// With a decrease of 3, level 5 becomes 2 and level 2 becomes 0. The rest counter is left as it
// is, but it has no effect on the reported level while the stored level is below the start.
void cSaveData::DecreaseDifficultyLevel() {
    m_DifficultyLevel = std::max(0, m_DifficultyLevel - DifficultyRules().decrease);
}

// The level to play at, worked out from the stored one without changing it. The rest phase is
// tested first, so it wins over the hard path: a player resting on a hard stage still gets the
// rest level.
int cSaveData::GetDifficultyLevel() const {
    sDifficultyRules rules = DifficultyRules();
    if (m_DifficultyLevel >= rules.start && m_DifficultyReplaceLeft > 0) return rules.restLevel;
    if (OnHardPath()) {
        const cSettings* settings = Core::Settings.Get();
        const int raised = m_DifficultyLevel + (settings ? settings->m_SplitPathHardDifficultyIncrease : 0);
        // Keeps the raised level within the cap: stored 9 plus 3 with a cap of 10 gives 10.
        return std::clamp(raised, 0, rules.maxLevel);
    }
    return m_DifficultyLevel;
}

// Moves up one league and spends the experience carried over on its levels. With 250 earned and
// requirements of 100, 120 and 200 for the first levels, 100 and 120 are paid, the league level
// becomes 2 and 30 stay towards the next.
void cSaveData::PromoteToNextLeague(const std::function<int(int, int)>& requiredExperience) {
    // Raised before the loop, because the requirements asked for must be those of the new league.
    ++m_LeagueIndex;
    m_LeagueLevel = 0;
    for (int level = 0; level < 5; ++level) {
        int required = requiredExperience(m_LeagueIndex, level);
        if (m_LeagueExpEarned < required) continue;
        m_LeagueExpEarned -= required;
        ++m_LeagueLevel;
    }
    // Experience still waiting to be credited is dropped, not carried into the new league.
    m_LeagueDelayedExperience = 0;
    // The list keeps its length and only its marks are cleared, so the new league's rewards can be
    // claimed afresh. The reference matters: a copy would leave the list unchanged.
    for (sBool& claimed : m_LeagueLevelRewardsClaimed) claimed = false;
}

int cSaveData::GetIncrementalLevel(Enums::eIncrementalUpgrade upgrade) const {
    using enum Enums::eIncrementalUpgrade;
    switch (upgrade) {
        case OFFLINE_EARNINGS:
            return m_IncrementalOfflineEarnings_Level;
        case DAMAGE:
            return m_IncrementalDamage_Level;
        case HELPER_EXPLOSIVE:
            return m_IncrementalHelperExplosive_Level;
        case HELPER_ANTI_AIR:
            return m_IncrementalHelperAntiAir_Level;
        case HELPER_RIFLE:
            return m_IncrementalHelperRifle_Level;
        default:
            break;
    }
    // Reached only by a value without a case above; it is logged and counts as level 0. A new
    // upgrade type needs a case here and in IncreaseIncrementalLevel.
    engine::log::Error("SaveData -> missing incremental type: {}", engine::EnumName(upgrade));
    return 0;
}

// Raises the level by one. Damage, anti-air and rifle also get their active-left counter set anew,
// not added to, so buying again before it runs out does not stack. The other two have no such
// counter.
void cSaveData::IncreaseIncrementalLevel(Enums::eIncrementalUpgrade upgrade) {
    using enum Enums::eIncrementalUpgrade;
    cSettings* settings = Core::Settings.Get();
    // Takes a pointer to member so that the settings are touched only after the null check. A
    // modifier list of 4 entries gives 3; without settings the counter is 0. The size is cast
    // before the subtraction to keep the arithmetic signed.
    auto activeLeft = [&](const std::vector<float> cSettings::*modifier) {
        return settings ? int((settings->*modifier).size()) - 1 : 0;
    };
    switch (upgrade) {
        case OFFLINE_EARNINGS:
            ++m_IncrementalOfflineEarnings_Level;
            return;
        case DAMAGE:
            ++m_IncrementalDamage_Level;
            m_IncrementalDamageActiveLeft = activeLeft(&cSettings::m_MetaIncrementalDamageModifier);
            return;
        case HELPER_EXPLOSIVE:
            ++m_IncrementalHelperExplosive_Level;
            return;
        case HELPER_ANTI_AIR:
            ++m_IncrementalHelperAntiAir_Level;
            m_IncrementalHelperAntiAirActiveLeft = activeLeft(&cSettings::m_IncrementalAntiAirModifier);
            return;
        case HELPER_RIFLE:
            ++m_IncrementalHelperRifle_Level;
            m_IncrementalHelperRifleActiveLeft = activeLeft(&cSettings::m_IncrementalRifleModifier);
            return;
        default:
            break;
    }
    engine::log::Error("SaveData -> missing incremental type: {}", engine::EnumName(upgrade));
}

// Walks the configured order in a circle: with A, B, C the first answer is A, after A comes B, and
// after C comes A again. Nothing is stored here, so the answer stays the same until
// m_LastSpecialWaveType changes.
Enums::eSpecialWaveType cSaveData::GetNextSpecialType() const {
    using Enums::eSpecialWaveType;
    cSettings* settings = Core::Settings.Get();
    if (!settings || settings->m_SpecialWaveOrder.empty()) {
        engine::log::Error("The special wave order is empty: no special wave");
        return eSpecialWaveType::NONE;
    }
    const auto& order = settings->m_SpecialWaveOrder;
    // -1 is the value of a fresh record. Handling the last entry here lets the loop below stop one
    // short of the end, so order[i + 1] stays in range.
    if (m_LastSpecialWaveType == -1 || m_LastSpecialWaveType == int(order.back())) return order.front();
    for (size_t i = 0; i + 1 < order.size(); ++i)
        if (int(order[i]) == m_LastSpecialWaveType) return order[i + 1];
    // The last type is not in the order, for instance after the settings changed.
    return eSpecialWaveType::NONE;
}

// Appends one finished event, with the end time as its identity. A repeated call for the same
// event is logged and ignored, so the first medals and place stand.
void cSaveData::AddHeadshotEventCompleteData(int64_t endTime, int medals, int place) {
    for (const HeadshotEventHistoryData& record : headshotEventHistory) {
        if (record.endTime != endTime) continue;
        engine::log::Warning("[Headshot] Event complete data with endTime = {} already added", endTime);
        return;
    }
    engine::log::Info("[Headshot] Event add complete data place = {}, medals = {}, endTime = {}", place, medals,
                      endTime);
    // The braces follow the order of the struct's members: end time, medals, place.
    headshotEventHistory.push_back({endTime, medals, place});
}

}  // namespace SaveData
