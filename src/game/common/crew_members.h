// The crew members who fight beside the player.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eCrewMembers, NONE = -1, RIFLE = 0, ANTI_AIR = 1, EXPLOSIVE = 2, COUNT = 3)
}  // namespace Enums
