// The rank icon of a ladder row in the weekly headshot race: the index into a
// row's rank sprites.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eHeadshotEventLevelRank, LOCKED = 0, GOLD = 1, SILVER = 2, BRONZE = 3, WOOD = 4)
}  // namespace Enums
