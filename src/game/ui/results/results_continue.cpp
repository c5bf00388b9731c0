// The second half of the results page: the video that multiplies the
// reward, the readiness poll, the tap to continue and the routing after it.
#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/time_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/input/input_manager.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/meta.h"
#include "game/ui/animators/transform_auto_scale.h"
#include "game/ui/hud/hud_helpers.h"
#include "game/ui/pages/ui_manager.h"
#include "game/ui/results/results_rv_minigame.h"
#include "game/ui/results/results_screen.h"
#include "game/ui/results/results_shared.h"
#include "game/ui/title/transition_screen.h"

using Enums::eCurrency;
using hud::SetActive;
using eABs = cABManager::eABs;
using eRewardedAd = cAdsManager::eRewardedAd;
using ePage = cPage::ePage;

// The crate bar goes first: if it starts its fill sound in the same frame as the tap, Continue
// already finds the sound's id and stops it.
void cResultsScreen::OnFrame() {
    float dt = engine::Time::Delta();
    UpdatePerformanceCrate(dt);
    UpdateTapToContinue(dt);
}

// The time manager was handed this page's pointer, so the page has to sign off before it goes.
void cResultsScreen::OnDestroy() { RemovePoll(); }

void cResultsScreen::RegisterPoll() {
    if (auto* time = Core::TimeManager.Get()) time->RegisterForIntervals(this);
    m_PollRegistered = true;
}

// Called without looking at m_PollRegistered, also from paths where the poll has already ended, so
// a repeated removal has to stay harmless.
void cResultsScreen::RemovePoll() {
    if (auto* time = Core::TimeManager.Get()) time->RemoveFromIntervals(this);
    m_PollRegistered = false;
}

// The factor on the whole reward, not the extra part. It is 2 unless the minigame is present, the
// saved level is above 1 and its test is active; then it is the slot the pointer was stopped on.
int cResultsScreen::VideoMultiplier() const {
    const auto* save = Core::SaveDataManager.Get();
    const cResultsRvMinigame* minigame = m_MinigameHolder.Get();
    if (minigame && save && save->SaveData().m_Level > 1 && ABActive(cABManager::eABs::TAP_TIMING_RV))
        return minigame->m_MultiplierSelected;
    return 2;
}

void cResultsScreen::RewardedAdsButtonPressed() {
    cAdsManager* ads = PrepareDoubleReward();
    if (!ads) return;
    // The video ends later, when the page may be gone, so the callback holds a reference and
    // checks it instead of capturing this.
    engine::Ref<cResultsScreen> self(this);
    ads->ShowRewardedVideo(eRewardedAd::RESULTS_DOUBLE_CASH, [self](bool success) {
        if (auto* page = self.Get()) page->OnDoubleCashVideo(success);
    });
}

void cResultsScreen::DioramaRewardedAdsButtonPressed() {
    cAdsManager* ads = PrepareDoubleReward();
    if (!ads) return;
    engine::Ref<cResultsScreen> self(this);
    ads->ShowRewardedVideo(eRewardedAd::RESULTS_DOUBLE_CASH_AND_SCRAP, [self](bool success) {
        if (auto* page = self.Get()) page->OnDoubleCashAndScrapVideo(success);
    });
}

// Shared start of both video buttons. Null means the press is to be ignored: no ads manager,
// buttons blocked, the page already continuing, or a video already granted. A missing UI manager
// does not block it.
cAdsManager* cResultsScreen::PrepareDoubleReward() {
    auto* ui = Core::UIManager.Get();
    auto* ads = Core::AdsManager.Get();
    // After a granted video the showing offers nothing more.
    if (!ads || (ui && !ui->CanPressButton()) || m_ContinuePressed || m_VideoGranted) return nullptr;
    // VideoMultiplier is read only after the video, so the pointer must stop now or the multiplier
    // would move on from the one the player pressed on.
    if (auto* minigame = m_MinigameHolder.Get()) minigame->Stop();  // the pointer stays on its multiplier
    // Switched off first, so that an effect still on from an earlier press is activated afresh.
    SetActive(m_BulletRewardFX, false);
    SetActive(m_BulletRewardFX, true);
    SetActive(m_AdRewardFX, false);
    return ads;
}

// Either video's end: the page waits for a tap to continue again. True when
// the video was granted; a video not granted polls for the offer again,
// unless one was granted before.
bool cResultsScreen::EndRewardedVideo(bool success) {
    // Set for both results: the offer is gone from the page, so without the tap a video not
    // granted would leave no way on. A renewed poll may switch back to the continue button.
    m_ContinueMethod = eContinueMethod::TAP_TO_CONTINUE;
    SetContinueButtonsActive(false);
    if (!success) {
        if (!m_VideoGranted) RegisterPoll();
        return false;
    }
    m_VideoGranted = true;
    RemovePoll();
    return true;
}

// A granted video ends the offer for this showing: the poll stops, so it can
// neither bring the offer back nor take the tap to continue away.
void cResultsScreen::OnDoubleCashVideo(bool success) {
    // Read once, so that the texts and the banked medals follow the same answer throughout.
    bool medals = NeedToShowHeadshotEvent();
    // The plain amounts are written whatever the result, so a video not granted leaves the page
    // showing the single reward.
    results::SetText(m_SuccessCashText, results::Amount("cash", m_CashOnComplete));
    if (medals) {
        results::SetText(m_successHeadshotText, results::Amount("HEADSHOT", headshotOnComplete));
        results::SetText(m_failHeadshotText, results::Amount("HEADSHOT", headshotOnComplete));
    }
    SetActive(_currentAdsButton, false);
    if (auto* ads = Core::AdsManager.Get()) ads->RewardedVideoFinished(eRewardedAd::RESULTS_DOUBLE_CASH);
    // Everything below pays out, so it must stay behind this check.
    if (!EndRewardedVideo(success)) return;
    int m = VideoMultiplier();
    results::SetText(m_AppliedMultiplierText, engine::Format("X{0}", m));
    results::SetText(m_headshotAppliedMultiplier, engine::Format("X{0}", m));
    if (auto* minigame = m_MinigameHolder.Get()) minigame->GetObject().SetActive(false);
    auto* save = Core::SaveDataManager.Get();
    if (save) {
        // Only the extra part is added, while the texts show the whole. With 100 cash and a
        // multiplier of 3, 200 is added here and the page reads 300.
        save->AddCurrency(eCurrency::CASH, (m - 1) * m_CashOnComplete);
        if (medals) save->SaveData().headshotEventSaveData.player.cachedMedals += (m - 1) * headshotOnComplete;
        // Sent after AddCurrency, so the total it carries includes the extra cash.
        SendCurrencyEvent(true, save->GetMissionIndex(), save->GetCurrency(eCurrency::CASH), true);
    }
    results::SetText(m_SuccessCashText, results::Amount("cash", m * m_CashOnComplete));
    if (medals) {
        results::SetText(m_successHeadshotText, results::Amount("HEADSHOT", m * headshotOnComplete));
        results::SetText(m_failHeadshotText, results::Amount("HEADSHOT", m * headshotOnComplete));
    }
    if (auto* pulse = m_CashScaleAnim.Get()) {
        pulse->m_Loop = false;
        pulse->RestartAnimation();
    }
    SetActive(m_AdRewardFX, true);
}

// The same course as OnDoubleCashVideo, with scrap paid beside the cash and both texts and pulses
// updated.
void cResultsScreen::OnDoubleCashAndScrapVideo(bool success) {
    SetActive(m_DioramaRewardedAdsButton, false);
    if (auto* ads = Core::AdsManager.Get()) ads->RewardedVideoFinished(eRewardedAd::RESULTS_DOUBLE_CASH_AND_SCRAP);
    if (!EndRewardedVideo(success)) return;
    int m = VideoMultiplier();
    for (auto* text : {m_ScrapMultiplierText.Get(), m_AppliedMultiplierText.Get(), m_headshotAppliedMultiplier.Get()})
        if (text) text->SetText(engine::Format("X{0}", m));
    if (auto* minigame = m_MinigameHolder.Get()) minigame->GetObject().SetActive(false);
    auto* save = Core::SaveDataManager.Get();
    if (save) {
        save->AddCurrency(eCurrency::CASH, (m - 1) * m_CashOnComplete);
        save->AddCurrency(eCurrency::SCRAP, (m - 1) * m_ScrapOnComplete);
        // The first argument tells cash (true) from scrap (false). Both events follow both
        // additions, so they carry the new totals.
        SendCurrencyEvent(true, save->GetMissionIndex(), save->GetCurrency(eCurrency::CASH), true);
        SendCurrencyEvent(false, save->GetMissionIndex(), save->GetCurrency(eCurrency::SCRAP), true);
    }
    results::SetText(m_SuccessCashText, results::Amount("cash", m * m_CashOnComplete));
    results::SetText(m_SuccessScrapAmountText, results::Amount("scrap", m * m_ScrapOnComplete));
    for (auto* pulse : {m_CashScaleAnim.Get(), m_ScrapScaleAnim.Get()}) {
        if (!pulse) continue;
        pulse->m_Loop = false;
        pulse->RestartAnimation();
    }
    SetActive(m_AdRewardFX, true);
}

// Runs at each interval until the video is ready, then brings up the offer once and swaps the tap
// for the continue button.
void cResultsScreen::ProcessInterval() {
    auto* ads = Core::AdsManager.Get();
    if (m_VideoGranted) {
        RemovePoll();
        return;
    }
    // Returning without RemovePoll keeps the poll going, so the next interval asks again.
    if (!ads || !ads->IsRewardedVideoReady(eRewardedAd::RESULTS_DOUBLE_CASH)) return;
    // One of the two buttons comes on: the headshot one needs both its event and a button set on
    // the page, otherwise the plain one serves.
    if (NeedToShowHeadshotEvent() && m_HeadshotRewardedAdsButton)
        SetActive(m_HeadshotRewardedAdsButton, true);
    else
        SetActive(m_RewardedAdsButton, true);
    // The offer is up, so the poll ends; otherwise each interval would switch the button on again,
    // even after a press had hidden it.
    RemovePoll();
    SetContinueButtonsActive(true);
    SetActive(m_ContinueText, false);
    m_ContinueMethod = eContinueMethod::CONTINUE_BUTTON;
}

// Counts only while the page waits for a tap, and takes none until the timer has reached 1. The
// timer is not reset here, so after a video that was not granted it goes on from where it stood.
void cResultsScreen::UpdateTapToContinue(float dt) {
    if (m_ContinuePressed || m_ContinueMethod != eContinueMethod::TAP_TO_CONTINUE) return;
    m_Timer += dt;
    if (m_Timer < 1) return;
    if (auto* text = m_ContinueText.Get(); text && !text->GetObject().ActiveSelf()) text->GetObject().SetActive(true);
    auto* ui = Core::UIManager.Get();
    // The text may already show during a transition, but presses do not count until it is over.
    if (ui && ui->IsTransitioning()) return;
    auto* input = Core::InputManager.Get();
    engine::Vec2 position{0, 0};
    // IsPressed fills in the position, so it has to come before CheckInput in this condition.
    if (input && input->IsPressed(position) && CheckInput(position)) Continue();
}

// Presses on the page's buttons and in the top and bottom sixteenths of the
// screen never continue.
bool cResultsScreen::CheckInput(engine::Vec2 inputPos) {
    auto* ads = Core::AdsManager.Get();
    auto* ui = Core::UIManager.Get();
    if (ads && ads->IsShowingRewardedVideo()) return false;
    if (ui && ui->IsPageActive(ePage::AIRPLANE_MODE_SCREEN)) return false;
    // The rectangles are gathered at the first press that gets this far and kept for later ones.
    // They are held as references, so one that has gone is skipped below.
    if (!m_ButtonRectsTaken && ui) {
        m_ButtonRectsTaken = true;
        if (cPage* page = ui->TryGetPage(m_Page)) {
            std::vector<engine::RectTransform*> rects;
            page->GetButtonRects(rects);
            for (auto* rect : rects) m_ButtonRect.emplace_back(rect);
        }
    }
    for (auto& rect : m_ButtonRect) {
        auto* target = rect.Get();
        // A hidden button does not block the tap, so its area continues like the rest of the page.
        if (target && target->GetObject().ActiveInHierarchy() && target->ContainsScreenPoint(inputPos)) return false;
    }
    int height = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize().y;
    int margin = height / 16;
    // On a screen 1920 high the margin is 120: a press at 120 counts, one at 119 does not, and
    // 1800 is already too high, since 1920 - 1800 is not above 120.
    return inputPos.y >= float(margin) && float(height) - inputPos.y > float(margin);
}

// The button has no wait and no position check; it only needs the UI to accept presses.
void cResultsScreen::ContinueButtonPressed() {
    auto* ui = Core::UIManager.Get();
    if (ui && !ui->CanPressButton()) return;
    Continue();
}

// Runs once a showing: a second call (two continue paths in one frame)
// would add the crate progress and route twice.
void cResultsScreen::Continue() {
    if (m_ContinuePressed) return;
    auto* meta = Core::Meta.Get();
    if (meta) meta->CheckAvailableUpgrades();
    // Set before any ad starts: the page keeps getting frames until the routing, and this flag
    // holds off both further taps and the video buttons.
    m_ContinuePressed = true;
    auto* ui = Core::UIManager.Get();
    if (ui) ui->HidePage(ePage::CURRENCY_BAR_SCREEN);
    auto* manager = Core::GameManager.Get();
    auto* ads = Core::AdsManager.Get();
    auto* save = Core::SaveDataManager.Get();
    // The ad callbacks below may come after the page is gone, hence the reference.
    engine::Ref<cResultsScreen> self(this);
    // A failed level adds no crate progress and goes on to ProcessLevelFailed, after its ad or at
    // once when there is no ads manager.
    if (manager && manager->GetState() == cGameManager::eState::LEVEL_FAILED) {
        if (ads)
            ads->ShowIntersitial(cAdsManager::eFullsceenAd::LEVEL_FAILED, [self] {
                if (auto* page = self.Get()) page->ProcessLevelFailed();
            });
        else
            ProcessLevelFailed();
    } else {
        // Decided before the ad and kept in a member, because ProcessLevelComplete reads it only
        // once the ad is over.
        m_GiveCrate = false;
        if (meta && meta->IsArmoryUnlocked() && save) {
            meta->CheckForNewUnlocks();
            save->IncreaseCrateProgress(meta->GetCrateProgress());
            // In the crate test the bar decides: a crate is given exactly when it was set to fill
            // up. The comparison is exact because SetUpPerformanceCrate assigns a plain 1. Outside
            // the test the saved progress, just increased, decides.
            m_GiveCrate =
                ABActive(eABs::PERFORMANCE_BASED_CRATES) ? m_PerformanceCrateTargetFill == 1 : save->IsCrateReady();
        } else if (save) {
            // With the armory still locked a flat 100 is added instead of the meta's own progress,
            // and m_GiveCrate stays false.
            save->IncreaseCrateProgress(100);
        }
        auto* ab = Core::ABManager.Get();
        if (ads && ab && ab->GetAdsConfig().intersititalAfterResults)
            ads->ShowIntersitial(cAdsManager::eFullsceenAd::MISSION_COMPLETE, [self] {
                if (auto* page = self.Get()) page->ProcessLevelComplete();
            });
        else
            ProcessLevelComplete();
    }
    auto* audio = Core::AudioManager.Get();
    // The page may be left while the bar is still filling, so its sound is cut here. -1 stands for
    // no sound playing, and setting it keeps the sound from being stopped twice.
    if (m_PerformanceCrateFillSFXID != -1) {
        if (audio) audio->StopSound(m_PerformanceCrateFillSFXID, 0);
        m_PerformanceCrateFillSFXID = -1;
    }
    // Without this the poll could bring up the offer while the ad runs or the page is going away.
    RemovePoll();
}

namespace {
// Outside the diorama tests a newly unlocked item gets its own page.
bool UnlockedItemToShow() {
    auto* meta = Core::Meta.Get();
    auto* ab = Core::ABManager.Get();
    // Without a meta there is nothing to show; without a test manager the diorama condition does
    // not hold the page back.
    return meta && meta->WasUpgradeUnlockedNow() && !(ab && ab->IsDioramaPresent());
}
}  // namespace

// Takes the first route that applies: the crate, then a newly unlocked item, then the diorama
// transition or the title. A crate therefore wins over an unlocked item when both are due. Runs
// after the ad, or directly from Continue.
void cResultsScreen::ProcessLevelComplete() {
    auto* ui = Core::UIManager.Get();
    auto* manager = Core::GameManager.Get();
    auto* pooling = Core::Pooling.Get();
    const cSettings* settings = Core::Settings.Get();
    if (m_GiveCrate) {
        // The crate is selected before its page is shown, so the choice is in place when the page
        // comes up.
        cCrateCard::SetSelectedCrate(Enums::eCrate::LEVEL_COMPLETE, ePage::META_MAP_SCREEN);
        if (ui) ui->HidePage(m_Page);
        if (ui) ui->ShowPage(ePage::LOOT_BOX_SCREEN, true);
        // The state is written straight to the member, not through SetState, so that the loot box
        // page stays the next page; the pools are then cleaned up explicitly.
        if (manager) manager->m_State = cGameManager::eState::TITLE_SCREEN;
        if (pooling) pooling->CleanUp();
    } else if (UnlockedItemToShow()) {
        if (ui) ui->HidePage(m_Page);
        if (ui) ui->ShowPage(ePage::ITEM_UNLOCK_SCREEN, true);
        if (manager) manager->m_State = cGameManager::eState::TITLE_SCREEN;
        if (pooling) pooling->CleanUp();
    } else {
        if (ui) ui->HidePage(m_Page);
        if (settings && settings->IsDioramaUnlocked()) {
            // The kind of transition is a static of the other page and has to be set before that
            // page is shown.
            cTransitionScreen::m_Transition = cTransitionScreen::eTransition::DIORAMA;
            if (ui) ui->ShowPage(ePage::TRANSITION_SCREEN, true);
        } else if (manager) {
            // Here SetState makes the change, so this branch shows no page itself.
            manager->SetState(cGameManager::eState::TITLE_SCREEN);
        }
    }
    // Cleared so that the crate is handed out once; Continue also resets it before deciding anew.
    m_GiveCrate = false;
}

void cResultsScreen::ProcessLevelFailed() {
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(m_Page);
    if (auto* manager = Core::GameManager.Get()) manager->SetState(cGameManager::eState::TITLE_SCREEN);
}
