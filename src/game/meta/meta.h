// The rules of the between-level economy. One component in the main scene
// holds every cohort's data set, the maximum item levels and the experience
// and league settings; at start-up it picks the player's data set and builds
// the price tables, and from then on answers every meta question: prices,
// cards, unlocks, the armory badges, what a level pays and how crates roll.
// Everyone reaches it through Core::Meta.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/common/currency.h"
#include "game/events/leagues/league_system.h"
#include "game/meta/experience/experience_system.h"
#include "game/meta/meta_data.h"

class cMeta : public engine::Component {
    ENGINE_COMPONENT(cMeta)
public:
    using cUpgrade = cMetaUpgrade;
    using cCrate = cMetaCrate;
    using cABMeta = cMetaABMeta;

    static constexpr const char* PREFS_KEY_ARMORY_NEW_CTA = "_prefsArmoryNewCTA";
    static constexpr const char* PREFS_KEY_ARMORY_UPRGADE_CTA = "_prefsArmoryUpgradeCTA";
    static constexpr int UPGRADE_MAXED_OUT = -1;
    static constexpr int kNeverUnlocks = INT_MAX;

    static void Describe(engine::Fields<cMeta>& fields);

    // Cohort data and lookups.
    void InitialiseData();
    cABMeta* TryGetDataUsed() const { return m_DataUsed.get(); }
    std::vector<cUpgrade>* GetUpgradesList(Enums::eUpgradeType type) const;
    cUpgrade* TryGetUpgradeData(Enums::eUpgradeType type, int itemId) const;
    int GetUpgradeMaxLevel(Enums::eUpgradeType type) const;
    int GetUpgradesCount(Enums::eUpgradeType type) const;
    const cCrate* GetCrate(Enums::eCrate type) const;
    static void PrepareUpgradePrice(std::vector<cUpgrade>& upgradesList, int maxLevel);

    // Unlocks, upgrade checks and the armory badges.
    bool IsUnlocked(Enums::eUpgradeType type, int upgradeId, bool& readyToUse) const;
    int GetUpgradesUnlocked(Enums::eUpgradeType type) const;
    void GetUnlockedUpgrades(Enums::eUpgradeType type, std::vector<int>& upgradeId) const;
    int GetUnlockLevel(Enums::eUpgradeType type, int itemId) const;
    bool WasUpgradeUnlockedNow() const;
    bool WasUpgradeUnlockedNow(Enums::eUpgradeType type, int upgradeId) const;
    void CheckForNewUnlocks() const;
    static std::string GetNewUpgradePrefsKey(Enums::eUpgradeType type, int itemId);
    bool ShouldShowArmoryNewCTA() const;
    bool ShouldShowArmoryUpgradeCTA() const;
    void CheckAvailableUpgrades() const;
    bool CanUpgradeAnyItem(Enums::eUpgradeType type, int count) const;
    bool IsArmoryUnlocked() const;
    int GetArmoryUnlockLevel() const;
    bool IsShopUnlocked() const;
    int GetShopUnlockLevel() const;
    // The number all item unlocks compare with: dioramas built in diorama
    // cohorts, else the mission index.
    int GetUnlockProgress() const;

    // Level rewards and crate-roll settings.
    int GetCoinsForLevel(bool finished, int level) const;
    Enums::eCurrency GetSplitPathsCurrencyType() const;
    int GetSplitPathsCoinReward(int level) const;
    int GetSplitPathsGoldReward() const;
    int GetCrateProgress() const;
    int GetLevelCompleteV2Crate() const;
    bool ShouldForceCardsNeeded() const;
    float GetMinWeighting() const;
    bool CanShowLootboxDoubleDollarRV() const;
    bool CanShowLootboxDoubleScrapRV() const;

    int m_MaxWeaponLevel = 0;
    int m_MaxSeconadryWeaponLevel = 0;
    int m_MaxCrewLevel = 0;
    int m_MaxDroneLevel = 50;
    cSettingsExperienceSystem m_ExpSystem;
    cSettingsLeagueSystem m_LeagueSystem;
    std::vector<engine::DataRef<cABMeta>> m_Data;
    std::shared_ptr<cABMeta> m_DataUsed;  // chosen by InitialiseData; not authored

private:
    void OnCreate() override;
};
