// The first finger as the pages read it: through the input manager, so a
// press that a page show or a button reset does not act again.
#pragma once

#include "engine/base/math.h"

namespace pages {

// True while the first finger's press is held since a press-down that was
// not reset; position in pixels, y up.
bool IsPressed(engine::Vec2& position);
void ResetInput();
// The screen height in pixels.
int ScreenHeight();

}  // namespace pages
