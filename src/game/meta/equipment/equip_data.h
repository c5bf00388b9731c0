// The equipment database: every piece of equipment by kind, with its rarity,
// the level after which it unlocks and its cost curve. The tabbed armory
// builds its tabs and cards from it; it is linked to the cohort item lists
// only through the item id.
#pragma once

#include <vector>

#include "engine/content/assets.h"
#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "game/common/drone_type.h"
#include "game/common/equip_type.h"

namespace Enums {
ENGINE_ENUM(eRarityType, NONE = -1, COMMON = 0, RARE = 1, EPIC = 2)
ENGINE_ENUM(eWeaponType, NONE = -1, GATLING = 0, BURST = 1, ALTERNATING_BARRELS = 2, SHOTGUN = 3, DOUBLE_GATLING = 4,
            TRIPLE_GATLING = 5)
ENGINE_ENUM(eSecondaryWeaponType, NONE = -1, ROCKET_LAUNCHER = 0, GRENADE_LAUNCHER = 1, BOMBING_RUN = 2)
ENGINE_ENUM(eSoldierType, NONE = -1, RIFLE = 0, ROCKET = 1, GRENADE = 2)
ENGINE_ENUM(eMeleeType, NONE = -1, DOG = 0, BEAR = 1)
}  // namespace Enums

// What every record shares; the item id comes from the kind's slot enum.
class cEquipData {
public:
    virtual ~cEquipData() = default;
    virtual int ItemID() const = 0;

    // baseCost x costMultiplier ^ level in single precision, half to even.
    int GetCostForLevel(int level) const;

    Enums::eEquipType type = Enums::eEquipType::NONE;
    Enums::eRarityType rarity = Enums::eRarityType::NONE;
    int unlockAfterLevel = 0;
    int baseCost = 0;
    float costMultiplier = 1;
};

class cDamageEquipData : public cEquipData {
public:
    std::vector<float> damageModifiers;  // one per level
};

template <typename T>
class cDamageEquipDataOf : public cDamageEquipData {
public:
    int ItemID() const override { return static_cast<int>(slotType); }

    static void Describe(engine::Fields<cDamageEquipDataOf>& fields) {
        fields.Add("type", &cDamageEquipDataOf::type);
        fields.Add("rarity", &cDamageEquipDataOf::rarity);
        fields.Add("unlockAfterLevel", &cDamageEquipDataOf::unlockAfterLevel);
        fields.Add("baseCost", &cDamageEquipDataOf::baseCost);
        fields.Add("costMultiplier", &cDamageEquipDataOf::costMultiplier);
        fields.Add("damageModifiers", &cDamageEquipDataOf::damageModifiers);
        fields.Add("slotType", &cDamageEquipDataOf::slotType);
    }

    T slotType = T::NONE;
};

using cWeaponEquipData = cDamageEquipDataOf<Enums::eWeaponType>;
using cSecondaryWeaponEquipData = cDamageEquipDataOf<Enums::eSecondaryWeaponType>;
using cSoldierEquipData = cDamageEquipDataOf<Enums::eSoldierType>;
using cDroneEquipData = cDamageEquipDataOf<Enums::eDroneType>;
using cMeleeEquipData = cDamageEquipDataOf<Enums::eMeleeType>;

class cEquipDBSO : public engine::DataAsset {
    ENGINE_DATA_ASSET(cEquipDBSO)
public:
    static void Describe(engine::Fields<cEquipDBSO>& fields);

    std::vector<cWeaponEquipData> weapons;
    std::vector<cSecondaryWeaponEquipData> secondaryWeapons;
    std::vector<cSoldierEquipData> soldiers;
    std::vector<cDroneEquipData> drones;
    std::vector<cMeleeEquipData> melees;
};
