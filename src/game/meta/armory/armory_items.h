// What the armory card, its detail page and the map's loadout card do alike
// to an item: read its record and state, upgrade it, unlock the drone, and
// say where it unlocks.
#pragma once

#include <string>

#include "game/common/analytics_types.h"
#include "game/common/upgrade_type.h"
#include "game/core/ads/ads_manager.h"

struct cMetaUpgrade;

namespace armory {

cMetaUpgrade* Record(Enums::eUpgradeType type, int id);
int Level(Enums::eUpgradeType type, int id);
int Cards(Enums::eUpgradeType type, int id);
int Cash();
bool IsEquipped(Enums::eUpgradeType type, int id);

// One level up at `level` (the level at the press): the cards required there
// are used, the level rises and the post-upgrade damage boost starts.
void Upgrade(Enums::eUpgradeType type, int id, const cMetaUpgrade& record, int level);
// The boost counter: the last key time of the item's boost curve, whole.
int BoostLevels(Enums::eUpgradeType type, int id);
// The drone is unlocked and equipped; the purchase file is written now.
void UnlockDrone(int id);

// "BASE n" in diorama cohorts, else the chapter text of `chapterKey`.
std::string LockedText(Enums::eUpgradeType type, int id, const char* chapterKey);
// The damage shown for the item at a level; false when its kind shows none.
bool DisplayDamage(Enums::eUpgradeType type, int id, int level, float& damage);
cAdsManager::eRewardedAd VideoForUpgrade(Enums::eUpgradeType type, int id);

// The analytics of an armory action.
void SendUpgradeEvent(Enums::eUpgradeType type, int id, float cost, bool video, int balance, bool cardInfo);
void SendDroneUnlockEvent(int id, bool gold, Enums::PlacementType placement);

}  // namespace armory
