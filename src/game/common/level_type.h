// The kinds of level the campaign plays; the level data names one.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eLevelType, NORMAL = 0, SNIPER = 1, HELICOPTER = 2, CONVOY = 3, BOSS = 4, AIR_FIGHT = 5, BASE_ASSAULT = 6,
            CAR_CHASE = 7)

// HELICOPTER, AIR_FIGHT and BASE_ASSAULT carry the player in a helicopter.
inline bool IsHelicopterLevel(eLevelType type) {
    return type == eLevelType::HELICOPTER || type == eLevelType::AIR_FIGHT || type == eLevelType::BASE_ASSAULT;
}
}  // namespace Enums
