// The save manager's per-item operations, crates and switches.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/haptics.h"
#include "engine/platform/preferences.h"
#include "game/core/save/save_data_manager.h"

namespace SaveData {

// Turns a kind and an id into pointers to the three save fields of that item, so the getters and
// setters below share one table. A kind or id outside the ranges here gives three null pointers,
// and a caller has to test for that before it dereferences one.
cSaveDataManager::sItemFields cSaveDataManager::ItemFields(Enums::eUpgradeType type, int itemId) const {
    // The const getters and the methods that write both come through here, so the const is dropped
    // once in this place. Writing through the pointers is left to the non-const methods.
    auto& s = const_cast<cSaveData&>(m_SaveData);
    using enum Enums::eUpgradeType;
    if (type == WEAPON && itemId >= 0 && itemId < 6) {
        // The id is the index into all three arrays, so their order must agree and must stay as it
        // is. Id 2 leads to the exclusive weapon's fields, which take the third place between 02
        // and 04.
        int* levels[] = {&s.m_WeaponUpgradeLevel01, &s.m_WeaponUpgradeLevel02, &s.m_ExclusiveWeaponUpgradeLevel,
                         &s.m_WeaponUpgradeLevel04, &s.m_WeaponUpgradeLevel05, &s.m_WeaponUpgradeLevel06};
        int* cards[] = {&s.m_WeaponUpgradeCards01, &s.m_WeaponUpgradeCards02, &s.m_ExclusiveWeaponUpgradeCards,
                        &s.m_WeaponUpgradeCards04, &s.m_WeaponUpgradeCards05, &s.m_WeaponUpgradeCards06};
        int* boosts[] = {&s.m_WeaponUpgradeBoostLevels01,        &s.m_WeaponUpgradeBoostLevels02,
                         &s.m_ExclusiveWeaponUpgradeBoostLevels, &s.m_WeaponUpgradeBoostLevels04,
                         &s.m_WeaponUpgradeBoostLevels05,        &s.m_WeaponUpgradeBoostLevels06};
        return {levels[itemId], cards[itemId], boosts[itemId]};
    }
    if (type == SECONDARY_WEAPON && itemId >= 0 && itemId < 3) {
        int* levels[] = {&s.m_SecondaryWeaponUpgradeLevel01, &s.m_SecondaryWeaponUpgradeLevel02,
                         &s.m_SecondaryWeaponUpgradeLevel03};
        int* cards[] = {&s.m_SecondaryWeaponUpgradeCards01, &s.m_SecondaryWeaponUpgradeCards02,
                        &s.m_SecondaryWeaponUpgradeCards03};
        int* boosts[] = {&s.m_SecondaryWeaponUpgradeBoostLevels01, &s.m_SecondaryWeaponUpgradeBoostLevels02,
                         &s.m_SecondaryWeaponUpgradeBoostLevels03};
        return {levels[itemId], cards[itemId], boosts[itemId]};
    }
    if (type == CREW_MEMBER && itemId >= 0 && itemId < 3) {
        int* levels[] = {&s.m_CrewMemberUpgradeLevel01, &s.m_CrewMemberUpgradeLevel02, &s.m_CrewMemberUpgradeLevel03};
        int* cards[] = {&s.m_CrewMemberUpgradeCards01, &s.m_CrewMemberUpgradeCards02, &s.m_CrewMemberUpgradeCards03};
        int* boosts[] = {&s.m_CrewMemberUpgradeBoostLevels01, &s.m_CrewMemberUpgradeBoostLevels02,
                         &s.m_CrewMemberUpgradeBoostLevels03};
        return {levels[itemId], cards[itemId], boosts[itemId]};
    }
    // The drone has a single set of fields, so id 0 is the one valid id; id 1 falls through to the
    // empty result.
    if (type == DRONE && itemId == 0)
        return {&s.m_DroneUpgradeLevel01, &s.m_DroneUpgradeCards01, &s.m_DroneUpgradeBoostLevels01};
    return {};
}

int cSaveDataManager::GetEquippedUpgradeId(Enums::eUpgradeType type) const {
    using enum Enums::eUpgradeType;
    switch (type) {
        case WEAPON:
            return m_SaveData.m_WeaponEquipped;
        case SECONDARY_WEAPON:
            return m_SaveData.m_SecondaryWeaponEquipped;
        case CREW_MEMBER:
            return m_SaveData.m_CrewMemeberEquipped;
        case DRONE:
            return m_SaveData.m_DroneUpgradeEquipped;
        default:
            break;
    }
    engine::log::Error("Unable to get equipped upgrade ID for {}", engine::EnumName(type));
    // -1 lies outside the ranges ItemFields accepts. Passed on to the other methods it finds no
    // fields, where a 0 would have pointed at the first item.
    return -1;
}

// The id is stored without a range check. With an id that ItemFields does not know, later reads of
// the item's level log an error and give 0.
void cSaveDataManager::SetEquippedUpgradeId(Enums::eUpgradeType type, int itemId) {
    using enum Enums::eUpgradeType;
    switch (type) {
        case WEAPON:
            m_SaveData.m_WeaponEquipped = itemId;
            return;
        case SECONDARY_WEAPON:
            m_SaveData.m_SecondaryWeaponEquipped = itemId;
            return;
        case CREW_MEMBER:
            m_SaveData.m_CrewMemeberEquipped = itemId;
            return;
        case DRONE:
            m_SaveData.m_DroneUpgradeEquipped = itemId;
            return;
        default:
            break;
    }
    engine::log::Error("Unable to set equipped upgrade ID for {}", engine::EnumName(type));
}

int cSaveDataManager::GetUpgradeLevel(Enums::eUpgradeType type, int itemId) const {
    // The pointer is null for an unknown item, which is then logged and read as level 0, the same
    // number a known item at level 0 gives.
    if (int* level = ItemFields(type, itemId).level) return *level;
    engine::log::Error("Unable to get uprgade level for {}, id: {}", engine::EnumName(type), itemId);
    return 0;
}

void cSaveDataManager::IncreaseUpgradeLevel(Enums::eUpgradeType type, int itemId) {
    // An unknown item is skipped without a log entry, and a level already at the largest int stays
    // there.
    if (int* level = ItemFields(type, itemId).level) *level = SaturatingAdd(*level, 1);
}

int cSaveDataManager::GetUpgradeCards(Enums::eUpgradeType type, int itemId) const {
    if (int* cards = ItemFields(type, itemId).cards) return *cards;
    engine::log::Error("Unable to get uprgade level for {}, id: {}", engine::EnumName(type), itemId);
    return 0;
}

void cSaveDataManager::AddUpgradeCard(Enums::eUpgradeType type, int itemId, int amount) {
    if (int* cards = ItemFields(type, itemId).cards) *cards = SaturatingAdd(*cards, amount);
}

void cSaveDataManager::UpgradeCardsUsed(Enums::eUpgradeType type, int itemId, int amount) {
    if (int* cards = ItemFields(type, itemId).cards) *cards -= amount;
}

int cSaveDataManager::GetUpgradeBoostLevels(Enums::eUpgradeType type, int itemId) const {
    int* boost = ItemFields(type, itemId).boost;
    // Without fields the answer is 1 and nothing is logged, unlike the level and card getters,
    // which log an error and answer 0.
    return boost ? *boost : 1;
}

void cSaveDataManager::SetUpgradeBoostLevels(Enums::eUpgradeType type, int itemId, int levels) {
    engine::log::Info("Setting upgrade boost levels: {}, item id: {} -> levels: {}", engine::EnumName(type), itemId,
                      levels);
    // The value replaces the old one and is not added to it. The log line above is written even
    // when the item is unknown and nothing is stored.
    if (int* boost = ItemFields(type, itemId).boost) *boost = levels;
}

void cSaveDataManager::DecreaseUpgradeBoostLevels() {
    // The drone's boost is left as it is.
    const std::pair<Enums::eUpgradeType, int> kinds[] = {{Enums::eUpgradeType::WEAPON, 6},
                                                         {Enums::eUpgradeType::SECONDARY_WEAPON, 3},
                                                         {Enums::eUpgradeType::CREW_MEMBER, 3}};
    // The counts 6, 3 and 3 must not exceed the id ranges in ItemFields, because the boost pointer
    // is dereferenced here without a null test. A boost of 2 becomes 1, and one at 0 stays there,
    // so repeated calls do not push it below zero.
    for (auto [type, count] : kinds)
        for (int id = 0; id < count; ++id)
            if (int* boost = ItemFields(type, id).boost; *boost > 0) --*boost;
}

void cSaveDataManager::IncreaseCrateProgress(int increase) {
    // Progress may run past 100, the mark at which IsCrateReady turns true; the surplus is kept
    // for CrateCollected.
    m_SaveData.m_LevelCompleteCrateProgress = SaturatingAdd(m_SaveData.m_LevelCompleteCrateProgress, increase);
}

void cSaveDataManager::CrateCollected() {
    int& progress = m_SaveData.m_LevelCompleteCrateProgress;
    // One crate costs 100 and the surplus carries over: 130 leaves 30, while 250 leaves 150, so
    // another crate is ready at once. Below 100 the progress is set to 0 and does not go negative.
    progress = progress < 100 ? 0 : progress - 100;
}

bool cSaveDataManager::IsHapticsEnabled() const {
    // Only a stored 1 counts as on. With no stored value the default of 0 applies, so haptics
    // start switched off.
    return engine::Preferences::Shared().GetInt(PREFS_KEY_HAPTICS_TOGGLE, HAPTIC_DEFAULT_VALUE) == 1;
}

void cSaveDataManager::ToggleHaptics() {
    // The old value is read before it is overwritten, since both the new setting and the call to
    // the haptics layer are worked out from it: a stored 0 is written as 1 and enables them, a
    // stored 1 is written as 0 and disables them.
    int stored = engine::Preferences::Shared().GetInt(PREFS_KEY_HAPTICS_TOGGLE, HAPTIC_DEFAULT_VALUE);
    engine::Preferences::Shared().SetInt(PREFS_KEY_HAPTICS_TOGGLE, 1 - stored);
    engine::haptics::SetEnabled(stored == 0);
}

bool cSaveDataManager::IsTutorialPending() const {
    int state = engine::Preferences::Shared().GetInt(PREFS_KEY_TUTORIAL, 0);
    // A tutorial with no stored state reads 0 and is pending, as is one at the reminder stage, 1.
    // TUTORIAL_FINISHED, 2, ends it.
    return state == 0 || state == TUTORIAL_REMINDER;
}

// The stage goes to the preferences and not into the save file, so replacing the save records
// leaves it unchanged.
void cSaveDataManager::SetTutorialPassed(int stage) { engine::Preferences::Shared().SetInt(PREFS_KEY_TUTORIAL, stage); }

}  // namespace SaveData
