// The persistent state of one player: currencies, mission index, difficulty,
// the chances that shape generated levels, every item's level, cards and
// boosts, the equipped items, experience, league, narrative and diorama
// progress, and the weekly event's records. Written whole to savedata.sav;
// the fields below are its keys, in the order they are written.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "game/common/bool_value.h"
#include "game/common/equip_type.h"
#include "game/common/incremental_upgrade.h"
#include "game/common/special_wave_type.h"
#include "game/core/save/headshot_event_records.h"
#include "game/core/save/save_data_module.h"

namespace SaveData {

// One player's record as plain public members, with methods only where a change follows a rule.
// The members' initial values describe a new player. Code that writes a member directly bypasses
// those rules, such as the difficulty cap or the single history entry per event, and has to keep
// them itself.
class cSaveData : public cSaveDataModule {
public:
    static constexpr std::string_view kTypeName = "cSaveData";
    static void Describe(engine::Fields<cSaveData>& fields);

    std::string GetFileName() const override { return "savedata.sav"; }

    void IncreaseDifficultyLevel();
    void DecreaseDifficultyLevel();
    // May differ from m_DifficultyLevel: a rest phase replaces it and a hard path raises it.
    int GetDifficultyLevel() const;
    // requiredExperience(league, level) is the league system's requirement.
    void PromoteToNextLeague(const std::function<int(int, int)>& requiredExperience);
    // Changes memory only; the value reaches the file with the next save.
    void SetOfflineEarningsHours(double hours) { m_OfflineEarningsHours = hours; }
    double GetOfflineEarningsHours() const { return m_OfflineEarningsHours; }
    int GetIncrementalLevel(Enums::eIncrementalUpgrade upgrade) const;
    void IncreaseIncrementalLevel(Enums::eIncrementalUpgrade upgrade);
    // Reads the last type without updating it; m_LastSpecialWaveType has to be set separately for
    // the rotation to move on.
    Enums::eSpecialWaveType GetNextSpecialType() const;
    void AddHeadshotEventCompleteData(int64_t endTime, int medals, int place);

    // Per-item upgrades by equipment kind, kept in memory only: they start
    // empty with every record and are never written.
    struct cUpgradeSaveData {
        // A new entry starts at level 0 without cards.
        int level = 0;
        int cardsCount = 0;
    };
    using EquipUpgradeDict = std::map<int, cUpgradeSaveData>;
    EquipUpgradeDict* GetEquipUpgradeDict(Enums::eEquipType type);
    int GetEquipUpgradeLevel(Enums::eEquipType type, int subtype);
    int GetEquipUpgradeCardsCount(Enums::eEquipType type, int subtype);
    void IncreaseEquipUpgradeLevel(Enums::eEquipType type, int subtype);
    void AddEquipUpgradeCards(Enums::eEquipType type, int subtype, int cards);
    // An item without an entry is logged and left alone.
    void SpendEquipUpgradeCards(Enums::eEquipType type, int subtype, int cards);

    std::string m_TimeStamp;
    int m_CurrencyCoins = 0;
    int m_CurrencyGold = 0;
    int m_CurrencyScrap = 0;
    // Starts below 0, so with a step of 1 the first increase brings it to 0.
    int m_DifficultyLevel = -1;
    // Above 0 during a rest phase, where it runs 2, 1, 0.
    int m_DifficultyReplaceLeft = 0;
    int m_IncrementalOfflineEarnings_Level = 0;
    double m_OfflineEarningsHours = 0;
    int m_Level = 0;  // the mission index
    int m_IncrementalDamage_Level = 0;
    // Set on each damage purchase to the size of the modifier list less one; the anti-air and
    // rifle counters below work the same way.
    int m_IncrementalDamageActiveLeft = 0;
    bool m_PurchasedIncrementalDamageAfterArmoryUnlock = false;
    int m_IncrementalHelperExplosive_Level = 0;
    int m_IncrementalHelperAntiAir_Level = 0;
    int m_IncrementalHelperAntiAirActiveLeft = 0;
    int m_IncrementalHelperRifle_Level = 0;
    int m_IncrementalHelperRifleActiveLeft = 0;
    float m_SpecialWaveChance = 0;
    // An eSpecialWaveType as a number, or -1 before the first one. It is compared with the entries
    // of the configured order.
    int m_LastSpecialWaveType = -1;
    float m_StageVariationChance = 1;
    float m_SplitPathsChance = 1;
    int m_WeaponEquipped = 0;
    int m_SecondaryWeaponEquipped = 0;
    // Crew and drone start at -1, outside the item numbers, whereas both weapon slots start on
    // item 0.
    int m_CrewMemeberEquipped = -1;
    int m_DroneUpgradeEquipped = -1;
    // Each item has its own member and its own key, so adding an item means a level, a cards and a
    // boost member here and a line for each in Describe.
    int m_WeaponUpgradeLevel01 = 0, m_WeaponUpgradeLevel02 = 0, m_ExclusiveWeaponUpgradeLevel = 0,
        m_WeaponUpgradeLevel04 = 0, m_WeaponUpgradeLevel05 = 0, m_WeaponUpgradeLevel06 = 0;
    int m_WeaponUpgradeCards01 = 0, m_WeaponUpgradeCards02 = 0, m_ExclusiveWeaponUpgradeCards = 0,
        m_WeaponUpgradeCards04 = 0, m_WeaponUpgradeCards05 = 0, m_WeaponUpgradeCards06 = 0;
    int m_WeaponUpgradeBoostLevels01 = 0, m_WeaponUpgradeBoostLevels02 = 0, m_ExclusiveWeaponUpgradeBoostLevels = 0,
        m_WeaponUpgradeBoostLevels04 = 0, m_WeaponUpgradeBoostLevels05 = 0, m_WeaponUpgradeBoostLevels06 = 0;
    int m_SecondaryWeaponUpgradeLevel01 = 0, m_SecondaryWeaponUpgradeLevel02 = 0, m_SecondaryWeaponUpgradeLevel03 = 0;
    int m_SecondaryWeaponUpgradeCards01 = 0, m_SecondaryWeaponUpgradeCards02 = 0, m_SecondaryWeaponUpgradeCards03 = 0;
    int m_SecondaryWeaponUpgradeBoostLevels01 = 0, m_SecondaryWeaponUpgradeBoostLevels02 = 0,
        m_SecondaryWeaponUpgradeBoostLevels03 = 0;
    int m_CrewMemberUpgradeLevel01 = 0, m_CrewMemberUpgradeLevel02 = 0, m_CrewMemberUpgradeLevel03 = 0;
    int m_CrewMemberUpgradeCards01 = 0, m_CrewMemberUpgradeCards02 = 0, m_CrewMemberUpgradeCards03 = 0;
    int m_CrewMemberUpgradeBoostLevels01 = 0, m_CrewMemberUpgradeBoostLevels02 = 0,
        m_CrewMemberUpgradeBoostLevels03 = 0;
    int m_DroneUpgradeLevel01 = 0;
    int m_DroneUpgradeCards01 = 0;
    int m_DroneUpgradeBoostLevels01 = 0;
    int m_LevelCompleteCrateProgress = 0;
    int m_ExperienceLevel = 0;
    int m_ExperienceEarned = 0;
    std::vector<int> m_ExperienceRewardsClaimed;
    int m_DelayedExperience = 0;
    int m_LeagueIndex = 0;
    // Starts at 0 in each league; a promotion can raise it by at most 5 at once.
    int m_LeagueLevel = 0;
    // What is left after paying for levels, not a lifetime total: a promotion subtracts each
    // requirement it meets.
    int m_LeagueExpEarned = 0;
    std::vector<sBool> m_LeagueLevelRewardsClaimed;
    // Set to 0 by a promotion.
    int m_LeagueDelayedExperience = 0;
    int m_LeagueKillsBase = 0;
    int m_LeagueHeadshotsBase = 0;
    int m_OverallKills = 0;
    int m_OverallHeadshots = 0;
    int m_LightNarrativeZone = 0;  // an eZone
    bool m_LightNarrativeNight = false;
    int m_LightNarrativeChapter = 0;
    int m_DioramaLevel = 0;
    int m_DioramaCurrencyProgress = 0;
    bool m_UseValidatedABs = false;
    // The current event, overwritten when the next one starts.
    HeadshotEventSaveData headshotEventSaveData;
    // Finished events in the order they were added, at most one for each end time when filled
    // through AddHeadshotEventCompleteData.
    std::vector<HeadshotEventHistoryData> headshotEventHistory;

protected:
    // Both directions rely on Describe, so reading and writing cannot drift apart in their keys.
    void ToJson(engine::Json& json) const override;
    bool FromJson(const engine::Json& json, const std::string& origin) override;

    // Separate from the numbered members above: a change here does not alter
    // m_WeaponUpgradeLevel01 and its like, and is gone after a restart.
    EquipUpgradeDict weaponUpgrades, secondaryWeaponUpgrades, soldierUpgrades, droneUpgrades, meleeUpgrades;
};

}  // namespace SaveData
