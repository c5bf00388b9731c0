// The side of the player's helicopter that faces the fight while it flies a path.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eSide, FRONT = 0, RIGHT = 1, LEFT = 2, BOTTOM = 3)
}  // namespace Enums
