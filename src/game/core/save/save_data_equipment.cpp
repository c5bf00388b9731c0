// The per-item upgrade dictionaries by equipment kind.
#include "engine/base/log.h"
#include "game/core/save/save_data.h"

namespace SaveData {

// Hands out a pointer into this save, so a change made through it changes the stored record. Kinds
// without a dictionary give null, which callers must test before use.
cSaveData::EquipUpgradeDict* cSaveData::GetEquipUpgradeDict(Enums::eEquipType type) {
    switch (type) {
        case Enums::eEquipType::WEAPON:
            return &weaponUpgrades;
        case Enums::eEquipType::SECONDARY_WEAPON:
            return &secondaryWeaponUpgrades;
        case Enums::eEquipType::SOLDIER:
            return &soldierUpgrades;
        case Enums::eEquipType::DRONE:
            return &droneUpgrades;
        case Enums::eEquipType::MELEE:
            return &meleeUpgrades;
        default:
            return nullptr;
    }
}

int cSaveData::GetEquipUpgradeLevel(Enums::eEquipType type, int subtype) {
    EquipUpgradeDict* dict = GetEquipUpgradeDict(type);
    if (!dict) return 0;
    // A lookup with find leaves the dictionary alone; operator[] would add an entry for an item
    // that was merely asked about. A missing entry reads as 0.
    auto found = dict->find(subtype);
    return found == dict->end() ? 0 : found->second.level;
}

int cSaveData::GetEquipUpgradeCardsCount(Enums::eEquipType type, int subtype) {
    EquipUpgradeDict* dict = GetEquipUpgradeDict(type);
    if (!dict) return 0;
    auto found = dict->find(subtype);
    return found == dict->end() ? 0 : found->second.cardsCount;
}

void cSaveData::IncreaseEquipUpgradeLevel(Enums::eEquipType type, int subtype) {
    // operator[] creates the entry when the subtype has none, so the first upgrade of an item
    // needs no setup.
    if (EquipUpgradeDict* dict = GetEquipUpgradeDict(type)) (*dict)[subtype].level += 1;
}

void cSaveData::AddEquipUpgradeCards(Enums::eEquipType type, int subtype, int cards) {
    if (EquipUpgradeDict* dict = GetEquipUpgradeDict(type)) (*dict)[subtype].cardsCount += cards;
}

void cSaveData::SpendEquipUpgradeCards(Enums::eEquipType type, int subtype, int cards) {
    EquipUpgradeDict* dict = GetEquipUpgradeDict(type);
    // The empty iterator only fills the other branch. The test of dict on the next line has to
    // come first, so that this iterator is not compared with end().
    auto found = dict ? dict->find(subtype) : EquipUpgradeDict::iterator{};
    if (!dict || found == dict->end()) {
        engine::log::Error("Spend upgrade cards: no entry for {} {}", engine::EnumName(type), subtype);
        return;
    }
    found->second.cardsCount -= cards;
}

}  // namespace SaveData
