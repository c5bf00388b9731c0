// Small sums of the map page: where the background sits, and moving an
// interface point between rectangles through the screen, so a point keeps
// its place whichever parent it is measured in.
#pragma once

#include "engine/base/math.h"

namespace engine {
class RectTransform;
}

namespace map {

// The anchored position of a map of (scaled) size mapSize inside a root of
// size root for a point p in [0, 1]^2: a map larger than the root always
// covers it, and p chooses which part shows.
engine::Vec2 BackgroundOffset(engine::Vec2 root, engine::Vec2 mapSize, engine::Vec2 p);

// Screen pixels of a rectangle's pivot.
engine::Vec2 ScreenPivot(const engine::RectTransform& rect);
// Screen pixels of a point of a rectangle: anchor in fractions of it, plus
// an offset in its reference pixels.
engine::Vec2 ScreenPointOf(const engine::RectTransform& rect, engine::Vec2 anchor, engine::Vec2 offset);
// Puts the rectangle's pivot on a screen point, anchored at the middle of
// its parent. False when the parent is squashed flat.
bool PlaceAtScreen(engine::RectTransform& rect, engine::Vec2 screen);
// The rectangle's pivot in its parent's space, measured from the parent's
// middle (as PlaceAtScreen anchors it).
engine::Vec2 CentredPosition(const engine::RectTransform& rect);

// Writes the places of a rectangle and everything below it into their
// transforms now, rather than at the frame's layout step.
void ApplyTree(engine::RectTransform& rect);

// Anchors `end` to a point of `frame` and keeps it there under `under`.
void PlaceUnder(engine::RectTransform& end, const engine::RectTransform& frame, engine::Vec2 anchor,
                engine::Vec2 offset, const engine::RectTransform& under);

}  // namespace map
