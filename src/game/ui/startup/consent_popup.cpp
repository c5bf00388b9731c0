/*
 * Asks for consent while the SDK still waits for an answer, and otherwise removes itself on
 * creation. Both answers run through one function that passes the choice to the SDK and then
 * destroys the popup, which lets the waiting start-up go on.
 */
#include "game/ui/startup/consent_popup.h"

#include "engine/canvas/button.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/ui/pages/gdpr_popup_marker.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(cConsentPopup)

void cConsentPopup::Describe(engine::Fields<cConsentPopup>& fields) {
    fields.Add("m_AcceptButton", &cConsentPopup::m_AcceptButton);
    fields.Add("m_PrivacyButton", &cConsentPopup::m_PrivacyButton);
    fields.Add("m_DeclineButton", &cConsentPopup::m_DeclineButton);
}

void cConsentPopup::OnCreate() {
    if (!quenlo::Quenlo::IsConsentPending()) {
        engine::World::Current().Destroy(GetObject());
        return;
    }
    // The splash screen holds the game start while a marker is present; one already placed in the
    // scene is not doubled.
    if (!GetComponent<GDPRPopupMarker>()) GetObject().AddComponent<GDPRPopupMarker>();
    // The handlers keep a Ref instead of this, so a click that comes after the popup is gone does
    // nothing.
    engine::Ref<cConsentPopup> self(this);
    if (auto* accept = m_AcceptButton.Get())
        accept->OnClick().Add([self] {
            if (cConsentPopup* popup = self.Get()) popup->Accept();
        });
    if (auto* decline = m_DeclineButton.Get())
        decline->OnClick().Add([self] {
            if (cConsentPopup* popup = self.Get()) popup->Decline();
        });
    if (auto* privacy = m_PrivacyButton.Get()) privacy->OnClick().Add([] { quenlo::Quenlo::ShowGDPRSettings({}); });
}

namespace {
void Answer(engine::Object& popup, bool granted) {
    if (Core::AudioManager) Core::AudioManager->PlaySound2D(cAudioManager::Sound::BUTTON_PRESS);
    // One answer sets both consent values alike.
    quenlo::Quenlo::SetConsent(granted, granted);
    engine::World::Current().Destroy(popup);
}
}  // namespace

void cConsentPopup::Accept() { Answer(GetObject(), true); }
void cConsentPopup::Decline() { Answer(GetObject(), false); }
