// A scroll view: its content moves under the viewport by dragging, glides
// on with inertia and stops at the ends (or, elastic, springs back to them).
// What lies outside the viewport is clipped and not drawn. The normalized
// position runs from 0 at the bottom (or left) to 1 at the top (or right);
// one set before the first layout is kept and applied once the content has
// its size.
#pragma once

#include <optional>

#include "engine/canvas/pointer.h"
#include "engine/content/enum_info.h"
#include "engine/scene/ref.h"

namespace engine {

template <typename T>
class Fields;
class RectTransform;
struct UiRect;

class ScrollRect : public PointerTarget {
    ENGINE_COMPONENT(ScrollRect)
public:
    ENGINE_NESTED_ENUM(eMovement, Clamped, Elastic)
    static void Describe(Fields<ScrollRect>& fields);

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    Vec2 Velocity() const { return m_Velocity; }
    RectTransform* Viewport() const;
    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }

    bool TakesDrags() const override { return IsActiveAndEnabled(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Applies a position waiting for the first layout, and keeps the content in range.
    void AfterLayout();

private:
    void OnFrame() override;
    bool ContentBounds(UiRect* content, UiRect* view) const;
    // How far the content stands beyond its range, per axis (0 when inside).
    Vec2 Overshoot() const;
    void MoveContent(Vec2 delta);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    eMovement m_MovementType = eMovement::Elastic;
    float m_Elasticity = 0.1f;  // seconds to spring back
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;  // share of speed kept after one second

    Vec2 m_Velocity{0, 0};  // reference pixels a second
    bool m_Dragging = false;
    bool m_LaidOut = false;
    std::optional<Vec2> m_Pending;
};

}  // namespace engine
