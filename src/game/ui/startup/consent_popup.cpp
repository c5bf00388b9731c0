#include "game/ui/startup/consent_popup.h"

#include "engine/canvas/button.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cConsentPopup)

void cConsentPopup::Describe(engine::Fields<cConsentPopup>& fields) {
    fields.Add("m_AcceptButton", &cConsentPopup::m_AcceptButton);
    fields.Add("m_PrivacyButton", &cConsentPopup::m_PrivacyButton);
}

void cConsentPopup::Accept() {}    // SKELETON
void cConsentPopup::OnCreate() {}  // SKELETON
