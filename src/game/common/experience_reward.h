// The reward of an experience or league level.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eExperienceReward, CASH = 0, GOLD = 1, CRATE = 2)
}  // namespace Enums
