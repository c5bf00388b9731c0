// The authored records of the between-level economy: an upgradeable item,
// a crate with its possible contents, and one cohort's whole data set. The
// data sets are data assets (content/data/meta/*.json); cMeta picks one of
// them at start-up and every meta query reads that one.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "game/common/card_type.h"
#include "game/common/crate_type.h"
#include "game/common/currency.h"
#include "game/common/upgrade_type.h"
#include "game/core/ab/ab_manager.h"

// One item of the armory, addressed by its kind and its slot id.
struct cMetaUpgrade {
    std::string m_Name;  // also the item's text key
    Enums::eUpgradeType m_Type = Enums::eUpgradeType::NOT_SET;
    int m_ItemId = 0;
    int m_UnlockAtLevel = 0;
    int m_UnlockAtLevel_BossLevelsAB = 0;
    int m_UnlockAtDiorama = 0;
    int m_BasePrice = 0;
    float m_PriceIncrease = 0;
    std::vector<int> m_PricePerLevel;  // built at start-up: entry L is the price of L -> L + 1
    std::vector<int> m_CardsToNextLevel{3, 5};
    std::string m_Icon;     // sprite
    std::string m_MapIcon;  // sprite

    static void Describe(engine::Fields<cMetaUpgrade>& fields);

    // The unlock level for the player's cohort; negative means from the start.
    int GetUnlockAtLevel() const;
    // Cash for currentLevel -> currentLevel + 1, or UPGRADE_MAXED_OUT (-1).
    int GetUpgradePrice(int currentLevel) const;
    int GetUpgradeCardsRequired(int currentLevel) const;
};

// One possible content of a crate.
struct cMetaCardDefinition {
    Enums::eCard m_Type = Enums::eCard::CASH;
    engine::IVec2 m_Amount{0, 0};  // cards or currency, both ends included
    float m_Chance = 1;

    static void Describe(engine::Fields<cMetaCardDefinition>& fields);
};

struct cMetaCrate {
    using cCardDefinition = cMetaCardDefinition;

    Enums::eCrate m_Type = Enums::eCrate::NOT_SET;
    int m_PriceAmount = 0;
    Enums::eCurrency m_PriceCurrency = Enums::eCurrency::NONE;
    std::string m_Icon;  // sprite
    std::vector<cMetaCardDefinition> m_Cards;

    static void Describe(engine::Fields<cMetaCrate>& fields);
};

// One cohort's data set.
class cMetaABMeta : public engine::DataAsset {
    ENGINE_DATA_ASSET(cMetaABMeta)
public:
    static void Describe(engine::Fields<cMetaABMeta>& fields);

    std::string m_Name;
    cABManager::eABs m_ABCohort = cABManager::eABs::EXPENSIVE_META;
    engine::IVec2 m_LevelFinishCoinsABMeta{450, 550};
    float m_CoinsIncreasePerChapter = 0.015f;
    float m_SplitPathsCoinRewardChance = 0.5f;
    engine::IVec2 m_SplitPathsCoinReward{225, 275};
    engine::IVec2 m_SplitPathsGoldReward{1, 2};
    int m_ShopUnlockLevel = 0;
    int m_ShopUnlockLevel_BossLevelsAB = 0;
    int m_ArmoryUnlocked = 4;
    int m_ArmoryUnlocked_BossLevelsAB = 0;
    int m_LevelCompleteV2Crate = 16;
    int m_LevelCompleteV2Crate_BossLevelsAB = 0;
    int m_CrateProgressOnboardingMaxLevel = 6;
    engine::IVec2 m_CrateProgressPerLevelOnboarding{100, 100};
    engine::IVec2 m_CrateProgressPerLevel{100, 100};
    float m_MinWeighting = 0;
    bool m_ForceCardsNeeded = false;
    float m_LootboxDoubleDollarRVChance = 0.5f;
    float m_LootboxDoubleScrapRVChance = 0.5f;
    std::vector<cMetaCrate> m_Crates;
    std::vector<cMetaUpgrade> m_Weapons;
    std::vector<cMetaUpgrade> m_SecondaryWeapons;
    std::vector<cMetaUpgrade> m_CrewMembers;
    std::vector<cMetaUpgrade> m_Drones;
};
