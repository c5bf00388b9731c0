/*
 * Scrolls by changing the content's anchored position, and measures afresh where the content
 * stands against the viewport each time it needs to know. A drag moves the content directly and
 * builds up a velocity; after release OnFrame() spends that velocity, or pulls overshooting
 * elastic content back. Until the first AfterLayout() the sizes can't be relied on, so a requested
 * position waits in m_Pending and OnFrame() does nothing. Overshoot() is the shared measure of the
 * limits, and adding its negative brings the content back in range.
 */
#include "engine/canvas/scroll_rect.h"

#include "engine/canvas/rect_mask.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Add("m_Content", &ScrollRect::m_Content);
    fields.Add("m_Viewport", &ScrollRect::m_Viewport);
    fields.Add("m_Horizontal", &ScrollRect::m_Horizontal);
    fields.Add("m_Vertical", &ScrollRect::m_Vertical);
    fields.Add("m_MovementType", &ScrollRect::m_MovementType);
    fields.Add("m_Elasticity", &ScrollRect::m_Elasticity);
    fields.Add("m_Inertia", &ScrollRect::m_Inertia);
    fields.Add("m_DecelerationRate", &ScrollRect::m_DecelerationRate);
}

// Without a viewport of its own, the view scrolls inside this object's rectangle.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = m_Viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

// Both rectangles in the viewport's space.
bool ScrollRect::ContentBounds(UiRect* content, UiRect* view) const {
    const RectTransform* viewport = Viewport();
    const RectTransform* inner = m_Content.Get();
    if (!viewport || !inner) return false;
    *view = viewport->Rect();
    const UiRect own = inner->Rect();
    // The content is a descendant of the viewport; go up through the transforms between.
    // Scroll content is laid out unscaled, so the offsets simply add up.
    Vec2 offset(0, 0);
    // Sums transform positions, which SetAnchoredPosition() updates at once, so a measurement
    // right after MoveContent() sees the move. Reaching the root without meeting the viewport
    // means the content isn't below it, and there is no answer.
    const Transform* node = &inner->GetTransform();
    for (; node && node != &viewport->GetTransform(); node = node->Parent()) offset += Vec2(node->LocalPosition());
    if (!node) return false;
    *content = {own.min + offset, own.max + offset};
    return true;
}

Vec2 ScrollRect::NormalizedPosition() const {
    // A waiting position is reported as if it were applied, so SetVerticalNormalizedPosition()
    // keeps an x set earlier, before the layout.
    if (m_Pending) return *m_Pending;
    UiRect content, view;
    if (!ContentBounds(&content, &view)) return {0, 0};
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // Content 1000 tall in a view of 400 has a range of 600; with its low edge 150 below the
        // view's, the position is 150 / 600 = 0.25. Content that fits reads as top and left.
        const float range = content.Size()[axis] - view.Size()[axis];
        result[axis] = range <= 0 ? (axis == 1 ? 1.0f : 0.0f) : (view.min[axis] - content.min[axis]) / range;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    m_Velocity = {0, 0};
    if (!m_LaidOut) {
        m_Pending = position;  // the content has no size yet: wait for the first layout
        return;
    }
    UiRect content, view;
    if (!ContentBounds(&content, &view)) return;
    Vec2 delta(0, 0);
    for (int axis = 0; axis < 2; ++axis) {
        // Runs NormalizedPosition() backwards: 0.25 of a range of 600 puts the content's low edge
        // 150 below the view's. The position isn't clamped here.
        const float range = std::max(content.Size()[axis] - view.Size()[axis], 0.0f);
        const float wantedMin = range > 0 ? view.min[axis] - position[axis] * range
                                          : (axis == 1 ? view.max[axis] - content.Size()[axis] : view.min[axis]);
        delta[axis] = wantedMin - content.min[axis];
    }
    MoveContent(delta);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* content = m_Content.Get();
    if (!content || (delta.x == 0 && delta.y == 0)) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
}

// The sign tells the side. For a view from 0 to 400 and content 1000 long, the low edge may lie
// between -600 and 0: at 30 the result is 30, at -650 it is -50.
Vec2 ScrollRect::Overshoot() const {
    UiRect content, view;
    if (!ContentBounds(&content, &view)) return {0, 0};
    Vec2 result(0, 0);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = std::max(content.Size()[axis] - view.Size()[axis], 0.0f);
        // The content's low edge may go from view.min - range up to view.min;
        // short content sits at the top (or left) edge.
        const float high = axis == 1 && range == 0 ? view.max[axis] - content.Size()[axis] : view.min[axis];
        const float low = axis == 1 && range == 0 ? high : view.min[axis] - range;
        if (content.min[axis] > high) result[axis] = content.min[axis] - high;
        if (content.min[axis] < low) result[axis] = content.min[axis] - low;
    }
    return result;
}

void ScrollRect::AfterLayout() {
    // Must be set before the waiting position is applied, or SetNormalizedPosition() would only
    // store it again.
    m_LaidOut = true;
    if (m_Pending) {
        const Vec2 position = *m_Pending;
        m_Pending.reset();
        SetNormalizedPosition(position);
    }
    // The layout may have changed the sizes, so the limits are enforced again; elastic content is
    // left to OnFrame().
    if (m_MovementType == eMovement::Clamped && !m_Dragging) MoveContent(-Overshoot());
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    m_Dragging = true;
    m_Velocity = {0, 0};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const RectTransform* viewport = Viewport();
    if (!viewport) return;
    // Finger movement comes in screen pixels, the content moves in reference pixels.
    const Vec3 scale = viewport->GetTransform().LossyScale();
    Vec2 delta(scale.x != 0 ? event.delta.x / scale.x : 0, scale.y != 0 ? event.delta.y / scale.y : 0);
    if (!m_Horizontal) delta.x = 0;
    if (!m_Vertical) delta.y = 0;
    // Equal signs mean pulling further out: at an overshoot of 30, a delta of 9 becomes 3, while
    // -9 pulls back in full.
    const Vec2 before = Overshoot();
    // Beyond the ends, an elastic view gives way at a third of the finger's pace.
    for (int axis = 0; axis < 2; ++axis)
        if (m_MovementType == eMovement::Elastic && before[axis] * delta[axis] > 0) delta[axis] /= 3;
    MoveContent(delta);
    if (m_MovementType == eMovement::Clamped) MoveContent(-Overshoot());
    const float dt = Time::UnscaledDelta();
    // Averages with the earlier velocity, so one uneven event doesn't decide the glide: from rest,
    // 10 pixels in 0.02 seconds give 250, not 500.
    if (dt > 0) m_Velocity = glm::mix(m_Velocity, delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    m_Dragging = false;
    if (!m_Inertia) m_Velocity = {0, 0};
}

void ScrollRect::OnFrame() {
    const float dt = Time::UnscaledDelta();
    if (m_Dragging || dt <= 0 || !m_LaidOut) return;
    const Vec2 overshoot = Overshoot();
    Vec2 move(0, 0);
    for (int axis = 0; axis < 2; ++axis) {
        if (overshoot[axis] != 0 && m_MovementType == eMovement::Elastic) {
            // Springs back over about m_Elasticity seconds.
            const float back = -overshoot[axis] * std::min(dt / std::max(m_Elasticity, 1e-3f), 1.0f);
            // Each frame takes a share of what is left, which alone would never reach zero, so a
            // step under half a pixel jumps to the end. With 30 left, 0.1 seconds of elasticity
            // and a frame of 0.016, the step is 4.8.
            move[axis] = std::abs(back) < 0.5f ? -overshoot[axis] : back;
            m_Velocity[axis] = 0;
        } else {
            // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
            // speed of 1000 is 135 after one second, however many frames that took.
            m_Velocity[axis] *= std::pow(m_DecelerationRate, dt);
            if (std::abs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
            move[axis] = m_Velocity[axis] * dt;
        }
    }
    MoveContent(move);
    if (m_MovementType == eMovement::Clamped) {
        const Vec2 over = Overshoot();
        if (over != Vec2(0, 0)) {
            MoveContent(-over);
            m_Velocity = {0, 0};
        }
    }
}

ENGINE_REGISTER_COMPONENT(ScrollRect)
ENGINE_REGISTER_COMPONENT(RectMask)

}  // namespace engine
