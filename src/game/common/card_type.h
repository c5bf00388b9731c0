// What one entry of a crate holds: a currency or the cards of an item kind.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eCard, CASH = 0, GOLD = 1, WEAPON = 2, SECONDARY_WEAPON = 3, CREW = 4, SCRAP = 5, DRONE = 6, COUNT = 7)
}  // namespace Enums
