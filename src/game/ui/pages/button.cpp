#include "game/ui/pages/button.h"

#include "engine/canvas/button.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cButton)

void cButton::Describe(engine::Fields<cButton>& fields) {
    fields.Add("m_Button", &cButton::m_Button);
    fields.Add("m_RespondToBackButton", &cButton::m_RespondToBackButton);
    fields.Add("m_AccessButtonGlobally", &cButton::m_AccessButtonGlobally);
    fields.Add("m_ButtonComponent", &cButton::m_ButtonComponent);
}

void cButton::OnCreate() {}                          // SKELETON
void cButton::ButtonPressed() {}                     // SKELETON
bool cButton::BackButtonPressed() { return false; }  // SKELETON
void cButton::SetInteractable(bool) {}               // SKELETON
engine::Button* cButton::GetButton() { return m_ButtonComponent.Get(); }
