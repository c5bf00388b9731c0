// The roles a virtual camera can play; one camera per role is shown at a time.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eCameraType, NOT_SET = -1, TITLE = 0, SHOOTING = 1, RESULTS = 2, CROUCHING = 3, RUNNING = 4,
            TITLE_HELICOPTER = 5, RESULTS_COMPLETE_HELICOPTER = 6, RESULTS_FAILED_HELICOPTER = 7, TITLE_FIRST_LEVEL = 8,
            SLOW_MOTION_BULLET = 9, RESULTS_FAILED_SNIPER = 10, SLOW_MOTION_KILL = 11, DECISION = 12)
}  // namespace Enums
