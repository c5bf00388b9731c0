// The kinds of armory items; an item is a kind plus an id within it.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eUpgradeType, NOT_SET = -1, WEAPON = 0, SECONDARY_WEAPON = 1, CREW_MEMBER = 2, DRONE = 3, MELEE = 4,
            COUNT = 5)
}  // namespace Enums
