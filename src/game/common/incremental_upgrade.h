// The upgrades bought with cash level by level (offline earnings, damage, helpers).
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eIncrementalUpgrade, OFFLINE_EARNINGS = 0, DAMAGE = 1, HELPER_EXPLOSIVE = 2, HELPER_ANTI_AIR = 3,
            HELPER_RIFLE = 4, DRONE_MINIGUN = 5)
}  // namespace Enums
