/*
 * Stateless helpers that read and change one armory item, named by its kind and an id within that
 * kind. Game state is reached through the Core pointers, fetched again on each call, and a missing
 * manager gives a neutral answer such as null, 0 or false. Upgrade and UnlockDrone write to the
 * save data but check no price, card count or maximum level and refresh no page, so the caller
 * does that around them. The event senders come last in an action, once the new state is in the
 * saves.
 */
#include "game/meta/armory/armory_items.h"

#include "engine/base/format.h"
#include "game/common/crew_members.h"
#include "game/common/drone_type.h"
#include "game/common/player_weapon.h"
#include "game/common/secondary_weapon.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"
#include "game/player/helpers/crew_member.h"
#include "game/player/helpers/drone_helper.h"
#include "game/player/secondary/player_secondary_weapon.h"
#include "game/player/weapons/player_weapon.h"
#include "game/player/weapons/player_weapon_manager.h"

using Enums::eUpgradeType;

namespace armory {

// Null without a meta, so callers test the pointer before reading prices or card counts from it.
cMetaUpgrade* Record(eUpgradeType type, int id) {
    cMeta* meta = Core::Meta.Get();
    return meta ? meta->TryGetUpgradeData(type, id) : nullptr;
}

// The level counts from 0: the detail page prints level + 1, so a stored 0 reads as level 1. A
// missing save manager also gives 0.
int Level(eUpgradeType type, int id) {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? saves->GetUpgradeLevel(type, id) : 0;
}

int Cards(eUpgradeType type, int id) {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? saves->GetUpgradeCards(type, id) : 0;
}

int Cash() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? saves->GetCurrency(Enums::eCurrency::CASH) : 0;
}

// The saves give one equipped id per kind, so a single comparison decides it. Without a save
// manager the answer is false even for id 0.
bool IsEquipped(eUpgradeType type, int id) {
    auto* saves = Core::SaveDataManager.Get();
    return saves && saves->GetEquippedUpgradeId(type) == id;
}

// Each kind has its own template class and lookup, hence one case per kind. The cast drops the
// fraction: a last key at 3.0 gives 3, one at 2.9 gives 2. With no weapon manager, no template or
// another kind the result is 0, which means no boost.
int BoostLevels(eUpgradeType type, int id) {
    const cPlayerWeaponManager* weapons = Core::PlayerWeaponManager.Get();
    if (!weapons) return 0;
    switch (type) {
        case eUpgradeType::WEAPON: {
            const cPlayerWeapon* weapon = weapons->GetPlayerWeapon(Enums::ePlayerWeapon(id));
            return weapon ? int(weapon->m_UpgradeBoostBulletDamageMuliplierCurve.LastKeyTime()) : 0;
        }
        case eUpgradeType::SECONDARY_WEAPON: {
            const cPlayerSecondaryWeapon* weapon = weapons->GetSecondaryWeapon(Enums::eSecondaryWeapon(id));
            return weapon ? int(weapon->m_UpgradeBoostDamageMuliplierCurve.LastKeyTime()) : 0;
        }
        case eUpgradeType::CREW_MEMBER: {
            const cHelper* crew = weapons->GetCrewMember(Enums::eCrewMembers(id));
            return crew ? int(crew->m_UpgradeBoostDamageMuliplierCurve.LastKeyTime()) : 0;
        }
        case eUpgradeType::DRONE: {
            const cDroneHelper* drone = weapons->GetDroneHelper(Enums::eDroneType(id));
            return drone ? int(drone->m_UpgradeBoostDamageMuliplierCurve.LastKeyTime()) : 0;
        }
        default:
            return 0;
    }
}

// Checks nothing but the save manager: the caller has already compared the level with the maximum
// and the cards with the requirement, and takes any cash itself.
void Upgrade(eUpgradeType type, int id, const cMetaUpgrade& record, int level) {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    // The card cost follows the caller's level, not the saved one, so it stays the cost the player
    // was shown even if a video ran in between.
    saves->UpgradeCardsUsed(type, id, record.GetUpgradeCardsRequired(level));
    saves->IncreaseUpgradeLevel(type, id);
    // Passes the full counter, not a step to add: a curve ending at key 3 hands over 3 after each
    // upgrade.
    saves->SetUpgradeBoostLevels(type, id, BoostLevels(type, id));
}

// Both the video and the gold purchase end here, so the flag set below also marks a drone that was
// bought with gold.
void UnlockDrone(int id) {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    saves->PurchaseSaveData().SetDroneUnlockAdWatched(true);
    saves->SetEquippedUpgradeId(eUpgradeType::DRONE, id);
}

std::string LockedText(eUpgradeType type, int id, const char* chapterKey) {
    cMeta* meta = Core::Meta.Get();
    const int unlock = meta ? meta->GetUnlockLevel(type, id) : 0;
    // Unlock levels count from 0 and the text from 1, so level 7 reads "BASE 8".
    if (meta_pages::IsDioramaCohort()) return engine::Format("BASE {0}", unlock + 1);
    const cSettings* settings = Core::Settings.Get();
    // The lower bound of 1 keeps the division below from dividing by zero. Without settings a
    // chapter counts 5 levels.
    const int perChapter = settings ? std::max(1, settings->GetLevelsPerChapter()) : 5;
    // Whole division, then 1 added because chapters are shown from 1: at 5 levels per chapter,
    // unlock levels 0 to 4 give chapter 1 and level 12 gives 12 / 5 + 1 = 3.
    return meta_pages::Translate(chapterKey, unlock / perChapter + 1);
}

// For the four known kinds a missing template sets damage to 0 and returns false. For another kind
// damage is left untouched, so read it only after a true result.
bool DisplayDamage(eUpgradeType type, int id, int level, float& damage) {
    const cPlayerWeaponManager* weapons = Core::PlayerWeaponManager.Get();
    if (type == eUpgradeType::WEAPON) {
        const cPlayerWeapon* weapon = weapons ? weapons->GetPlayerWeapon(Enums::ePlayerWeapon(id)) : nullptr;
        damage = weapon ? weapon->GetDisplayDamage(level) : 0;
        return weapon != nullptr;
    }
    if (type == eUpgradeType::SECONDARY_WEAPON) {
        const cPlayerSecondaryWeapon* weapon =
            weapons ? weapons->GetSecondaryWeapon(Enums::eSecondaryWeapon(id)) : nullptr;
        damage = weapon ? weapon->GetDisplayDamage(level) : 0;
        return weapon != nullptr;
    }
    if (type == eUpgradeType::CREW_MEMBER) {
        const cHelper* crew = weapons ? weapons->GetCrewMember(Enums::eCrewMembers(id)) : nullptr;
        damage = crew ? crew->GetDisplayDamage(level) : 0;
        return crew != nullptr;
    }
    if (type == eUpgradeType::DRONE) {
        const cDroneHelper* drone = weapons ? weapons->GetDroneHelper(Enums::eDroneType(id)) : nullptr;
        damage = drone ? drone->GetDisplayDamage(level) : 0;
        return drone != nullptr;
    }
    return false;
}

// The cast picks the overload for the kind, since the same id number can name a weapon, a crew
// member or a drone.
cAdsManager::eRewardedAd VideoForUpgrade(eUpgradeType type, int id) {
    switch (type) {
        case eUpgradeType::WEAPON:
            return cAdsManager::GetVideoForUpgrade(Enums::ePlayerWeapon(id));
        case eUpgradeType::SECONDARY_WEAPON:
            return cAdsManager::GetVideoForUpgrade(Enums::eSecondaryWeapon(id));
        case eUpgradeType::CREW_MEMBER:
            return cAdsManager::GetVideoForUpgrade(Enums::eCrewMembers(id));
        case eUpgradeType::DRONE:
            return cAdsManager::GetVideoForUpgrade(Enums::eDroneType(id));
        default:
            return cAdsManager::eRewardedAd::UNDEFINED_WEAPON;
    }
}

// The detail page passes the item's new level as balance and a cost of 0 for a video.
void SendUpgradeEvent(eUpgradeType type, int id, float cost, bool video, int balance, bool cardInfo) {
    meta_pages::sItemTransaction event;
    event.m_ItemName = meta_pages::UpgradeItemName(type);
    event.m_Cost = cost;
    event.m_Currency = video ? Enums::CurrencyUsedType::rv : Enums::CurrencyUsedType::cash;
    event.m_Balance = float(balance);
    event.m_Placement = cardInfo ? Enums::PlacementType::card_info : Enums::PlacementType::armory;
    event.m_ItemId = id;
    meta_pages::SendItemTransaction(event);
}

void SendDroneUnlockEvent(int id, bool gold, Enums::PlacementType placement) {
    meta_pages::sItemTransaction event;
    event.m_ItemName = Enums::ItemNameType::drone_upgrade;
    event.m_Currency = gold ? Enums::CurrencyUsedType::gold : Enums::CurrencyUsedType::rv;
    // The balance is the drone's saved level at the time of sending, not an amount of gold.
    event.m_Balance = float(Level(eUpgradeType::DRONE, id));
    event.m_Placement = placement;
    event.m_ItemId = id;
    meta_pages::SendItemTransaction(event);
}

}  // namespace armory
