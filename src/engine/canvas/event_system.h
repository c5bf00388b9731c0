// Turns the first touch into widget events: on touch-down it hit-tests the
// canvases top-most first and presses the nearest pointer target above the
// element hit; moving beyond a small distance makes it a drag of the nearest
// target that takes drags (the press is then cancelled, so a drag that began
// on a button in a list scrolls the list and clicks nothing); lifting over
// the pressed element clicks it. Tools find and press buttons by name here,
// through the same hit test.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/ref.h"

namespace engine {

class CanvasSystem;
class Button;

class EventSystem {
public:
    explicit EventSystem(CanvasSystem& system) : m_System(system) {}

    // Reads this frame's touches; the canvas system runs it at Phase::Input.
    void Process();
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position, bool cancelled);

    void SetFocus(PointerTarget* target);
    PointerTarget* Focus() const { return m_Focus.Get(); }
    bool IsPointerOverInterface(Vec2 screen) const;
    // The pointer target a touch at this point would press, or null.
    PointerTarget* TargetAt(Vec2 screen) const;

    // Buttons that a tap at their middle would reach, in draw order.
    std::vector<Button*> VisibleButtons() const;
    // The middle of the visible button of that name, if a tap there reaches it.
    std::optional<Vec2> ButtonTapPoint(std::string_view name) const;
    // Taps that point through the input queue (down now, up a frame later); false when no such button shows.
    bool PressButton(std::string_view name) const;

    // Screen pixels a touch may wander before it counts as a drag.
    float DragThreshold() const;

private:
    CanvasSystem& m_System;
    Ref<PointerTarget> m_Pressed;
    Ref<PointerTarget> m_DragCandidate;
    Ref<PointerTarget> m_Dragging;
    Ref<PointerTarget> m_Focus;
    PointerEvent m_Event;
    bool m_Down = false;
};

}  // namespace engine
