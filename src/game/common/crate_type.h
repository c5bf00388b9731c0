// The kinds of crates: bought in the shop, given after a level, for an
// experience level or a league promotion.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eCrate, NOT_SET = -1, SHOP_SMALL = 0, SHOP_MEDIUM = 1, SHOP_LARGE = 2, SHOP_RV = 3, LEVEL_COMPLETE = 4,
            FIRST_CRATE = 5, LEVEL_COMPLETE_V2 = 6, EXPERIENCE_LEVEL = 7, LEAGUE_CRATE = 8, COUNT = 9)
}  // namespace Enums
