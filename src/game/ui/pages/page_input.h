// The first finger as the pages read it: through the input manager, so a
// press that a page show or a button reset does not act again.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {
class RectTransform;
}

namespace pages {

// True while the first finger's press is held since a press-down that was
// not reset; position in pixels, y up.
bool IsPressed(engine::Vec2& position);
void ResetInput();
// The screen height in pixels.
int ScreenHeight();

// The pages that play or continue on a tap anywhere share these.
// A press held on a page shown for shownFor seconds that may start play:
// none in the first quarter second, while pages change, while the privacy
// popup or a rewarded video is up, or over the settings or airplane-mode page.
bool IsPlayPress(float shownFor, engine::Vec2& position);
// The tap band: a press is refused in the bottom or top sixteenth of the
// screen (integer pixels).
bool IsOutsideEdgeBands(engine::Vec2 position, int screenHeight);
// True when an active rectangle of the list contains the screen point.
bool HitsActiveRect(const std::vector<engine::RectTransform*>& rects, engine::Vec2 position);

}  // namespace pages
