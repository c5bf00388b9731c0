/*
 * Names the authored fields of the item, card, crate and cohort records for the content system,
 * and answers what one item costs, how many cards it needs and when it unlocks. Prices come from a
 * table that has to be built before the first price query, while card counts come straight from
 * the authored list. The unlock level depends on the player's cohort, so it is worked out on each
 * call from the AB manager and, for the drone, from remote tuning.
 */
#include "game/meta/meta_data.h"

#include "engine/content/templates.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/meta/meta.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_DATA_ASSET(cMetaABMeta)

void cMetaUpgrade::Describe(engine::Fields<cMetaUpgrade>& fields) {
    using U = cMetaUpgrade;
    fields.Add("m_Name", &U::m_Name);
    fields.Add("m_Type", &U::m_Type);
    fields.Add("m_ItemId", &U::m_ItemId);
    fields.Add("m_UnlockAtLevel", &U::m_UnlockAtLevel);
    fields.Add("m_UnlockAtLevel_BossLevelsAB", &U::m_UnlockAtLevel_BossLevelsAB);
    fields.Add("m_UnlockAtDiorama", &U::m_UnlockAtDiorama);
    // These two are authored, but m_PricePerLevel is left out of the list on purpose: it is filled
    // in at start-up, not read from the data.
    fields.Add("m_BasePrice", &U::m_BasePrice);
    fields.Add("m_PriceIncrease", &U::m_PriceIncrease);
    fields.Add("m_CardsToNextLevel", &U::m_CardsToNextLevel);
    fields.Add("m_Icon", &U::m_Icon);
    fields.Add("m_MapIcon", &U::m_MapIcon);
}

void cMetaCardDefinition::Describe(engine::Fields<cMetaCardDefinition>& fields) {
    fields.Add("m_Type", &cMetaCardDefinition::m_Type);
    fields.Add("m_Amount", &cMetaCardDefinition::m_Amount);
    fields.Add("m_Chance", &cMetaCardDefinition::m_Chance);
}

void cMetaCrate::Describe(engine::Fields<cMetaCrate>& fields) {
    fields.Add("m_Type", &cMetaCrate::m_Type);
    fields.Add("m_PriceAmount", &cMetaCrate::m_PriceAmount);
    fields.Add("m_PriceCurrency", &cMetaCrate::m_PriceCurrency);
    fields.Add("m_Icon", &cMetaCrate::m_Icon);
    fields.Add("m_Cards", &cMetaCrate::m_Cards);
}

void cMetaABMeta::Describe(engine::Fields<cMetaABMeta>& fields) {
    using M = cMetaABMeta;
    fields.Add("m_Name", &M::m_Name);
    fields.Add("m_ABCohort", &M::m_ABCohort);
    fields.Add("m_LevelFinishCoinsABMeta", &M::m_LevelFinishCoinsABMeta);
    fields.Add("m_CoinsIncreasePerChapter", &M::m_CoinsIncreasePerChapter);
    fields.Add("m_SplitPathsCoinRewardChance", &M::m_SplitPathsCoinRewardChance);
    fields.Add("m_SplitPathsCoinReward", &M::m_SplitPathsCoinReward);
    fields.Add("m_SplitPathsGoldReward", &M::m_SplitPathsGoldReward);
    fields.Add("m_ShopUnlockLevel", &M::m_ShopUnlockLevel);
    fields.Add("m_ShopUnlockLevel_BossLevelsAB", &M::m_ShopUnlockLevel_BossLevelsAB);
    fields.Add("m_ArmoryUnlocked", &M::m_ArmoryUnlocked);
    fields.Add("m_ArmoryUnlocked_BossLevelsAB", &M::m_ArmoryUnlocked_BossLevelsAB);
    fields.Add("m_LevelCompleteV2Crate", &M::m_LevelCompleteV2Crate);
    fields.Add("m_LevelCompleteV2Crate_BossLevelsAB", &M::m_LevelCompleteV2Crate_BossLevelsAB);
    fields.Add("m_CrateProgressOnboardingMaxLevel", &M::m_CrateProgressOnboardingMaxLevel);
    fields.Add("m_CrateProgressPerLevelOnboarding", &M::m_CrateProgressPerLevelOnboarding);
    fields.Add("m_CrateProgressPerLevel", &M::m_CrateProgressPerLevel);
    fields.Add("m_MinWeighting", &M::m_MinWeighting);
    fields.Add("m_ForceCardsNeeded", &M::m_ForceCardsNeeded);
    fields.Add("m_LootboxDoubleDollarRVChance", &M::m_LootboxDoubleDollarRVChance);
    fields.Add("m_LootboxDoubleScrapRVChance", &M::m_LootboxDoubleScrapRVChance);
    fields.Add("m_Crates", &M::m_Crates);
    fields.Add("m_Weapons", &M::m_Weapons);
    fields.Add("m_SecondaryWeapons", &M::m_SecondaryWeapons);
    fields.Add("m_CrewMembers", &M::m_CrewMembers);
    fields.Add("m_Drones", &M::m_Drones);
}

// Entry L pays for the step from L to L + 1. With three entries, levels 0 to 2 have a price and
// level 3 gives -1. A negative level or a table not yet built gives -1 as well, so callers must
// test for it before charging.
int cMetaUpgrade::GetUpgradePrice(int currentLevel) const {
    if (currentLevel < 0 || currentLevel >= static_cast<int>(m_PricePerLevel.size())) return cMeta::UPGRADE_MAXED_OUT;
    return m_PricePerLevel[size_t(currentLevel)];
}

// Past the end the last entry repeats instead of signalling a maximum: with {3, 5}, level 0 needs
// 3 cards, level 1 needs 5 and level 7 still 5. Whether an item is maxed out has to be learnt from
// GetUpgradePrice.
int cMetaUpgrade::GetUpgradeCardsRequired(int currentLevel) const {
    // Must come first, since back() on an empty vector is undefined.
    if (m_CardsToNextLevel.empty()) return 0;
    if (currentLevel < 0) currentLevel = 0;
    if (currentLevel >= static_cast<int>(m_CardsToNextLevel.size())) return m_CardsToNextLevel.back();
    return m_CardsToNextLevel[size_t(currentLevel)];
}

int cMetaUpgrade::GetUnlockAtLevel() const {
    cABManager* ab = Core::ABManager.Get();
    // Tested before the drone and boss-level cases, so in a diorama cohort even the drone uses its
    // own m_UnlockAtDiorama. That number counts built dioramas, as GetUnlockProgress does there,
    // not missions.
    if (ab && ab->IsDioramaPresent()) return m_UnlockAtDiorama;
    // Without an AB manager this is false and the plain unlock level applies.
    const bool bossLevels = ab && ab->IsABActive(cABManager::eABs::BOSS_LEVELS_REVIVE);
    if (m_Type == Enums::eUpgradeType::DRONE) {
        // The drone's unlock is remote tuning; its own fields are not read.
        const auto drone = quenlo::Quenlo::GetItemOrDefault<RemoteData::DroneRemoteConfig>();
        return bossLevels ? drone.unlockFromLevelBoss : drone.unlockFromLevel;
    }
    return bossLevels ? m_UnlockAtLevel_BossLevelsAB : m_UnlockAtLevel;
}
