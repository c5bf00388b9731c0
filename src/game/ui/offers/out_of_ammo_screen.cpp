/*
 * Showing the page stops game time and starts a countdown that leads to one of two outcomes.
 * Declining and running out of time share one path, which thaws play and fails the level; a
 * watched video moves the game to its refill state instead. While a video is up, m_ShowingVideo
 * holds the countdown and turns both buttons into no-ops.
 */
#include "game/ui/offers/out_of_ammo_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/input/input_manager.h"
#include "game/ui/offers/video_offer_countdown.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cOutOfAmmoScreen)

using eState = cGameManager::eState;
using eRewardedAd = cAdsManager::eRewardedAd;

void cOutOfAmmoScreen::Describe(engine::Fields<cOutOfAmmoScreen>& fields) {
    fields.Add("m_RefillButton", &cOutOfAmmoScreen::m_RefillButton).Required();
    fields.Add("m_ContinueButton", &cOutOfAmmoScreen::m_ContinueButton).Required();
    fields.Add("m_ButtonFill", &cOutOfAmmoScreen::m_ButtonFill).Required();
}

namespace {
float OfferSeconds() {
    const cSettings* settings = Core::Settings.Get();
    return settings ? settings->m_ReviveTimer : 4;
}
}  // namespace

void cOutOfAmmoScreen::OnAwake() {
    // Hooked up here and not on showing, where each new showing would add another handler.
    if (auto* button = m_RefillButton.Get()) button->OnClick().Add([this] { RefillButtonPressed(); });
    if (auto* button = m_ContinueButton.Get()) button->OnClick().Add([this] { ContinueButtonPressed(); });
}

void cOutOfAmmoScreen::OnStartShowing() {
    offers::StartCountdown(m_Timer, OfferSeconds(), m_ButtonFill.Get());
    // A failed video in an earlier showing may have left the button hidden.
    if (auto* button = m_RefillButton.Get()) button->GetObject().SetActive(true);
    m_ShowingVideo = false;
    if (cInputManager* input = Core::InputManager.Get()) input->ResetInput();
    engine::Time::SetScale(0);
}

// Play is frozen, so the count runs on unscaled time.
void cOutOfAmmoScreen::OnFrame() {
    if (offers::CountdownHolds(m_ShowingVideo)) return;
    if (offers::TickCountdown(m_Timer, engine::Time::UnscaledDelta(), OfferSeconds(), m_ButtonFill.Get()))
        ContinueButtonPressed();
}

void cOutOfAmmoScreen::ContinueButtonPressed() {
    if (m_ShowingVideo) return;  // the video's outcome decides
    // The page goes, and play thaws, even over a level that failed another way.
    engine::Time::SetScale(1);
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::OUT_OF_AMMO_SCREEN);
    cGameManager* game = Core::GameManager.Get();
    // The level may already have failed for another reason; the check keeps that state from being
    // entered a second time.
    if (game && game->GetState() != eState::LEVEL_FAILED) game->SetState(eState::LEVEL_FAILED);
}

void cOutOfAmmoScreen::RefillButtonPressed() {
    if (m_ShowingVideo) return;
    cAdsManager* ads = Core::AdsManager.Get();
    if (!ads) return;
    // Set before the request: if the callback ran inside the call, setting the flag afterwards
    // would leave it stuck on.
    m_ShowingVideo = true;
    // The answer can arrive after the page is gone, so the callback holds a reference it must
    // resolve instead of a bare pointer.
    engine::Ref<cOutOfAmmoScreen> self(this);
    ads->ShowRewardedVideo(eRewardedAd::OUT_OF_AMMO, [self](bool succeeded) {
        if (cOutOfAmmoScreen* page = self.Get()) page->VideoFinished(succeeded);
    });
}

void cOutOfAmmoScreen::VideoFinished(bool succeeded) {
    engine::Time::SetScale(1);
    if (cAdsManager* ads = Core::AdsManager.Get()) ads->RewardedVideoFinished(eRewardedAd::OUT_OF_AMMO);
    if (succeeded) {
        if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::OUT_OF_AMMO_SCREEN);
        if (cGameManager* game = Core::GameManager.Get()) game->SetState(eState::AMMO_REFILL);
    } else if (auto* button = m_RefillButton.Get()) {
        // Without a reward only declining is left. The timer was held, not reset, so a count
        // stopped with 1.5 s left goes on from 1.5 s.
        button->GetObject().SetActive(false);
    }
    m_ShowingVideo = false;
}
