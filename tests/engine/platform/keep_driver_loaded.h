// Tests that make a GL context without a Window keep the driver loaded the
// same way the window does (see engine::KeepLoadedLibraries).
#pragma once

#include "engine/platform/window.h"

namespace engine::testing {

inline void KeepDriverLoaded() { KeepLoadedLibraries(); }

}  // namespace engine::testing
