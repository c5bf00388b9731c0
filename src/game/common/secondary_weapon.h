// The secondary weapons that the charge bar fires.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eSecondaryWeapon, ROCKET_LAUNCHER = 0, GRENADE_LAUNCHER = 1, BOMBING_RUN = 2, COUNT = 3)
}  // namespace Enums
