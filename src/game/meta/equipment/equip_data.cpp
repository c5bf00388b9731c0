/*
 * Computes upgrade costs and lists the database's fields, one per kind of equipment.
 */
#include "game/meta/equipment/equip_data.h"

#include <cmath>

#include "engine/base/math.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_DATA_ASSET(cEquipDBSO)

int cEquipData::GetCostForLevel(int level) const {
    // Level 0 costs baseCost itself. A base of 3 with multiplier 1.5 gives 4.5 at level 1, which
    // rounds to 4.
    const float cost = std::pow(costMultiplier, float(level)) * float(baseCost);
    return int(std::nearbyint(cost));  // the default rounding mode goes half to even
}

void cEquipDBSO::Describe(engine::Fields<cEquipDBSO>& fields) {
    fields.Add("weapons", &cEquipDBSO::weapons);
    fields.Add("secondaryWeapons", &cEquipDBSO::secondaryWeapons);
    fields.Add("soldiers", &cEquipDBSO::soldiers);
    fields.Add("drones", &cEquipDBSO::drones);
    fields.Add("melees", &cEquipDBSO::melees);
}
