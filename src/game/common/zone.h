// The seven zones a level can be dressed as.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eZone, SAND = 0, SNOW = 1, JUNGLE = 2, URBAN = 3, AIRPORT = 4, BEACH = 5, BATTLEFIELD = 6)
}  // namespace Enums
