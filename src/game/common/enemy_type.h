// The enemy kinds; each has its own enemy pool.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eEnemyType, BASIC = 0, BIG = 1, FAST = 2, HELICOPTER = 3, TANK = 4, PLANE = 5, ROCKET_LAUNCHER = 6,
            PARATROOPER = 7, SHOOTER = 8, SHOOTER_DRONE = 9, HUMMER = 10, BOSS_TANK = 11, GUNNER = 12,
            BOSS_HELICOPTER = 13, BOSS_PLANE = 14, TROOP_TRUCK = 15, AIRFIGHT_HELICOPTER = 16, MOTORCYCLE = 17,
            CAR = 18, COUNT = 19)
}  // namespace Enums
