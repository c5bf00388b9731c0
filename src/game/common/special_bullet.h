// The special bullets a player can pick for one level.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eSpecialBullet, NOT_SET = -1, FIRE_BULLET = 0, FAST_BULLET = 1, ICE_BULLET = 2, ELECTRIC_BULLET = 3,
            EXPLOSIVE_BULLET = 4)
}  // namespace Enums
