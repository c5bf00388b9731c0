/*
 * Lists the component's two fields for the engine by name and, on start, queues SetPlaceholderText
 * through Invoke under its own name with an argument of 1.
 */
#include "game/ui/debug/debug_input_field_callbacks.h"

#include "engine/canvas/text.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cDebugInputFieldCallbacks)

void cDebugInputFieldCallbacks::Describe(engine::Fields<cDebugInputFieldCallbacks>& fields) {
    fields.Add("m_DebugInputField", &cDebugInputFieldCallbacks::m_DebugInputField);
    fields.Add("m_PlaceholderText", &cDebugInputFieldCallbacks::m_PlaceholderText);
}

void cDebugInputFieldCallbacks::OnStart() {
    Invoke("SetPlaceholderText", 1, [this] { SetPlaceholderText(); });
}
