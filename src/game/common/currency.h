// The player's currencies, as the save manager addresses them.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eCurrency, NONE = -1, CASH = 0, GOLD = 1, XP = 2, LEAGUE_XP = 3, SCRAP = 4)
}  // namespace Enums
