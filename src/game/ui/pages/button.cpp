/*
 * Turns a click on the engine button, or a back press, into the action of the button's id. Both
 * ways meet in ButtonPressed, which resets the page input, drops the press while the consent popup
 * or a rewarded video is up, and only then switches on the id. An unset id logs an error; an id
 * without a case does nothing here.
 */
#include "game/ui/pages/button.h"

#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/flow/game/game_manager.h"
#include "game/player/player.h"
#include "game/ui/pages/gdpr_popup_marker.h"
#include "game/ui/pages/page_input.h"
#include "game/ui/pages/ui_manager.h"
#include "game/ui/results/results_screen.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(cButton)

void cButton::Describe(engine::Fields<cButton>& fields) {
    fields.Add("m_Button", &cButton::m_Button);
    fields.Add("m_RespondToBackButton", &cButton::m_RespondToBackButton);
    fields.Add("m_AccessButtonGlobally", &cButton::m_AccessButtonGlobally);
    fields.Add("m_ButtonComponent", &cButton::m_ButtonComponent);
}

engine::Button* cButton::GetButton() {
    // Looks the component up only while the reference is empty, so one wired in the data wins.
    // Callers must expect null when the object has no engine button.
    if (!m_ButtonComponent) m_ButtonComponent = GetComponent<engine::Button>();
    return m_ButtonComponent.Get();
}

void cButton::OnCreate() {
    engine::Button* button = GetButton();
    // A non-zero listener id means the handler is already added; without this test a second run
    // would make one click press twice.
    if (!button || m_Listener) return;
    // The handler holds a weak reference, not `this`, so a click that arrives after this component
    // is destroyed finds null and does nothing.
    engine::Ref<cButton> self(this);
    m_Listener = button->OnClick().Add([self] {
        if (cButton* alive = self.Get()) alive->ButtonPressed();
    });
}

namespace {
void PlayPress() {
    if (Core::AudioManager) Core::AudioManager->PlaySound2D(cAudioManager::Sound::BUTTON_PRESS);
}
}  // namespace

void cButton::ButtonPressed() {
    pages::ResetInput();
    if (GDPRPopupMarker::IsPresent()) return;
    if (Core::AdsManager && Core::AdsManager->IsShowingRewardedVideo()) return;
    switch (m_Button) {
        case eButton::NOT_SET:
            engine::log::Error("Button not set! {}", GetObject().Name());
            break;
        case eButton::RESULTS_CONTINUE:
            PlayPress();
            if (Core::ResultsScreen) Core::ResultsScreen->Continue();
            break;
        case eButton::SETTINGS_ENTER:
            PlayPress();
            if (Core::UIManager) Core::UIManager->ShowPage(cPage::ePage::SETTINGS_SCREEN, true);
            break;
        case eButton::PAUSE_ENTER:
            // The kill shot restores time and completes the level by itself;
            // a pause opened under it would be overrun.
            if (Core::GameManager && Core::GameManager->GetState() == cGameManager::eState::SLOW_MOTION) break;
            if (Core::Player) Core::Player->PauseMenuActive(true);
            PlayPress();
            if (Core::UIManager) Core::UIManager->ShowPage(cPage::ePage::PAUSE_SCREEN, true);
            break;
        case eButton::PRIVACY_POLICY:
            quenlo::Quenlo::ShowGDPRSettings({});
            break;
        default:
            break;
    }
}

bool cButton::BackButtonPressed() {
    // The result says whether this button took the key, not whether an action ran: it is true even
    // when ButtonPressed drops the press under the consent popup.
    if (!m_RespondToBackButton || !GetObject().ActiveInHierarchy()) return false;
    ButtonPressed();
    return true;
}

void cButton::SetInteractable(bool bInteractable) {
    if (engine::Button* button = GetButton()) button->SetInteractable(bInteractable);
}
