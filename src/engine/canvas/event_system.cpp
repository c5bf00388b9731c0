/*
 * Carries one touch from press to release as a small state machine. Process reads the first touch
 * and calls Down, Move or Up; Down picks a press target and a drag candidate from a single hit
 * test, Move may turn the candidate into the drag, and Up ends both and decides on the click. The
 * targets are held in Refs and fetched again at each step, since widgets may go away between
 * frames. The button queries at the end use the same hit test, so they find what a finger would.
 */
#include "engine/canvas/event_system.h"

#include <glm/geometric.hpp>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
// The nearest target at or above the object that passes the test.
template <typename Test>
PointerTarget* NearestAbove(Object* object, Test&& test) {
    // Runs on every frame that a finger is down; reads the components in place.
    for (Object* node = object; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* target = dynamic_cast<PointerTarget*>(component.get());
            // On one object the first matching component wins; a disabled or refusing target lets
            // the search go on upward.
            if (target && target->IsActiveAndEnabled() && test(*target)) return target;
        }
    }
    return nullptr;
}
}  // namespace

// Taken from the height, so the feel is alike across resolutions: 1920 pixels give about 11.5.
float EventSystem::DragThreshold() const { return float(m_System.ScreenSize().y) * 0.006f; }

void EventSystem::Process() {
    if (input::TouchCount() == 0) {
        // The touch vanished without an end phase. It is closed as cancelled at its last known
        // place, so no widget stays pressed and nothing is clicked.
        if (m_Down) Up(m_Event.position, true);
        return;
    }
    const Touch& touch = input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            // A second start without an end between: the old press is released first, because Down
            // overwrites its targets.
            if (m_Down) Up(m_Event.position, true);
            Down(touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (m_Down) Move(touch.position);
            break;
        case TouchPhase::Ended:
            if (m_Down) Up(touch.position, false);
            break;
        case TouchPhase::Canceled:
            if (m_Down) Up(touch.position, true);
            break;
    }
}

PointerTarget* EventSystem::TargetAt(Vec2 screen) const {
    Graphic* hit = m_System.Raycast(screen);
    if (!hit) return nullptr;
    // The graphic hit is often a part of the widget, such as a label on a button, so the search
    // climbs from it to one that accepts presses.
    return NearestAbove(&hit->GetObject(), [](const PointerTarget& target) { return target.AcceptsPress(); });
}

bool EventSystem::IsPointerOverInterface(Vec2 screen) const { return m_System.Raycast(screen) != nullptr; }

void EventSystem::Down(Vec2 position) {
    m_Down = true;
    m_Event = {position, {0, 0}, position};
    Graphic* hit = m_System.Raycast(position);
    Object* object = hit ? &hit->GetObject() : nullptr;
    PointerTarget* pressed = NearestAbove(object, [](const PointerTarget& target) { return target.AcceptsPress(); });
    // A touch on empty space has a null pressed target and so deselects the focus as well.
    if (PointerTarget* focus = m_Focus.Get(); focus && focus != pressed) focus->OnDeselect();
    m_Pressed = pressed;
    // Looked up apart from the press: a button inside a scrolling list gives the button as pressed
    // and the list as candidate, while a widget that does both is found twice.
    m_DragCandidate = NearestAbove(object, [](const PointerTarget& target) { return target.TakesDrags(); });
    m_Dragging = nullptr;
    if (pressed) pressed->OnPointerDown(m_Event);
}

void EventSystem::Move(Vec2 position) {
    // Must come before the position is overwritten, or the delta would be zero.
    m_Event.delta = position - m_Event.position;
    m_Event.position = position;
    if (PointerTarget* dragging = m_Dragging.Get()) {
        if (m_Event.delta != Vec2(0, 0)) dragging->OnDrag(m_Event);
        return;
    }
    PointerTarget* candidate = m_DragCandidate.Get();
    // Measured from the press and not from the last frame, so slow movement adds up. On a 1920
    // high screen, steps of 5 pixels start the drag at the third, 15 pixels out, and the first
    // OnDrag then carries all 15. A candidate that is also the pressed target stays pressed, and
    // Up later releases it without a click.
    if (!candidate || glm::length(position - m_Event.pressPosition) < DragThreshold()) return;
    // The touch became a drag: a press on something else is cancelled.
    if (PointerTarget* pressed = m_Pressed.Get(); pressed && pressed != candidate) {
        pressed->OnPointerUp(m_Event);
        m_Pressed = nullptr;
    }
    m_Dragging = candidate;
    candidate->OnBeginDrag(m_Event);
    m_Event.delta = position - m_Event.pressPosition;  // the way it came counts toward the drag
    candidate->OnDrag(m_Event);
}

void EventSystem::Up(Vec2 position, bool cancelled) {
    m_Down = false;
    m_Event.delta = position - m_Event.position;
    m_Event.position = position;
    // The members are cleared before any callback runs, so a listener that causes further events
    // meets no leftover press or drag. Widgets hear the end of the drag first, then the release,
    // then the click.
    PointerTarget* pressed = m_Pressed.Get();
    PointerTarget* dragging = m_Dragging.Get();
    m_Pressed = nullptr;
    m_Dragging = nullptr;
    m_DragCandidate = nullptr;
    if (dragging) dragging->OnEndDrag(m_Event);
    if (!pressed) return;
    pressed->OnPointerUp(m_Event);
    // Asked after OnPointerUp, so a widget that stopped accepting presses in that call is not
    // clicked.
    if (!cancelled && !dragging && TargetAt(position) == pressed && pressed->AcceptsPress())
        pressed->OnPointerClick(m_Event);
}

// Only stores the target; the former focus gets no OnDeselect from here.
void EventSystem::SetFocus(PointerTarget* target) { m_Focus = target; }

std::vector<Button*> EventSystem::VisibleButtons() const {
    std::vector<Button*> all, visible;
    World::Current().FindComponents<Button>(all);
    for (Button* button : all) {
        const RectTransform* rect = button->GetComponent<RectTransform>();
        if (!rect || !button->IsInteractable()) continue;
        Vec2 corners[4];
        rect->WorldCorners(corners);
        // The mean of two opposite corners is the centre even when the button is rotated. A button
        // that is covered or clipped at that point is left out.
        const Vec2 middle = (corners[0] + corners[2]) * 0.5f;
        if (TargetAt(middle) == button) visible.push_back(button);
    }
    return visible;
}

std::optional<Vec2> EventSystem::ButtonTapPoint(std::string_view name) const {
    // With several buttons of one name, the first visible one is taken.
    for (Button* button : VisibleButtons()) {
        if (button->GetObject().Name() != name) continue;
        Vec2 corners[4];
        button->GetComponent<RectTransform>()->WorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    return std::nullopt;
}

bool EventSystem::PressButton(std::string_view name) const {
    const std::optional<Vec2> point = ButtonTapPoint(name);
    if (!point) return false;
    // True means the tap was queued; the click itself comes when Process reads the touches.
    input::TouchDown(0, *point);
    input::TouchUp(0, *point);
    return true;
}

}  // namespace engine
