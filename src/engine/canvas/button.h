// A button: clicked when a touch that went down on it lifts over it again
// without having become a drag. Listeners run in the order they were added.
#pragma once

#include "engine/canvas/listeners.h"
#include "engine/canvas/selectable.h"

namespace engine {

class Button : public Selectable {
    ENGINE_COMPONENT(Button)
public:
    static void Describe(Fields<Button>& fields);

    Listeners<>& OnClick() { return m_OnClick; }
    // Runs the listeners as a click would, if the button is interactable.
    void Press();

    void OnPointerClick(const PointerEvent&) override { Press(); }

private:
    Listeners<> m_OnClick;
};

}  // namespace engine
