// The kinds of equipment an armory card can hold; the values match the
// upgrade types they stand for.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eEquipType, NONE = -1, WEAPON = 0, SECONDARY_WEAPON = 1, SOLDIER = 2, DRONE = 3, MELEE = 4)
}  // namespace Enums
