// The player's primary guns.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(ePlayerWeapon, GATLING = 0, DOUBLE_GATLING = 1, TRIPLE_GATLING = 2, ALTERNATING_BARRELS = 3, BURST = 4,
            SHOTGUN = 5, COUNT = 6)
}  // namespace Enums
