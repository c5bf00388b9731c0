#include "game/ui/title/ui_hand.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cUIHand)

void cUIHand::Describe(engine::Fields<cUIHand>& fields) {
    fields.Add("m_Gesture", &cUIHand::m_Gesture);
    fields.Add("m_Radius", &cUIHand::m_Radius);
    fields.Add("m_Period", &cUIHand::m_Period);
}

void cUIHand::SetTrigger(std::string_view) {}  // SKELETON
void cUIHand::OnActivate() {}                  // SKELETON
void cUIHand::OnFrame() {}                     // SKELETON
