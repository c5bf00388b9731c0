/*
 * Converts points between rectangles by way of screen pixels: one half reads a rectangle's world
 * corners, the other maps pixels into a parent's space, measured from its middle. The results are
 * only as current as the transforms, which ApplyTree brings up to date.
 */
#include "game/ui/map/map_geometry.h"

#include <glm/geometric.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"

namespace map {

// The y axis runs against p: a 300 by 400 map in a 100 by 200 root sits at (-100, 100) for p = (0,
// 0) and at (100, -100) for p = (1, 1).
engine::Vec2 BackgroundOffset(engine::Vec2 root, engine::Vec2 mapSize, engine::Vec2 p) {
    const float a = root.x / 2 - mapSize.x / 2;
    const float b = mapSize.x / 2 - root.x / 2;
    const float c = mapSize.y / 2 - root.y / 2;
    const float d = root.y / 2 - mapSize.y / 2;
    return {a + (b - a) * p.x, c + (d - c) * p.y};
}

engine::Vec2 ScreenPointOf(const engine::RectTransform& rect, engine::Vec2 anchor, engine::Vec2 offset) {
    engine::Vec2 corners[4];
    rect.WorldCorners(corners);
    const engine::Vec2 across = corners[1] - corners[0];
    const engine::Vec2 up = corners[3] - corners[0];
    const engine::Vec2 size = rect.Size();
    // Pixels per reference unit: 200 units drawn 100 pixels wide give 0.5. An axis of zero size
    // ignores its offset.
    const engine::Vec2 perUnitX = size.x != 0 ? across / size.x : engine::Vec2{0};
    const engine::Vec2 perUnitY = size.y != 0 ? up / size.y : engine::Vec2{0};
    return corners[0] + across * anchor.x + up * anchor.y + perUnitX * offset.x + perUnitY * offset.y;
}

engine::Vec2 ScreenPivot(const engine::RectTransform& rect) { return ScreenPointOf(rect, rect.Pivot(), {0, 0}); }

bool PlaceAtScreen(engine::RectTransform& rect, engine::Vec2 screen) {
    engine::RectTransform* parent = rect.ParentRect();
    engine::Vec2 local;
    if (!parent || !parent->ScreenToLocal(screen, &local)) return false;
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(local - parent->Rect().Center());
    return true;
}

// (0, 0) also stands for failure.
engine::Vec2 CentredPosition(const engine::RectTransform& rect) {
    engine::RectTransform* parent = rect.ParentRect();
    engine::Vec2 local;
    if (!parent || !parent->ScreenToLocal(ScreenPivot(rect), &local)) return {0, 0};
    return local - parent->Rect().Center();
}

void ApplyTree(engine::RectTransform& rect) {
    rect.GetObject().VisitTree([](engine::Object& object) {
        if (auto* own = object.GetComponent<engine::RectTransform>()) own->Apply();
    });
}

// Worked out once, in the parent `end` has now; call it again after `frame` moves.
void PlaceUnder(engine::RectTransform& end, const engine::RectTransform& frame, engine::Vec2 anchor,
                engine::Vec2 offset, const engine::RectTransform&) {
    PlaceAtScreen(end, ScreenPointOf(frame, anchor, offset));
}

}  // namespace map
