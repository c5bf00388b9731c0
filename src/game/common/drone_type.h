// The drones that fly with the player.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eDroneType, NONE = -1, MINIGUN = 0, COUNT = 1)
}  // namespace Enums
