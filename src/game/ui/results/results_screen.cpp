/*
 * Fills the results page in three stages each time it is shown. ShowOpening resets what the last
 * showing left and takes over the headshot medals, then ShowLevelComplete or ShowLevelFailed pays
 * by the game state, and ShowClosing saves. The completion branch builds up m_CashOnComplete step
 * by step, and the credit, the offer texts and the tap-timing minigame read it, so the order of
 * its calls decides what the player is paid. Null checks let the page run with missing scene links
 * or managers, skipping the part that needs them.
 */
#include "game/ui/results/results_screen.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/player/player.h"
#include "game/ui/animators/transform_auto_scale.h"
#include "game/ui/bullets/special_bullets_screen.h"
#include "game/ui/hud/hud_helpers.h"
#include "game/ui/results/results_rv_minigame.h"
#include "game/ui/results/results_shared.h"

ENGINE_REGISTER_COMPONENT(cResultsScreen)

using Enums::eCurrency;
using Enums::eLevelType;
using hud::SetActive;
using eABs = cABManager::eABs;

void cResultsScreen::OnAwake() {
    Core::ResultsScreen = this;
    if (auto* button = m_ContinueButton.Get()) button->OnClick().Add([this] { ContinueButtonPressed(); });
    // Three offer buttons lead to the same handler, since at most one of them is the plain, the
    // headshot or the tap-timing form of one offer. The diorama button has its own handler.
    if (auto* button = m_RewardedAdsButton.Get()) button->OnClick().Add([this] { RewardedAdsButtonPressed(); });
    if (auto* button = m_HeadshotRewardedAdsButton.Get()) button->OnClick().Add([this] { RewardedAdsButtonPressed(); });
    if (auto* button = m_TapTimingRvButton.Get()) button->OnClick().Add([this] { RewardedAdsButtonPressed(); });
    if (auto* button = m_DioramaRewardedAdsButton.Get())
        button->OnClick().Add([this] { DioramaRewardedAdsButtonPressed(); });
    if (auto* button = m_TapTimingContinueButton.Get()) button->OnClick().Add([this] { ContinueButtonPressed(); });
    // The scene gives the triggers as fractions of the bar's duration, and they are scaled in
    // place here. With the defaults, 0.25 becomes 0.25 * 2.25 = 0.5625. A second pass would scale
    // them again, so this must run once per instance.
    for (float& trigger : m_PerformanceCrateTextTriggers) trigger *= m_PerformanceCrateDuration;
    // ShowSplitPathReward returns without touching this holder when its test is off, so it has to
    // start hidden.
    SetActive(m_SplitPathsRewardHolder, false);
    SetActive(m_SuccessScrapHolder, false);
}

// Without save data, or outside the test group, the event counts as inactive. Inside it, the three
// flags must hold together.
bool cResultsScreen::IsHeadshotEventActive() const {
    auto* save = Core::SaveDataManager.Get();
    if (!save || !ABActive(eABs::HEADSHOT_EVENT)) return false;
    const auto& event = save->SaveData().headshotEventSaveData;
    return event.eventActive && event.raceActive && event.isPlayed;
}

bool cResultsScreen::IsInHelicopter() const { return Enums::IsHelicopterLevel(results::LevelType()); }

// The opening must come first: both branches read headshotOnComplete, and the completion branch
// also needs _currentAdsButton. In a state other than the two tested here nothing is paid, but the
// page still saves. Without a game manager it stops after the opening.
void cResultsScreen::OnStartShowing() {
    ShowOpening();
    auto* manager = Core::GameManager.Get();
    if (!manager) return;
    if (manager->GetState() == cGameManager::eState::LEVEL_COMPLETE)
        ShowLevelComplete();
    else if (manager->GetState() == cGameManager::eState::LEVEL_FAILED)
        ShowLevelFailed();
    ShowClosing();
}

// The special bullet is cleared here; the game flow reads it for its
// failed-level report before it shows this page.
void cResultsScreen::ShowOpening() {
    if (auto* bullets = cSpecialBulletsScreen::Instance.Get()) bullets->ResetSelection();
    for (auto* text : {m_AppliedMultiplierText.Get(), m_headshotAppliedMultiplier.Get(), m_ScrapMultiplierText.Get()})
        if (text) text->SetText("");
    // The same page object is shown again after later levels, so the flags of the last showing are
    // cleared.
    m_ContinuePressed = false;
    m_VideoGranted = false;
    SetActive(m_AdRewardFX, false);
    SetActive(m_BulletRewardFX, false);
    auto* save = Core::SaveDataManager.Get();
    auto* level = Core::Level.Get();
    if (save && level) {
        // These are running totals, raised on every showing for won and lost levels alike.
        save->SaveData().m_OverallKills += level->GetKillCount();
        save->SaveData().m_OverallHeadshots += level->GetHeadshotCount();
    }
    m_Timer = 0;
    // ShowTallies leaves the headshot text empty on a helicopter level, so there is no second
    // figure to divide off.
    for (auto& divider : m_SecondaryStatDividers) SetActive(divider, !IsInHelicopter());
    headshotOnComplete = 0;
    if (IsHeadshotEventActive() && save) {
        auto& player = save->SaveData().headshotEventSaveData.player;
        // The medals move from the save to the page: with 7 earned, headshotOnComplete becomes 7
        // and the saved count 0. Zeroing it keeps a later showing from counting them again.
        headshotOnComplete = player.curLevelMedals;
        player.curLevelMedals = 0;
    }
    // This tests headshotOnComplete, so it must follow the transfer above; before it, the count
    // would still be 0.
    bool medals = NeedToShowHeadshotEvent();
    SetActive(successHeadshotEventCounterContainer, medals);
    SetActive(failHeadshotEventCounterContainer, medals);
    if (m_Page == cPage::ePage::RESULTS_SCREEN) {
        // The panels grow to make room for the medal counter, with the default values from 850 to
        // 1000.
        float height = medals ? headshotEventHeight : noHeadshotEventHeight;
        for (auto* panel : {successPanelRect.Get(), failPanelRect.Get()})
            if (panel) panel->SetSize(1, height);
    }
    SetActive(m_HeadshotRewardedAdsButton, false);
    SetActive(m_RewardedAdsButton, false);
    // Both buttons start hidden, and OfferVideo later shows the one chosen here. If the scene has
    // no headshot button, the plain one serves even when there are medals.
    _currentAdsButton = medals && m_HeadshotRewardedAdsButton ? m_HeadshotRewardedAdsButton : m_RewardedAdsButton;
}

void cResultsScreen::ShowClosing() {
    SetActive(m_ContinueText, false);
    // Saving after the result branch puts the credited rewards, the zeroed medals and the changed
    // difficulty into the same save.
    if (auto* save = Core::SaveDataManager.Get()) save->SaveGame();
    // The buttons stay hidden after a failed level, and also after a completed one when no video
    // was ready.
    SetContinueButtonsActive(m_ContinueMethod == eContinueMethod::CONTINUE_BUTTON);
}

void cResultsScreen::SetContinueButtonsActive(bool active) {
    for (auto& button : m_ContinueButtons) SetActive(button, active);
}

// "Kills" and "Headshots" are formats with the count; helicopter-like levels
// show destroyed targets instead.
void cResultsScreen::ShowTallies(engine::Text* kills, engine::Text* headshots) {
    auto* level = Core::Level.Get();
    if (!level) return;
    eLevelType type = results::LevelType();
    std::string killText, headshotText;
    // Both special types use the same label but count different things: structures here, kills in
    // an air fight. Their headshot text stays empty and is still written below, which clears the
    // figure of an earlier level.
    if (type == eLevelType::HELICOPTER) {
        killText = results::Translate("TargetsDestroyed", level->GetStructuresDestroyed());
    } else if (type == eLevelType::AIR_FIGHT) {
        killText = results::Translate("TargetsDestroyed", level->GetKillCount());
    } else {
        killText = results::Translate("Kills", level->GetKillCount());
        headshotText = results::Translate("Headshots", level->GetHeadshotCount());
    }
    if (kills) kills->SetText(killText);
    if (headshots) headshots->SetText(headshotText);
}

void cResultsScreen::ShowLevelComplete() {
    auto* save = Core::SaveDataManager.Get();
    auto* level = Core::Level.Get();
    const cSettings* settings = Core::Settings.Get();
    int missionIndex = save ? save->GetMissionIndex() : 0;
    if (ABActive(eABs::LEAGUE_SYSTEM))
        RefreshLeaguePromotionLevelComplete();
    else if (ABActive(eABs::XP_PROMOTION_SYSTEM))
        RefreshExpPromotionLevelComplete();
    else
        results::DisableTexts({m_CompleteKillsExpText.Get(), m_CompleteHeadshotsExpText.Get()});
    // This is the starting choice; OfferVideo changes it to a tap when no video is ready.
    m_ContinueMethod = eContinueMethod::CONTINUE_BUTTON;
    SetActive(m_ContinueText, false);
    // This is the base pay. RefreshAmmoLimit adds the bullet bonus to it further down, so it must
    // not be credited before then.
    m_CashOnComplete = results::CoinsForLevel(true, missionIndex - 1);
    bool diorama = settings && settings->IsDioramaUnlocked();
    if (diorama && m_SuccessScrapHolder) {
        SetActive(m_SuccessScrapHolder, true);
        m_ScrapOnComplete = settings->GetScrapPerMission(save ? save->SaveData().m_DioramaLevel : 0, true);
        results::SetText(m_SuccessScrapAmountText, results::Amount("scrap", m_ScrapOnComplete));
        results::SetText(m_DioramaScrapRVText, results::Amount("scrap", 2 * m_ScrapOnComplete));
        results::SetText(m_DioramaCashRVText, results::Amount("cash", 2 * m_CashOnComplete));
    } else {
        SetActive(m_SuccessScrapHolder, false);
    }
    ShowTallies(m_SuccessKillsText.Get(), m_SuccessHeadshotsText.Get());
    ShowSplitPathReward();
    SetUpPerformanceCrate();
    SetActive(m_LevelCompleteHolder, true);
    SetActive(m_LevelFailedHolder, false);
    results::SetText(m_ContinueText, Localization::GetTranslation("TapToContinue"));
    bool onboarding = level && level->m_LevelData && level->m_LevelData->Onboarding;
    // Onboarding and boss levels neither raise the difficulty nor use up a level of the three
    // timed boosts.
    if (save && !onboarding && results::LevelType() != eLevelType::BOSS) {
        SaveData::cSaveData& data = save->SaveData();
        data.IncreaseDifficultyLevel();
        data.m_IncrementalDamageActiveLeft--;
        data.m_IncrementalHelperAntiAirActiveLeft--;
        data.m_IncrementalHelperRifleActiveLeft--;
    }
    // The condition differs from the one above: boss levels count here, and so do onboarding
    // levels of the normal type.
    if (save && (results::LevelType() == eLevelType::NORMAL || results::LevelType() == eLevelType::BOSS))
        save->DecreaseUpgradeBoostLevels();
    OfferVideo(diorama);
    // This raises m_CashOnComplete, so it has to come before the cash text, the doubled figures,
    // the credit and the minigame. Moving it below them would show a bonus that is not paid.
    RefreshAmmoLimit();
    results::SetText(m_SuccessCashText, results::Amount("cash", m_CashOnComplete));
    if (NeedToShowHeadshotEvent()) {
        results::SetText(m_successHeadshotText, results::Amount("HEADSHOT", headshotOnComplete));
        results::SetText(m_HeadshotAdsButtonText,
                         engine::Format("<sprite name=\"cash\">{0:N0}\n<sprite name=\"HEADSHOT\">{1:N0}",
                                        2 * m_CashOnComplete, 2 * headshotOnComplete));
    }
    results::SetText(m_AdsButtonText, results::Amount("cash", 2 * m_CashOnComplete));
    if (save) save->AddCurrency(eCurrency::CASH, m_CashOnComplete);
    if (m_SuccessScrapHolder && save) {
        save->AddCurrency(eCurrency::SCRAP, m_ScrapOnComplete);
        // The balance is read after the credit, so the event reports what the player holds with
        // the reward included.
        SendCurrencyEvent(false, missionIndex, save->GetCurrency(eCurrency::SCRAP), false);
    }
    ShowMinigame();
    if (save) SendCurrencyEvent(true, missionIndex, save->GetCurrency(eCurrency::CASH), false);
}

// This reward is credited on its own and kept out of m_CashOnComplete, so the doubled figures on
// the offer buttons do not include it.
void cResultsScreen::ShowSplitPathReward() {
    auto* level = Core::Level.Get();
    if (!ABActive(eABs::SPLIT_PATHS) || !level) return;
    if (level->m_SplitPathsRewardValue <= 0 || !level->m_AwardSplitPathsReward) {
        SetActive(m_SplitPathsRewardHolder, false);
        return;
    }
    SetActive(m_SplitPathsRewardHolder, true);
    eCurrency currency = level->m_SplitPathsRewardCurrency;
    // Cash and gold have an icon text here. A reward in another currency is still credited below,
    // but the text is left as it was.
    if (currency == eCurrency::CASH || currency == eCurrency::GOLD)
        results::SetText(m_SplitPathsRewardText, results::Amount(currency == eCurrency::CASH ? "cash" : "gold",
                                                                 level->m_SplitPathsRewardValue));
    if (auto* save = Core::SaveDataManager.Get()) save->AddCurrency(currency, level->m_SplitPathsRewardValue);
}

void cResultsScreen::OfferVideo(bool diorama) {
    auto* ads = Core::AdsManager.Get();
    bool ready = ads && ads->IsRewardedVideoReady(cAdsManager::eRewardedAd::RESULTS_DOUBLE_CASH);
    // The diorama offer wins when the diorama is unlocked and the scene has its button; otherwise
    // the button chosen in ShowOpening is used.
    engine::Ref<engine::Button> offered =
        diorama && m_DioramaRewardedAdsButton ? m_DioramaRewardedAdsButton : _currentAdsButton;
    engine::Ref<engine::Button> other =
        offered == m_DioramaRewardedAdsButton.Get() ? _currentAdsButton : m_DioramaRewardedAdsButton;
    if (auto* button = offered.Get()) {
        button->GetObject().SetActive(ready);
        button->GetTransform().SetLocalScale({1, 1, 1});
    }
    // When both references name the same button, hiding the other one would also hide the offer
    // just shown.
    if (other.Get() != offered.Get()) SetActive(other, false);
    if (!ready) {
        // ShowClosing reads this method afterwards and then keeps the continue buttons hidden.
        m_ContinueMethod = eContinueMethod::TAP_TO_CONTINUE;
        SetActive(m_ContinueText, true);
        RegisterPoll();
    }
}

void cResultsScreen::ShowMinigame() {
    auto* save = Core::SaveDataManager.Get();
    // The minigame needs a saved level above 1: at level 1 the default holder is shown even inside
    // the test group, and from level 2 the minigame takes its place.
    if (save && save->SaveData().m_Level > 1 && ABActive(eABs::TAP_TIMING_RV)) {
        SetActive(m_DefaultRVHolder, false);
        if (auto* minigame = m_MinigameHolder.Get()) {
            minigame->GetObject().SetActive(true);
            minigame->Initialise(m_CashOnComplete);
        } else {
            Core::LogError("Missing mingame game holder in tap timing RV group!", this);
        }
    } else {
        SetActive(m_DefaultRVHolder, true);
        hud::SetActive(m_MinigameHolder, false);
    }
}

// A failed level pays cash and perhaps scrap, but this path makes no video offer, starts no
// minigame, gives no split-path reward and uses up no boosts.
void cResultsScreen::ShowLevelFailed() {
    auto* save = Core::SaveDataManager.Get();
    auto* level = Core::Level.Get();
    const cSettings* settings = Core::Settings.Get();
    int missionIndex = save ? save->GetMissionIndex() : 0;
    // The bullet bonus belongs to completed levels, and the holder may still be visible from one.
    SetActive(m_AmmoLimitHolder, false);
    if (ABActive(eABs::LEAGUE_SYSTEM))
        RefreshLeaguePromotionLevelFailed();
    else if (ABActive(eABs::XP_PROMOTION_SYSTEM))
        RefreshExpPromotionLevelFailed();
    else
        results::DisableTexts({m_FailedKillsExpText.Get(), m_FailedHeadshotsExpText.Get()});
    m_ContinueMethod = eContinueMethod::TAP_TO_CONTINUE;
    SetActive(m_ContinueText, true);
    bool onboarding = level && level->m_LevelData && level->m_LevelData->Onboarding;
    // This mirrors the completion branch: the difficulty goes down instead of up, with the same
    // exceptions for onboarding and boss levels.
    if (save && !onboarding && results::LevelType() != eLevelType::BOSS) save->SaveData().DecreaseDifficultyLevel();
    int cash = results::CoinsForLevel(false, missionIndex - 1);
    ShowTallies(m_FailKillsText.Get(), m_FailHeadshotsText.Get());
    results::SetText(m_FailCashText, results::Amount("cash", cash));
    results::SetText(m_failHeadshotText, results::Amount("HEADSHOT", headshotOnComplete));
    if (save) save->AddCurrency(eCurrency::CASH, cash);
    if (settings && settings->IsDioramaUnlocked() && m_FailScrapHolder) {
        SetActive(m_FailScrapHolder, true);
        int scrap = settings->GetScrapPerMission(save ? save->SaveData().m_DioramaLevel : 0, false);
        results::SetText(m_FailScrapAmountText, results::Amount("scrap", scrap));
        if (save) {
            save->AddCurrency(eCurrency::SCRAP, scrap);
            // Failure reports missionIndex + 1 as the level, while completion reports missionIndex
            // itself: an index of 4 is sent as 5 here and as 4 there.
            SendCurrencyEvent(false, missionIndex + 1, save->GetCurrency(eCurrency::SCRAP), false);
        }
    } else {
        SetActive(m_FailScrapHolder, false);
    }
    if (save) SendCurrencyEvent(true, missionIndex + 1, save->GetCurrency(eCurrency::CASH), false);
    SetActive(m_LevelCompleteHolder, false);
    SetActive(m_LevelFailedHolder, true);
    results::SetText(m_ContinueText, Localization::GetTranslation("TapToContinue"));
}

// The bonus takes the ceiling, so it can be one more than a figure shown
// elsewhere that cuts the fraction off.
void cResultsScreen::RefreshAmmoLimit() {
    if (!ABActive(eABs::AMMO_LIMIT)) {
        SetActive(m_AmmoLimitHolder, false);
        return;
    }
    SetActive(m_AmmoLimitHolder, true);
    int bullets = 0, maximum = 0;
    if (auto* player = Core::Player.Get()) player->GetAmmoLimit(bullets, maximum);
    const cSettings* settings = Core::Settings.Get();
    // With 7 bullets left at 0.5 cash each, 3.5 is rounded up to a bonus of 4. Without a player
    // the count stays 0 and so does the bonus; without settings the rate is 0.5.
    int bonus = int(std::ceil((settings ? settings->m_CashForBullet : 0.5f) * float(bullets)));
    results::SetText(m_AmmoLimitText, results::Translate("BulletsRemaining", bullets));
    // Every call adds the bonus again, so this method may run once per showing, after the base pay
    // has been set.
    m_CashOnComplete += bonus;
}

// Reports one reward as income in cash or scrap. A reward from a video is marked by the rv
// currency type and a cost of 1, others by none and 0. It credits nothing itself, so the caller
// must pass the balance as it is after the credit.
void cResultsScreen::SendCurrencyEvent(bool cash, int level, int balance, bool fromVideo) {
    auto* manager = Core::GameManager.Get();
    if (!manager) return;
    cGameManager::sAnalyticsEvent event;
    event.m_Type = cGameManager::eEventType::ITEM_TRANSACTION;
    event.m_Level = level;
    event.m_ItemNameType = cash ? Enums::ItemNameType::cash : Enums::ItemNameType::scrap;
    event.m_ItemType = Enums::ItemType::soft_currency;
    event.m_ItemCost = fromVideo ? 1 : 0;
    event.m_TransactionType = Enums::TransactionType::In;
    event.m_ItemCurrencyType = fromVideo ? Enums::CurrencyUsedType::rv : Enums::CurrencyUsedType::none;
    // This is the four-letter text, not a null pointer.
    event.m_IAPLocalCurrency = "null";
    event.m_Balance = float(balance);
    event.m_Placement = Enums::PlacementType::results;
    event.m_ItemTypeId = -1;
    manager->RegisterAnalyticsEvent(event, true);
}
