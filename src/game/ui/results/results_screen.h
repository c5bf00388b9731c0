// The end-of-level results, serving both results pages. When shown it reads
// the level's tallies, credits cash, scrap and the other rewards, banks the
// experience, fills the performance crate bar and saves; then it offers a
// video that multiplies the reward and leaves by the continue buttons or a
// tap, routing to the crate, the item unlock, the diorama or the map.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/time_receivers.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
// The class holds these types through engine::Ref, so their names are enough here. A source file
// needs the full header where it calls into one of them.
class Object;
class RectTransform;
class Text;
class Button;
class Slider;
class Image;
class ParticleSystem;
}  // namespace engine
class cTransformAutoScale;
class cPerformanceCratePopupText;
class cResultsRvMinigame;

class cAdsManager;

// OnAwake stores the instance in Core::ResultsScreen, so with two pages alive that global names
// the one that awoke last. Many scene links are optional, and some of them also decide what is
// paid, as noted at the fields.
class cResultsScreen : public engine::Component, public IAwake, public IShowUI, public IUpdateIntervals {
    ENGINE_COMPONENT(cResultsScreen)
public:
    // CONTINUE_BUTTON makes ShowClosing show the continue buttons, TAP_TO_CONTINUE makes it hide
    // them. The result branches set the value anew for each showing.
    ENGINE_NESTED_ENUM(eContinueMethod, CONTINUE_BUTTON = 0, TAP_TO_CONTINUE = 1)

    static void Describe(engine::Fields<cResultsScreen>& fields);

    // Page life (called by the page framework).
    void OnAwake() override;
    // The game state must already be LEVEL_COMPLETE or LEVEL_FAILED when this is called, because
    // the state picks the branch that pays.
    void OnStartShowing() override;
    void OnHide() override {}

    bool IsHeadshotEventActive() const;
    // This holds once ShowOpening has moved the medals from the save into headshotOnComplete. An
    // active event without medals in the level gives false, so the counter stays hidden.
    bool NeedToShowHeadshotEvent() const { return IsHeadshotEventActive() && headshotOnComplete > 0; }
    bool IsInHelicopter() const;

    void RefreshExpPromotionLevelComplete();
    void RefreshLeaguePromotionLevelComplete();
    void RefreshExpPromotionLevelFailed();
    void RefreshLeaguePromotionLevelFailed();
    void RefreshAmmoLimit();

    void RewardedAdsButtonPressed();
    void DioramaRewardedAdsButtonPressed();
    void ContinueButtonPressed();
    void Continue();
    void ProcessLevelComplete();
    void ProcessLevelFailed();
    // Whether a press at this screen position (pixels, y down) may continue.
    bool CheckInput(engine::Vec2 inputPos);

    float GetInterval() override { return 2; }
    void ProcessInterval() override;
    void RemovedFromIntervals() override {}

    cPage::ePage PageId() const { return m_Page; }
    eContinueMethod ContinueMethod() const { return m_ContinueMethod; }
    bool ContinuePressed() const { return m_ContinuePressed; }
    // After a completed level this is the base pay plus the bullet bonus, without a split-path
    // reward. ShowLevelFailed pays from a local value and does not write it.
    int CashOnComplete() const { return m_CashOnComplete; }
    // ShowLevelComplete sets this when the diorama is unlocked and the scene has
    // m_SuccessScrapHolder.
    int ScrapOnComplete() const { return m_ScrapOnComplete; }
    // The medals taken from the save for this showing, 0 when the headshot event is not active.
    int HeadshotOnComplete() const { return headshotOnComplete; }
    float PerformanceCrateTargetFill() const { return m_PerformanceCrateTargetFill; }
    bool PollRegistered() const { return m_PollRegistered; }
    // The texts of the four stat lines along the crate bar.
    std::array<std::string, 4> PerformanceStatLines() const;

    // Scene data; the page id is a cPage::ePage value.
    cPage::ePage m_Page = cPage::ePage::RESULTS_SCREEN;
    // The fallback offer, used when neither the diorama button nor the headshot button applies.
    engine::Ref<engine::Button> m_RewardedAdsButton;
    engine::Ref<engine::Object> m_LevelCompleteHolder, m_LevelFailedHolder;
    std::vector<engine::Ref<engine::Object>> m_SecondaryStatDividers;
    // These are shown and hidden as a group. OnAwake hooks clicks to m_ContinueButton and
    // m_TapTimingContinueButton, not to this list.
    std::vector<engine::Ref<engine::Object>> m_ContinueButtons;
    // One text serves both outcomes, so each result branch writes it again.
    engine::Ref<engine::Text> m_ContinueText;
    engine::Ref<engine::Object> m_SuccessStatsHolder;
    engine::Ref<engine::Text> m_SuccessKillsText, m_SuccessHeadshotsText, m_SuccessCashText;
    engine::Ref<engine::Text> m_FailKillsText, m_FailHeadshotsText, m_FailCashText;
    engine::Ref<engine::Text> m_AdsButtonText;
    engine::Ref<cTransformAutoScale> m_CashScaleAnim;
    engine::Ref<engine::Button> m_ContinueButton;
    engine::Ref<engine::Text> m_ContinueButtonText;
    engine::Ref<engine::Object> m_AdRewardFX;
    engine::Ref<engine::RectTransform> successPanelRect, failPanelRect;
    // ShowOpening applies one of the two heights to both panels, and does so on the RESULTS_SCREEN
    // page alone.
    float noHeadshotEventHeight = 850;
    float headshotEventHeight = 1000;
    engine::Ref<engine::Object> successHeadshotEventCounterContainer, failHeadshotEventCounterContainer;
    engine::Ref<engine::Text> m_successHeadshotText, m_failHeadshotText;
    // May be left empty in the scene; m_RewardedAdsButton then also carries the offer for levels
    // with medals.
    engine::Ref<engine::Button> m_HeadshotRewardedAdsButton;
    engine::Ref<engine::Text> m_HeadshotAdsButtonText;
    engine::Ref<engine::Text> m_headshotAppliedMultiplier;
    engine::Ref<engine::Object> m_AmmoLimitHolder;
    engine::Ref<engine::Text> m_AmmoLimitText;
    engine::Ref<engine::Object> m_PerformanceCrateHolder, m_PerformanceTextHolder;
    engine::Ref<engine::Slider> m_PerformanceCrateBar;
    engine::Ref<engine::Image> m_PerformanceCrateBarImage, m_PerformanceCrateImage;
    engine::Curve m_PerformanceCrateBarFillCurve;
    engine::Ref<engine::ParticleSystem> lootCrateOpenFX;
    engine::Ref<engine::Object> m_SplitPathsRewardHolder;
    engine::Ref<engine::Text> m_SplitPathsRewardTitleText, m_SplitPathsRewardText;
    engine::Ref<engine::Text> m_FailedKillsExpText, m_FailedHeadshotsExpText, m_CompleteKillsExpText,
        m_CompleteHeadshotsExpText;
    std::vector<engine::Ref<cPerformanceCratePopupText>> m_PerformanceCrateText;
    engine::Ref<cResultsRvMinigame> m_MinigameHolder;
    engine::Ref<engine::Button> m_TapTimingRvButton;
    // The alternative to m_MinigameHolder: ShowMinigame hides this one when the tap-timing test
    // applies and shows it otherwise.
    engine::Ref<engine::Object> m_DefaultRVHolder;
    engine::Ref<engine::Button> m_TapTimingContinueButton;
    engine::Ref<engine::Object> m_BulletRewardFX;
    engine::Ref<engine::Text> m_AppliedMultiplierText;
    // This link also gates the payment: without it a completed level works out and credits no
    // scrap.
    engine::Ref<engine::Object> m_SuccessScrapHolder;
    engine::Ref<engine::Text> m_SuccessScrapAmountText;
    // The same holds for a failed level: no holder, no scrap.
    engine::Ref<engine::Object> m_FailScrapHolder;
    engine::Ref<engine::Text> m_FailScrapAmountText;
    engine::Ref<engine::Text> m_ScrapMultiplierText;
    // Takes precedence over the other offer buttons once the diorama is unlocked.
    engine::Ref<engine::Button> m_DioramaRewardedAdsButton;
    engine::Ref<cTransformAutoScale> m_ScrapScaleAnim;
    engine::Ref<engine::Text> m_DioramaCashRVText, m_DioramaScrapRVText;
    float m_PerformanceCrateDuration = 2.25f;
    // Fractions of m_PerformanceCrateDuration as loaded. OnAwake multiplies them by it in place,
    // so code that runs later must not treat them as fractions.
    std::vector<float> m_PerformanceCrateTextTriggers{0, 0.25f, 0.5f, 0.75f};
    float m_PerformanceCrateStartDelay = 0.75f;

private:
    void OnFrame() override;
    void OnDestroy() override;

    // Runs before the result branch, which depends on the values it resets and collects.
    void ShowOpening();
    void ShowLevelComplete();
    void ShowLevelFailed();
    // Runs after the result branch, because it saves what that branch credited and reads the
    // continue method it chose.
    void ShowClosing();
    void SetUpPerformanceCrate();
    void UpdatePerformanceCrate(float dt);
    void PopUpNextStatLine();
    void UpdateTapToContinue(float dt);
    // The gates and effects both double-reward buttons share; the ads entry point when the offer may go on.
    cAdsManager* PrepareDoubleReward();
    bool EndRewardedVideo(bool success);
    void OnDoubleCashVideo(bool success);
    void OnDoubleCashAndScrapVideo(bool success);
    int VideoMultiplier() const;
    void SendCurrencyEvent(bool cash, int level, int balance, bool fromVideo);
    void RegisterPoll();
    void RemovePoll();
    void SetContinueButtonsActive(bool active);
    void ShowTallies(engine::Text* kills, engine::Text* headshots);
    void ShowSplitPathReward();
    void OfferVideo(bool diorama);
    void ShowMinigame();

    // Chosen again in ShowOpening on every showing, between the plain and the headshot button, and
    // read by OfferVideo.
    engine::Ref<engine::Button> _currentAdsButton;
    eContinueMethod m_ContinueMethod = eContinueMethod::CONTINUE_BUTTON;
    bool m_PerformanceCrateFillStarted = false;
    int m_PerformanceCrateFillSFXID = -1;
    float m_PerformanceCrateTargetFill = 0;
    float m_PerformanceCrateTimer = 0;
    std::vector<engine::Ref<engine::RectTransform>> m_ButtonRect;  // the page's button rectangles, kept
    bool m_ButtonRectsTaken = false;
    float m_Timer = 0;
    // Changes while ShowLevelComplete runs: base pay first, then the bullet bonus on top. With 100
    // and a bonus of 4 it ends at 104, and the plain offer reads 208.
    int m_CashOnComplete = 0;
    int headshotOnComplete = 0;
    int m_ScrapOnComplete = 0;
    bool m_ContinuePressed = false;
    bool m_GiveCrate = false;
    bool m_PollRegistered = false;
    bool m_VideoGranted = false;  // a granted video ends the offer for this showing
};
