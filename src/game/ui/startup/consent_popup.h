// The consent popup that the publisher SDK shows on the first start, before
// anything else: a short text, a link to the privacy settings, and one
// button that accepts (a smaller one declines). It carries a GDPRPopupMarker while it is on screen
// and destroys itself once the player has answered.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
}

class cConsentPopup : public engine::Component {
    ENGINE_COMPONENT(cConsentPopup)
public:
    static void Describe(engine::Fields<cConsentPopup>& fields);

    void Accept();
    void Decline();  // only what the game needs to run: no ads or analytics consent

    engine::Ref<engine::Button> m_AcceptButton;
    engine::Ref<engine::Button> m_PrivacyButton;
    engine::Ref<engine::Button> m_DeclineButton;

private:
    void OnCreate() override;
};
