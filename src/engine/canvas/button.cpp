#include "engine/canvas/button.h"

#include "engine/base/log.h"
#include "engine/content/templates.h"

namespace engine {

void Button::Describe(Fields<Button>& fields) { fields.Extends<Selectable>(); }

void Button::Press() {
    if (!IsInteractable()) return;
    // One line a press: the log then tells what a player (or a test) did.
    log::Debug("Pressed {}", GetObject().Name());
    m_OnClick.Invoke();
}

ENGINE_REGISTER_COMPONENT(Button)

}  // namespace engine
