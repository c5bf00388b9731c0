// Visibility of an interface rectangle: how many of its corners lie on the
// screen. The armory's card badges show only on fully visible cards.
#pragma once

#include "engine/base/math.h"

namespace engine {
class RectTransform;
}

namespace RendererExtensions {

// screen: the pixels the canvas covers.
int CountCornersVisibleFrom(const engine::RectTransform& rect, engine::IVec2 screen);
// The same on the screen of the rectangle's world.
int CountCornersVisibleFrom(const engine::RectTransform& rect);
bool IsFullyVisibleFrom(const engine::RectTransform& rect);
bool IsVisibleFrom(const engine::RectTransform& rect);

}  // namespace RendererExtensions
