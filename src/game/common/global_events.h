// Events the update hub delivers at the end of a frame to those registered for them.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
ENGINE_ENUM(eGlobalEvents, TRY_SHOW_DIORAMA = 0)
}  // namespace Enums
