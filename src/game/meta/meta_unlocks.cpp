// Which items are unlocked, which unlocked just now, and the armory's badges.
#include "game/meta/meta.h"

using Enums::eUpgradeType;

int cMeta::GetUnlockProgress() const {
    return 0;  // SKELETON
}

bool cMeta::IsUnlocked(eUpgradeType, int, bool& readyToUse) const {
    readyToUse = false;  // SKELETON
    return false;
}

int cMeta::GetUpgradesUnlocked(eUpgradeType) const {
    return 0;  // SKELETON
}

void cMeta::GetUnlockedUpgrades(eUpgradeType, std::vector<int>&) const {
    // SKELETON
}

int cMeta::GetUnlockLevel(eUpgradeType, int) const {
    return kNeverUnlocks;  // SKELETON
}

bool cMeta::WasUpgradeUnlockedNow() const {
    return false;  // SKELETON
}

bool cMeta::WasUpgradeUnlockedNow(eUpgradeType, int) const {
    return false;  // SKELETON
}

void cMeta::CheckForNewUnlocks() const {
    // SKELETON
}

std::string cMeta::GetNewUpgradePrefsKey(eUpgradeType type, int itemId) {
    return "_prefsNew" + std::string(engine::EnumName(type)) + "_" + std::to_string(itemId);
}

bool cMeta::ShouldShowArmoryNewCTA() const {
    return false;  // SKELETON
}

bool cMeta::ShouldShowArmoryUpgradeCTA() const {
    return false;  // SKELETON
}

void cMeta::CheckAvailableUpgrades() const {
    // SKELETON
}

bool cMeta::CanUpgradeAnyItem(eUpgradeType, int) const {
    return false;  // SKELETON
}

bool cMeta::IsArmoryUnlocked() const {
    return false;  // SKELETON
}

int cMeta::GetArmoryUnlockLevel() const {
    return 0;  // SKELETON
}

bool cMeta::IsShopUnlocked() const {
    return false;  // SKELETON
}

int cMeta::GetShopUnlockLevel() const {
    return 0;  // SKELETON
}
