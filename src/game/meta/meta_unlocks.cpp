// Which items are unlocked, which unlocked just now, and the armory's badges.
// The badges live in the preferences store, so they outlive a cleared save.
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/meta/meta.h"
#include "game/meta/unlock/item_unlock_screen.h"

using Enums::eUpgradeType;

namespace {

int MissionIndex() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? saves->GetMissionIndex() : 0;
}

// The second condition for a drone besides its level: upgrade 0 of the DRONE type must be recorded
// as purchased. Without a save manager it counts as not purchased.
bool DroneUnlockedByVideo() {
    auto* saves = Core::SaveDataManager.Get();
    return saves && saves->PurchaseSaveData().WasUpgradePurchased(eUpgradeType::DRONE, 0);
}

// The weapon and the secondary weapon with id 0 are the starting items.
bool IsStartingItem(eUpgradeType type, int id) {
    return id == 0 && (type == eUpgradeType::WEAPON || type == eUpgradeType::SECONDARY_WEAPON);
}

// The order decides which item WasUpgradeUnlockedNow() announces when several share a level: a
// weapon goes before a crew member.
constexpr eUpgradeType kKinds[] = {eUpgradeType::WEAPON, eUpgradeType::SECONDARY_WEAPON, eUpgradeType::CREW_MEMBER,
                                   eUpgradeType::DRONE};

}  // namespace

// Item unlock levels are compared with this number: the diorama level while the diorama is
// present, otherwise the mission index. The two scales are separate, so code that tests item
// levels has to go through here rather than MissionIndex().
int cMeta::GetUnlockProgress() const {
    cABManager* ab = Core::ABManager.Get();
    if (ab && ab->IsDioramaPresent()) {
        auto* saves = Core::SaveDataManager.Get();
        return saves ? saves->SaveData().m_DioramaLevel : 0;
    }
    return MissionIndex();
}

// The return value tells whether the level has been reached, readyToUse whether the item can be
// used. They differ for drone 0: with unlock level 4 and progress 5 this returns true, but
// readyToUse is false until the purchase is recorded. An empty list or an unknown id gives false
// for both.
bool cMeta::IsUnlocked(eUpgradeType type, int upgradeId, bool& readyToUse) const {
    readyToUse = false;
    std::vector<cUpgrade>* list = GetUpgradesList(type);
    if (!list || list->empty()) return false;
    const cUpgrade* item = nullptr;
    for (const cUpgrade& upgrade : *list)
        if (upgrade.m_ItemId == upgradeId) {
            item = &upgrade;
            break;
        }
    if (!item) {
        engine::log::Error("UPGRADE NOT FOUND: {}, id: {}", engine::EnumName(type), upgradeId);
        return false;
    }
    const bool unlocked = item->GetUnlockAtLevel() <= GetUnlockProgress();
    readyToUse = unlocked;
    if (type == eUpgradeType::DRONE && upgradeId == 0) readyToUse = DroneUnlockedByVideo();
    return unlocked;
}

int cMeta::GetUpgradesUnlocked(eUpgradeType type) const {
    std::vector<cUpgrade>* list = GetUpgradesList(type);
    if (!list) return 0;
    const int progress = GetUnlockProgress();
    int count = 0;
    for (const cUpgrade& upgrade : *list)
        if (upgrade.GetUnlockAtLevel() <= progress) ++count;
    return count;
}

// Appends to the caller's vector and does not clear it, so a reused vector keeps its earlier ids.
void cMeta::GetUnlockedUpgrades(eUpgradeType type, std::vector<int>& upgradeId) const {
    std::vector<cUpgrade>* list = GetUpgradesList(type);
    if (!list) return;
    const int progress = GetUnlockProgress();
    for (const cUpgrade& upgrade : *list) {
        const int level = upgrade.GetUnlockAtLevel();
        // Negative levels need their own branch because they would pass the comparison below: at
        // progress 5, level 3 is added and level 8 is not, but -1 would be. Of these items only
        // weapon 2 gets through.
        if (level < 0) {
            if (type == eUpgradeType::WEAPON && upgrade.m_ItemId == 2) upgradeId.push_back(upgrade.m_ItemId);
            continue;
        }
        if (level > progress) continue;
        if (type == eUpgradeType::DRONE && !(ABActive(cABManager::eABs::DRONE) && DroneUnlockedByVideo())) continue;
        upgradeId.push_back(upgrade.m_ItemId);
    }
}

int cMeta::GetUnlockLevel(eUpgradeType type, int itemId) const {
    if (std::vector<cUpgrade>* list = m_DataUsed ? GetUpgradesList(type) : nullptr)
        for (const cUpgrade& upgrade : *list)
            if (upgrade.m_ItemId == itemId) return upgrade.GetUnlockAtLevel();
    // A drone missing from the list while its test is inactive returns here, before the error is
    // logged.
    if (type == eUpgradeType::DRONE && !ABActive(cABManager::eABs::DRONE)) return kNeverUnlocks;
    engine::log::Error("Unable to get unlock level for {}, itemId: {}", engine::EnumName(type), itemId);
    return kNeverUnlocks;
}

// Tests for equality, so an item of level 4 matches while progress is 4 and no longer at 5. A
// match also writes the type and id into the static fields of cItemUnlockScreen, which that page
// reads when it opens, so this has to run before the page is shown.
bool cMeta::WasUpgradeUnlockedNow() const {
    if (!m_DataUsed) return false;
    const int progress = GetUnlockProgress();
    for (eUpgradeType type : kKinds) {
        for (const cUpgrade& upgrade : *GetUpgradesList(type)) {
            if (IsStartingItem(type, upgrade.m_ItemId)) continue;
            if (upgrade.GetUnlockAtLevel() != progress) continue;
            cItemUnlockScreen::m_UpgradeType = type;
            cItemUnlockScreen::m_ItemId = upgrade.m_ItemId;
            return true;
        }
    }
    return false;
}

bool cMeta::WasUpgradeUnlockedNow(eUpgradeType type, int upgradeId) const {
    if (!m_DataUsed || IsStartingItem(type, upgradeId)) return false;
    std::vector<cUpgrade>* list = GetUpgradesList(type);
    if (!list) return false;
    for (const cUpgrade& upgrade : *list)
        if (upgrade.m_ItemId == upgradeId) return upgrade.GetUnlockAtLevel() == GetUnlockProgress();
    return false;
}

void cMeta::CheckForNewUnlocks() const {
    auto* saves = Core::SaveDataManager.Get();
    if (!m_DataUsed || !saves) return;
    engine::Preferences& prefs = engine::Preferences::Shared();
    const int progress = GetUnlockProgress();
    bool flagged = false;
    for (eUpgradeType type : kKinds) {
        for (const cUpgrade& upgrade : *GetUpgradesList(type)) {
            const int id = upgrade.m_ItemId;
            if (IsStartingItem(type, id)) continue;
            const bool unlocked = (type == eUpgradeType::WEAPON && id == 2) || upgrade.GetUnlockAtLevel() <= progress;
            if (!unlocked) continue;
            if (type == eUpgradeType::DRONE && id == 0 && DroneUnlockedByVideo()) continue;
            // An item that already has a level or cards is not news to the player and gets no
            // badge.
            if (saves->GetUpgradeLevel(type, id) != 0 || saves->GetUpgradeCards(type, id) != 0) continue;
            const std::string key = GetNewUpgradePrefsKey(type, id);
            // The presence of the key, not its value of 0, marks an item as counted. Two fresh
            // items raise the count from 0 to 2; a repeated call finds both keys and adds nothing.
            if (prefs.HasKey(key)) continue;
            prefs.SetInt(PREFS_KEY_ARMORY_NEW_CTA, prefs.GetInt(PREFS_KEY_ARMORY_NEW_CTA, 0) + 1);
            prefs.SetInt(key, 0);
            flagged = true;
        }
    }
    if (flagged) prefs.Flush();
}

// The enumerator's name is part of the stored key. Renaming it or changing this format loses the
// marks, and CheckForNewUnlocks() would count again those items that still have no level or cards.
std::string cMeta::GetNewUpgradePrefsKey(eUpgradeType type, int itemId) {
    return "_prefsNew" + std::string(engine::EnumName(type)) + "_" + std::to_string(itemId);
}

bool cMeta::ShouldShowArmoryNewCTA() const {
    return IsArmoryUnlocked() && engine::Preferences::Shared().GetInt(PREFS_KEY_ARMORY_NEW_CTA, 0) > 0;
}

// The key's presence is enough here, whatever its value, unlike the counter behind the badge for
// new items.
bool cMeta::ShouldShowArmoryUpgradeCTA() const {
    return IsArmoryUnlocked() && engine::Preferences::Shared().HasKey(PREFS_KEY_ARMORY_UPRGADE_CTA);
}

// This can set the badge but not clear it: when nothing is affordable, an earlier one stays. The
// numbers bound the ids tried from 0, so 6 covers weapons 0 to 5 and a weapon with id 6 would need
// a larger one.
void cMeta::CheckAvailableUpgrades() const {
    const bool any = CanUpgradeAnyItem(eUpgradeType::WEAPON, 6) ||
                     CanUpgradeAnyItem(eUpgradeType::SECONDARY_WEAPON, 3) ||
                     CanUpgradeAnyItem(eUpgradeType::CREW_MEMBER, 3) ||
                     (ABActive(cABManager::eABs::DRONE) && CanUpgradeAnyItem(eUpgradeType::DRONE, 1));
    if (any) engine::Preferences::Shared().SetInt(PREFS_KEY_ARMORY_UPRGADE_CTA, 1);
}

bool cMeta::CanUpgradeAnyItem(eUpgradeType type, int count) const {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return false;
    const int cash = saves->GetCurrency(Enums::eCurrency::CASH);
    for (int id = 0; id < count; ++id) {
        const cUpgrade* upgrade = TryGetUpgradeData(type, id);
        if (!upgrade) continue;
        const int level = saves->GetUpgradeLevel(type, id);
        // Checked before cards and price, so neither is looked up for a level at or past the
        // maximum.
        if (level >= GetUpgradeMaxLevel(type)) continue;
        if (saves->GetUpgradeCards(type, id) < upgrade->GetUpgradeCardsRequired(level)) continue;
        const int price = upgrade->GetUpgradePrice(level);
        // A negative price does not count as affordable; without the first test even a balance of
        // 0 would cover it.
        if (price >= 0 && cash >= price) return true;
    }
    return false;
}

// Goes by the mission index even while item unlocks follow the diorama level.
bool cMeta::IsArmoryUnlocked() const { return MissionIndex() >= GetArmoryUnlockLevel(); }

int cMeta::GetArmoryUnlockLevel() const {
    if (!m_DataUsed) return kNeverUnlocks;
    return ABActive(cABManager::eABs::BOSS_LEVELS_REVIVE) ? m_DataUsed->m_ArmoryUnlocked_BossLevelsAB
                                                          : m_DataUsed->m_ArmoryUnlocked;
}

bool cMeta::IsShopUnlocked() const { return MissionIndex() >= GetShopUnlockLevel(); }

int cMeta::GetShopUnlockLevel() const {
    if (!m_DataUsed) return kNeverUnlocks;
    return ABActive(cABManager::eABs::BOSS_LEVELS_REVIVE) ? m_DataUsed->m_ShopUnlockLevel_BossLevelsAB
                                                          : m_DataUsed->m_ShopUnlockLevel;
}
