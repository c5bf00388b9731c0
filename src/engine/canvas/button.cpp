#include "engine/canvas/button.h"

#include "engine/content/templates.h"

namespace engine {

void Button::Describe(Fields<Button>& fields) { fields.Extends<Selectable>(); }

void Button::Press() {
    if (IsInteractable()) m_OnClick.Invoke();
}

ENGINE_REGISTER_COMPONENT(Button)

}  // namespace engine
