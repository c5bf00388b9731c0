// The special waves a stage can carry, in the order content names them.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eSpecialWaveType, NONE = 0, PARATROOPER = 1, TANK = 2, PLANE = 3, WATCH_TOWER = 4, HELICOPTER = 5,
            TROOP_TRUCK = 6, COUNT = 7)
}  // namespace Enums
