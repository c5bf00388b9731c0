/*
 * Answers the game's balance questions: upgrade costs, damage and difficulty multipliers, and the
 * prices and scrap of the diorama. Each answer combines the tuning values held in cSettings with
 * the player's save or the active AB tests, which are looked up anew on each call, so results
 * follow changes in either. Both managers may be absent; the helpers then report no active test
 * and no save, and the methods fall back to neutral values. Starting up and buying an upgrade for
 * ads are the two places that write to the save.
 */
#include "game/core/settings/settings.h"

#include <climits>
#include <cmath>

#include "engine/base/random.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"

namespace {

bool IsActive(cABManager::eABs ab) {
    cABManager* manager = Core::ABManager.Get();
    return manager && manager->IsABActive(ab);
}

SaveData::cSaveData* Save() {
    SaveData::cSaveDataManager* manager = Core::SaveDataManager.Get();
    return manager ? &manager->SaveData() : nullptr;
}

// Whole cash and scrap amounts stop at the largest int.
int SaturatedInt(double value) {
    // The comparison is negated so that a NaN, which fails every comparison, also ends at INT_MAX.
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined.
    if (!(value < double(INT_MAX))) return INT_MAX;
    if (value < double(INT_MIN)) return INT_MIN;
    return int(value);
}

}  // namespace

// Counts from the end of the list, so a falling counter walks it from front to back. With {3, 2,
// 1.5}, counter 3 gives 3 and counter 1 gives 1.5; a counter of 5 is held to the length and also
// gives 3. A spent counter or an empty list gives the neutral 1.
float ModifierLookup(const std::vector<float>& modifier, int counter) {
    int length = int(modifier.size());
    if (counter <= 0 || length == 0) return 1;
    return modifier[size_t(length - std::min(counter, length))];
}

void cSettings::OnCreate() {
    Core::Settings = this;
    if (m_IncrementalDamageModifier.empty()) m_IncrementalDamageModifier = {1};
    if (m_MetaIncrementalDamageModifier.empty()) m_MetaIncrementalDamageModifier = {1};
}

void cSettings::OnStart() {
    SaveData::cSaveData* save = Save();
    // -1 marks a difficulty not yet set. Once a level is stored it stays, even if the AB test
    // later changes.
    if (!save || save->m_DifficultyLevel != -1) return;
    save->m_DifficultyLevel = IsActive(cABManager::eABs::HARDER_DIFFICULTY) ? m_HarderDifficulty_DefaultDifficultyLevel
                                                                            : m_DefaultDifficultyLevel;
}

int cSettings::GetLevelsPerChapter() const {
    // Either boss test adds one level to the chapter, and both together still add just one.
    bool boss = IsActive(cABManager::eABs::BOSS_LEVELS) || IsActive(cABManager::eABs::BOSS_LEVELS_REVIVE);
    return boss ? m_LevelsPerChapter + 1 : m_LevelsPerChapter;
}

float cSettings::GetLevelCompleteDelay() const {
    return IsActive(cABManager::eABs::AMMO_LIMIT) ? m_AmmoLimitLevelCompletedDelay : m_LevelCompletedDelay;
}

void cSettings::UpgradeForAds(Enums::eIncrementalUpgrade type) {
    SaveData::cSaveDataManager* manager = Core::SaveDataManager.Get();
    if (!manager) return;
    // The level is raised first and the game saved straight after, so the upgrade is on disk
    // without waiting for a delayed save.
    manager->SaveData().IncreaseIncrementalLevel(type);
    manager->SaveGame();
}

int cSettings::GetUpgradeCost(Enums::eIncrementalUpgrade type) const {
    using enum Enums::eIncrementalUpgrade;
    SaveData::cSaveData* save = Save();
    // The drone's level is not looked up and stays 0. Any factor to the power 0 is 1, so its cost
    // is simply the base cost.
    int level = save && type != DRONE_MINIGUN ? save->GetIncrementalLevel(type) : 0;
    // These values hold for a type that the switch does not list, which then costs 100 at every
    // level.
    int base = 100;
    float factor = 1;
    switch (type) {
        case OFFLINE_EARNINGS:
            base = m_IncrementalOfflineEarnings_BaseCost;
            factor = m_IncrementalOfflineEarnings_CostMultiplier;
            break;
        case DAMAGE:
            base = m_MetaIncrementalDamage_BaseCost;
            factor = m_MetaIncrementalDamage_CostMultiplier;
            break;
        case HELPER_EXPLOSIVE:
            base = m_IncrementalHelperExplosive_BaseCost;
            factor = m_IncrementalHelperExplosive_CostMultiplier;
            break;
        case HELPER_ANTI_AIR:
            base = m_IncrementalHelperAntiAir_BaseCost;
            factor = m_IncrementalHelperAntiAir_CostMultiplier;
            break;
        case HELPER_RIFLE:
            base = m_IncrementalHelperRifle_BaseCost;
            factor = m_IncrementalHelperRifle_CostMultiplier;
            break;
        case DRONE_MINIGUN:
            base = m_IncrementalHelperDrone_BaseCost;
            factor = m_IncrementalHelperDrone_CostMultiplier;
            break;
    }
    // The cost grows by the factor with each level: base 10, factor 1.5 and level 2 make 22.5,
    // which rounds to the even 22.
    float cost = std::pow(factor, float(level)) * float(base);
    return SaturatedInt(std::nearbyint(double(cost)));  // half to even
}

float cSettings::GetUpgradeDamageMultiplier() const {
    SaveData::cSaveData* save = Save();
    return ModifierLookup(m_MetaIncrementalDamageModifier, save ? save->m_IncrementalDamageActiveLeft : 0);
}

// Only the anti-air and rifle helpers have modifier lists here; other upgrades, and a game without
// a save, get 1.
float cSettings::GetHelperUpgradeDamageMultiplier(Enums::eIncrementalUpgrade upgrade) const {
    SaveData::cSaveData* save = Save();
    if (!save) return 1;
    if (upgrade == Enums::eIncrementalUpgrade::HELPER_ANTI_AIR)
        return ModifierLookup(m_IncrementalAntiAirModifier, save->m_IncrementalHelperAntiAirActiveLeft);
    if (upgrade == Enums::eIncrementalUpgrade::HELPER_RIFLE)
        return ModifierLookup(m_IncrementalRifleModifier, save->m_IncrementalHelperRifleActiveLeft);
    return 1;
}

float cSettings::GetDifficultyMultiplier() const {
    SaveData::cSaveData* save = Save();
    // Without a save the curve is read at level 0, so the result still comes from the curve and is
    // not a fixed 1.
    float level = save ? float(save->GetDifficultyLevel()) : 0;
    const engine::Curve& curve =
        IsActive(cABManager::eABs::HARDER_DIFFICULTY) ? m_HarderDifficulty_DifficultyCurve : m_DifficultyCurve;
    return curve.Evaluate(level);
}

// The long variant wins if both tests are active, and the standard one serves when neither is. The
// reference points into these settings, so it must not outlive them.
const cSettings::cDioramaVariant& cSettings::GetDioramaData() const {
    if (IsActive(cABManager::eABs::DIORAMA_LONG)) return m_DioramaLong;
    if (IsActive(cABManager::eABs::DIORAMA_FAST)) return m_DioramaFast;
    return m_DioramaStandard;
}

bool cSettings::IsDioramaUnlocked() const {
    cABManager* ab = Core::ABManager.Get();
    SaveData::cSaveData* save = Save();
    return ab && save && ab->IsDioramaPresent() && save->m_Level >= GetDioramaData().m_DioramaUnlockLevel;
}

int cSettings::GetDioramaBuildCost(int dioramaLevel) const {
    const cDioramaVariant& variant = GetDioramaData();
    // The first diorama has a price of its own, outside the growth and the rounding below.
    if (dioramaLevel == 0) return variant.m_FirstDioramaCost;
    int64_t cost = variant.m_DioramaBaseCost;
    // Each level adds a share of the cost so far, cut to a whole number. Base 1000 with an
    // increase of 0.5 goes to 1500 and then 2250 at level 2, which the rounding below lifts to
    // 2300. The loop ends early once the largest int is reached.
    for (int i = 0; i < dioramaLevel && cost < INT_MAX; ++i)
        cost = std::min<int64_t>(INT_MAX, cost + int64_t(variant.m_DioramaCostIncrease * float(cost)));
    if (cost % 100 != 0) cost += 100 - cost % 100;
    // Rounding up can pass the limit again, from 2147483647 to 2147483700, so the cost is capped
    // once more before the cast.
    return int(std::min<int64_t>(cost, INT_MAX));
}

int cSettings::GetScrapPerMission(int dioramaLevel, bool missionComplete) const {
    const cDioramaVariant& variant = GetDioramaData();
    // A failed mission draws from its own range and gets no diorama boost.
    if (!missionComplete) return engine::random::Range(variant.m_LevelFailScrap.x, variant.m_LevelFailScrap.y + 1);
    int drawn = engine::random::Range(variant.m_ScrapPerLevelBase.x, variant.m_ScrapPerLevelBase.y + 1);
    // The boost is based on the upper end of the range and not on the amount drawn, so it is the
    // same for each draw. With an upper end of 20, a boost of 0.5 and level 2 it adds 20, and a
    // draw of 15 pays 35.
    float boost = variant.m_ScrapBoostPerDiorama * float(dioramaLevel * variant.m_ScrapPerLevelBase.y);
    return SaturatedInt(std::trunc(double(boost + float(drawn))));
}

int cSettings::ApplyScrapMultiplier(int scrap) const {
    SaveData::cSaveData* save = Save();
    int level = save ? save->m_DioramaLevel : 0;
    // Here the boost grows with the scrap passed in: 10 scrap at level 3 with a boost of 0.5
    // become 25. The product is taken in 64 bits because scrap times level can exceed an int.
    float boosted = float(scrap) + GetDioramaData().m_ScrapBoostPerDiorama * float(int64_t(scrap) * level);
    return SaturatedInt(std::trunc(double(boosted)));
}

int cSettings::GetLightNarrativeStartChapter() const {
    // The progression test is asked first, so its chapter applies even when a diorama is present.
    if (IsActive(cABManager::eABs::ALTERNATIVE_PROGRESSION)) return m_AlternateProgression_LightNarrativeStartChapter;
    cABManager* ab = Core::ABManager.Get();
    if (ab && ab->IsDioramaPresent()) return m_Diorama_LightNarrativeStartChapter;
    return m_LightNarrativeStartChapter;
}
