/*
 * Works out a rectangle from anchors, pivot and size by asking the parents for theirs, and turns
 * it into a local position. Only that position is stored: Rect() climbs the parents at each call,
 * up to the root canvas or the first parent without a RectTransform. The setters change their
 * inputs and then call Apply(), which writes this element's own transform. The screen queries also
 * read the world matrix, so they rely on Apply() having placed this element and those above it.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

namespace engine {

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("m_AnchorMin", &RectTransform::m_AnchorMin);
    fields.Add("m_AnchorMax", &RectTransform::m_AnchorMax);
    fields.Add("m_Pivot", &RectTransform::m_Pivot);
    fields.Add("m_AnchoredPosition", &RectTransform::m_AnchoredPosition);
    fields.Add("m_SizeDelta", &RectTransform::m_SizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Apply();
}
void RectTransform::SetPivot(Vec2 value) {
    m_Pivot = value;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vec2 value) {
    m_AnchoredPosition = value;
    Apply();
}
void RectTransform::SetSizeDelta(Vec2 value) {
    m_SizeDelta = value;
    Apply();
}

// Solves Rect()'s size formula for the size delta: with a parent 400 wide and anchors at 0 and 1,
// asking for 300 stores 300 - 400 = -100.
void RectTransform::SetSize(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[axis] : 0.0f;
    m_SizeDelta[axis] = size - parentSize * (m_AnchorMax[axis] - m_AnchorMin[axis]);
    Apply();
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // Goes on climbing after a hit, so of nested canvases the topmost is returned.
    for (const RectTransform* node = this; node; node = node->ParentRect())
        if (Canvas* canvas = node->GetComponent<Canvas>()) found = canvas;
    return found;
}

UiRect RectTransform::Rect() const {
    Vec2 size = m_SizeDelta;
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        return UiRect{{0, 0}, canvas->ReferenceSize()};  // the screen, from its bottom-left corner
    }
    // With a parent 400 wide, anchors 0.25 and 0.75 and a size delta of 20, the width is 20 + 200
    // = 220; a pivot of 0.5 then gives -110 to 110.
    if (const RectTransform* parent = ParentRect()) {
        size += parent->Size() * (m_AnchorMax - m_AnchorMin);
    }
    UiRect rect;
    rect.min = -m_Pivot * size;
    rect.max = rect.min + size;
    return rect;
}

Vec2 RectTransform::PivotInParent() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return m_AnchoredPosition;
    // In a parent spanning -200 to 200, anchors 0.25 and 0.75 lie at -100 and 100; a pivot of 0.5
    // falls at 0, and the anchored position is added to that.
    const UiRect parentRect = parent->Rect();
    const Vec2 anchorLow = parentRect.min + parentRect.Size() * m_AnchorMin;
    const Vec2 anchorHigh = parentRect.min + parentRect.Size() * m_AnchorMax;
    return anchorLow + (anchorHigh - anchorLow) * m_Pivot + m_AnchoredPosition;
}

void RectTransform::Apply() {
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRoot()) return;  // the canvas places itself
    Transform& transform = GetTransform();
    const Vec2 position = PivotInParent();
    const Vec3& current = transform.LocalPosition();
    if (current.x != position.x || current.y != position.y)
        transform.SetLocalPosition(Vec3(position.x, position.y, current.z));
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
    const UiRect rect = Rect();
    const Mat4& world = GetTransform().LocalToWorld();
    const Vec2 local[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    for (int i = 0; i < 4; ++i) out[i] = Vec2(world * Vec4(local[i], 0, 1));
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2* local) const {
    // Only the plane's own 2-D part is inverted, so a flat z never matters.
    const Mat4& world = GetTransform().LocalToWorld();
    const float a = world[0][0], b = world[1][0], c = world[0][1], d = world[1][1];
    // At scale 2 with the pivot on screen at (100, 50), the point (120, 70) has offset (20, 20)
    // and determinant 4, which gives local (10, 10).
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f) return false;
    const Vec2 offset = screen - Vec2(world[3][0], world[3][1]);
    *local = Vec2(d * offset.x - b * offset.y, -c * offset.x + a * offset.y) / determinant;
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenToLocal(screen, &local) && Rect().Contains(local);
}

ENGINE_REGISTER_COMPONENT(RectTransform)

}  // namespace engine
