/*
 * Keeps the pressed state and turns it into an offset and a tint, both of which depend on being
 * interactable at the moment of the call.
 */
#include "engine/canvas/selectable.h"

#include "engine/canvas/canvas.h"
#include "engine/content/fields.h"
#include "engine/scene/object.h"

namespace engine {

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("m_Interactable", &Selectable::m_Interactable);
    fields.Add("m_PressSink", &Selectable::m_PressSink);
    fields.Add("m_PressedTint", &Selectable::m_PressedTint);
    fields.Add("m_DisabledTint", &Selectable::m_DisabledTint);
}

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // Drops a press in progress, so enabling the widget again doesn't show it still held.
    if (!interactable) m_Pressed = false;
}

bool Selectable::IsInteractable() const {
    return m_Interactable && IsActiveAndEnabled() && GroupStateOf(GetObject()).interactable;
}

Vec2 Selectable::PressOffset(float scale) const {
    // Negative y is down; a sink of 8 at scale 2 gives 16 screen pixels.
    return m_Pressed && IsInteractable() ? Vec2(0, -m_PressSink * scale) : Vec2(0, 0);
}

Color Selectable::PressTint() const {
    if (!IsInteractable()) return m_DisabledTint;
    return m_Pressed ? m_PressedTint : Color(1, 1, 1, 1);
}

}  // namespace engine
