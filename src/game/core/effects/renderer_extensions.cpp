/*
 * Counts the corners of a rectangle that fall inside the screen, and answers the two visibility
 * questions from that count.
 */
#include "game/core/effects/renderer_extensions.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"

namespace RendererExtensions {

int CountCornersVisibleFrom(const engine::RectTransform& rect, engine::IVec2 screen) {
    engine::Vec2 corners[4];
    rect.WorldCorners(corners);  // already screen pixels
    int visible = 0;
    // The borders count as inside: on a screen 1920 wide, x of 0 and x of 1920 both pass.
    for (const engine::Vec2& corner : corners)
        if (corner.x >= 0 && corner.y >= 0 && corner.x <= float(screen.x) && corner.y <= float(screen.y)) ++visible;
    return visible;
}

int CountCornersVisibleFrom(const engine::RectTransform& rect) {
    return CountCornersVisibleFrom(rect, engine::CanvasSystem::Of(engine::World::Current()).ScreenSize());
}

// A rectangle is convex, so four corners inside mean that all of it is inside.
bool IsFullyVisibleFrom(const engine::RectTransform& rect) { return CountCornersVisibleFrom(rect) == 4; }
bool IsVisibleFrom(const engine::RectTransform& rect) { return CountCornersVisibleFrom(rect) > 0; }

}  // namespace RendererExtensions
