/*
 * The page offers a video against a countdown that runs on scaled game time. The button handlers
 * and the countdown meet in two exits: ContinueButtonPressed fails the level, and VideoFinished
 * either moves the game to its revive state or withdraws the offer. m_ShowingVideo ties them
 * together, so that between request and answer neither the clock nor a tap can decide.
 */
#include "game/ui/offers/revive_screen.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/level_type.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/ui/offers/video_offer_countdown.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cReviveScreen)

using eState = cGameManager::eState;
using eRewardedAd = cAdsManager::eRewardedAd;

void cReviveScreen::Describe(engine::Fields<cReviveScreen>& fields) {
    fields.Add("m_ReviveButton", &cReviveScreen::m_ReviveButton).Required();
    fields.Add("m_ContinueButton", &cReviveScreen::m_ContinueButton).Required();
    fields.Add("m_ButtonFill", &cReviveScreen::m_ButtonFill).Required();
    fields.Add("m_ButtonText", &cReviveScreen::m_ButtonText).Required();
}

namespace {
float ReviveSeconds() {
    const cSettings* settings = Core::Settings.Get();
    // Four seconds stand in when the settings are not there, so the offer still has a countdown.
    return settings ? settings->m_ReviveTimer : 4;
}
}  // namespace

void cReviveScreen::OnAwake() {
    // Added once on awakening; doing it per showing would stack handlers.
    if (auto* button = m_ReviveButton.Get()) button->OnClick().Add([this] { ReviveButtonPressed(); });
    if (auto* button = m_ContinueButton.Get()) button->OnClick().Add([this] { ContinueButtonPressed(); });
}

void cReviveScreen::OnStartShowing() {
    m_ShowingVideo = false;
    offers::StartCountdown(m_Timer, ReviveSeconds(), m_ButtonFill.Get());
    const cLevel* level = Core::Level.Get();
    // Only the label differs for a convoy; the video request is the same. Without a level the
    // plain text is used.
    const bool convoy = level && level->GetLevelType() == Enums::eLevelType::CONVOY;
    if (auto* text = m_ButtonText.Get())
        text->SetText(engine::Format("<sprite name=\"ads\">{0}",
                                     Localization::GetTranslation(convoy ? "Revive with bonus damage" : "Revive")));
    // Undoes the hiding that a failed video leaves behind.
    if (auto* button = m_ReviveButton.Get()) button->GetObject().SetActive(true);
}

void cReviveScreen::OnFrame() {
    if (offers::CountdownHolds(m_ShowingVideo)) return;
    if (offers::TickCountdown(m_Timer, engine::Time::Delta(), ReviveSeconds(), m_ButtonFill.Get()))
        ContinueButtonPressed();
}

void cReviveScreen::ContinueButtonPressed() {
    // While the video runs its outcome decides; a decline now would fail a
    // level that the video may still bring back.
    if (m_ShowingVideo) return;
    // The page goes in any case: left up over a level that failed another
    // way, it would cover the results for good.
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::REVIVE_SCREEN);
    cGameManager* game = Core::GameManager.Get();
    // The state is set only if the level has not failed already, so the failure is not entered
    // twice.
    if (game && game->GetState() != eState::LEVEL_FAILED) game->SetState(eState::LEVEL_FAILED);
}

void cReviveScreen::ReviveButtonPressed() {
    if (m_ShowingVideo) return;
    cAdsManager* ads = Core::AdsManager.Get();
    if (!ads) return;
    // Raised before the request goes out, so that an answer given inside the call can still lower
    // it.
    m_ShowingVideo = true;
    // The page may be destroyed while the video plays; the callback then finds nothing to resolve
    // and does nothing.
    engine::Ref<cReviveScreen> self(this);
    ads->ShowRewardedVideo(eRewardedAd::PLAYER_REVIVE, [self](bool succeeded) {
        if (cReviveScreen* page = self.Get()) page->VideoFinished(succeeded);
    });
}

void cReviveScreen::VideoFinished(bool succeeded) {
    if (cAdsManager* ads = Core::AdsManager.Get()) ads->RewardedVideoFinished(eRewardedAd::PLAYER_REVIVE);
    if (succeeded) {
        if (cGameManager* game = Core::GameManager.Get()) game->SetState(eState::REVIVE);
        if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::REVIVE_SCREEN);
    } else if (auto* button = m_ReviveButton.Get()) {
        // A failed video removes the offer but keeps the page. The countdown goes on from where it
        // was held and ends in the decline path.
        button->GetObject().SetActive(false);
    }
    // Lowered last, so that a decline arriving during the steps above is still ignored.
    m_ShowingVideo = false;
}
