// What the event system tells the widget a touch went to. A touch that
// begins on an element goes to the nearest pointer target at or above it;
// once it moves far enough, it becomes a drag of the nearest target above
// that takes drags (a scroll view, a slider), and a press it had begun on a
// button is cancelled.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

struct PointerEvent {
    Vec2 position{0, 0};       // screen pixels, y up
    Vec2 delta{0, 0};          // since the last event
    Vec2 pressPosition{0, 0};  // where the touch began
};

class PointerTarget : public Component {
public:
    // Takes presses at all now (interactable, in an interactable group).
    virtual bool AcceptsPress() const { return true; }
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    // The touch lifted (or was taken by a drag, or cancelled).
    virtual void OnPointerUp(const PointerEvent&) {}
    // Lifted over the element it went down on, without dragging.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Another element took the focus (input fields end editing).
    virtual void OnDeselect() {}
};

}  // namespace engine
