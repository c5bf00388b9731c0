// The rectangle an interface element occupies, laid out against its parent's
// rectangle: anchors (fractions of the parent), a pivot (a fraction of its
// own size), a position of the pivot from the anchors, and a size added to
// the anchors' span. Units are reference pixels of the canvas; the canvas's
// scale turns them into screen pixels. The rectangle is computed from the
// parents on demand, so it can be read before any layout ran, under an
// inactive parent as well.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;
class Canvas;

struct UiRect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
};

class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    static void Describe(Fields<RectTransform>& fields);

    const Vec2& AnchorMin() const { return m_AnchorMin; }
    const Vec2& Pivot() const { return m_Pivot; }
    const Vec2& AnchoredPosition() const { return m_AnchoredPosition; }
    const Vec2& SizeDelta() const { return m_SizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    // Sets the size along one axis (0 x, 1 y) whatever the anchors.
    void SetSize(int axis, float size);

    // In this object's local space: the pivot is at the origin.
    UiRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    // Where the pivot sits in the parent's local space.
    Vec2 PivotInParent() const;
    RectTransform* ParentRect() const;
    Canvas* RootCanvas() const;

    // Writes the pivot's place into the transform; layout calls it top-down.
    void Apply();

    // Screen pixels (y up) of this rectangle's corners, in the order
    // bottom-left, bottom-right, top-right, top-left.
    void WorldCorners(Vec2 out[4]) const;
    // The screen point in this rectangle's local space; false when the
    // element is squashed flat on x or y (depth is ignored, so a scale of 0
    // on z alone still works).
    bool ScreenToLocal(Vec2 screen, Vec2* local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    void OnActivate() override { Apply(); }

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_AnchoredPosition{0, 0};
    Vec2 m_SizeDelta{100, 100};
};

}  // namespace engine
