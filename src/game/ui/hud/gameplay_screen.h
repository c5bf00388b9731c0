// The in-level heads-up display: level progress, boss and convoy bars, the
// player's hit points with a trailing bar and a low-health frame, the magazine
// and ammunition-limit widgets with the refill-by-video offer, the crosshair,
// scope, hands, pause button, the ambient loop, hit feedback, special-wave
// banners and the pool of off-screen markers. Game flow, player, weapons and
// enemies drive it through Core::GameplayScreen.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/level_type.h"
#include "game/common/special_wave_type.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Object;
class Transform;
class RectTransform;
class CanvasGroup;
class Image;
class Text;
class Slider;
class Button;
}  // namespace engine
class IOffscreenIndicator;
class cOffscreenIndicatorUI;
class cUIAutoSprite;
class cUIAutoColor;
class cUIHand;
class cHeadshotEventGameCounter;

// OnAwake publishes this object through Core::GameplayScreen, so callers can reach it only after
// that. The display keeps little state of its own: the level type, a few timers and targets, and
// the id of the ambient loop. Hit points, ammunition and progress are pushed in by their owners.
class cGameplayScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cGameplayScreen)
public:
    static void Describe(engine::Fields<cGameplayScreen>& fields);

    // The marker pool: a stack of free markers; only the template is listed
    // among all markers, copies made later are not.
    class cIndicatorsGroup {
    public:
        // Takes the template marker; OnAwake calls it once, before markers can be asked for.
        void Initialise(cOffscreenIndicatorUI* indicatorTemplate);
        void PushAvailable(cOffscreenIndicatorUI* indicator);
        // The caller must handle null, which is an ordinary result when the stack is empty.
        cOffscreenIndicatorUI* PopAvailable();  // null when none is free
        // Counts free markers only, not those in use.
        size_t AvailableCount() const { return m_AvailableIndicators.size(); }

    private:
        std::vector<engine::Ref<cOffscreenIndicatorUI>> m_AvailableIndicators;
        std::vector<engine::Ref<cOffscreenIndicatorUI>> m_AllIndicators;
    };

    // Page life (called by the page framework).
    void OnAwake() override;
    // Resets the widgets for a new level, except on return from an ammunition refill, when the
    // whole reset is skipped.
    void OnStartShowing() override;
    void OnHide() override {}

    // Also starts the ambient loop and clears the refill counter, neither of which OnStartShowing
    // does.
    void LevelStart();
    // Like LevelStart, but keeps the player's magazine and leaves the level numbers, crosshair
    // parts and refill counter untouched.
    void Revive();
    // Stops the ambient loop, so it has to be called for every level that was started.
    void LevelEnd();
    // Shows the boss or convoy bar if play is running. Revive queues it; it relies on the level
    // type stored by then.
    void OnMissionInfoComplete();

    // Takes 0 to 1, where 1 means complete; the stored level type picks the bar.
    void SetProgressBar(float unitPercentage);
    // Takes the share of hit points left, compared with the warning threshold from the settings.
    // The trailing bar follows in its own update.
    void SetHPBar(float unitPercentage);
    void RefreshAmmoText(int ammo);
    void RefreshAmmoLimitText(int ammoLimit, int ammoLimitMax);
    void AmmoButtonPressed();
    void SetAmmoLimitProgressStart(float playerPosition);
    void MoveBetweenStages(float playerPosition, float targetPosition);
    void RefillButtonPressed();
    // The second flag governs the ammunition widgets, and only those whose A/B test is active.
    void SetCrosshairActive(bool active, bool ammoActive);
    void EnableScope(bool enabled);
    // Reports the requested state, not the visible one, so it is already true while the scope is
    // still fading in.
    bool ScopeEnabled() const { return m_ScopeAlphaTarget == 1; }
    // Switches the hand without moving it; the other overload also places it, taking a position in
    // screen pixels. Both do nothing when the settings turn the hand off.
    void SetHand(bool active);
    void SetHand(engine::Vec2 position, bool active);
    void DisableFTUEHand();
    void SetPauseButtonEnabled(bool buttonEnabled);
    // Calling it with true while a loop is playing restarts the loop instead of adding another.
    void SetAmbientActive(bool active);
    // Takes the charge of the secondary attack; the release hint needs at least 1.
    void RefreshSecondaryAttackProgress(float progress);
    void ShowSpecialBulletsIcon(const std::string& sprite);  // empty: none
    void ShowHardPathIndicator();
    // Where world-following widgets (markers, pickup labels) live.
    engine::Transform* MarkersHolder() { return m_IndicatorsHolder.Get(); }

    // Hit feedback, banners, medals and markers.
    void ShowHitOverlay(const engine::Transform* source);
    void TargetHit();
    void SquashCrosshair();
    void ShowSpecialWaveWarning(Enums::eSpecialWaveType waveType);
    void DisableSpecialWaveHolder();
    void AddKillHeadshot(int count);
    void SetWaveDebugText(const std::string& text);
    void RegisterIndicator(IOffscreenIndicator* indicator);
    void ReuseIndicator(cOffscreenIndicatorUI* indicator);

    // The type as last read by OnStartShowing, LevelStart or Revive, not looked up on each call.
    Enums::eLevelType LevelType() const { return m_LevelType; }
    int AmbientSoundId() const { return m_AmbientSoundId; }
    cIndicatorsGroup& IndicatorGroup() { return m_IndicatorGroup; }

    // Scene references.
    engine::Ref<engine::RectTransform> m_RootTransformRect;
    engine::Ref<engine::Image> m_LowHealthFrame;
    engine::Ref<engine::Object> m_TapToPlayText, m_SettingsButton, m_PauseButton;
    engine::Ref<engine::Object> m_MissionInfoHolder;
    engine::Ref<engine::Text> m_ObjectiveText;
    engine::Ref<engine::Object> m_MissionComplete;
    engine::Ref<engine::RectTransform> m_CrosshairHolder;
    engine::Ref<engine::CanvasGroup> m_TriggerOverlay;
    // LevelStart shows one of these sets and hides the other, depending on the stage's weapon.
    std::vector<engine::Ref<engine::Object>> m_NormalCrosshairGameObjects, m_ShotgunCrosshairGameObjects;
    engine::Ref<engine::Slider> m_ProgressBar;
    engine::Ref<engine::Text> m_CurrentLevelText, m_NextLevelText;
    engine::Ref<engine::Object> m_HardPathIndicator;
    engine::Ref<engine::Slider> m_DestructionBar;
    engine::Ref<engine::Image> m_DestructionFill;
    // The trailing bar lags behind the hit point bar, so that a loss stays visible for a moment.
    engine::Ref<engine::Slider> m_BossHPBar, m_HPBar, m_HPBarTrail;
    engine::Ref<engine::Object> m_FTUEHandHolder;
    engine::Ref<cUIHand> m_FTUEHandAnimator;  // the tutorial hand's gesture
    engine::Ref<engine::RectTransform> m_HandHolder;
    engine::Ref<engine::Button> m_AmmoButton;
    engine::Ref<engine::Text> m_AmmoText;
    engine::Ref<cUIAutoSprite> m_LowAmmoAnimation;
    engine::Ref<engine::Object> m_ReloadText;
    engine::Ref<engine::Object> m_BulletsHolder;
    engine::Ref<engine::Image> m_BulletsIcon;
    engine::Ref<engine::Object> m_AmmoLimitHolder;
    engine::Ref<engine::Text> m_AmmoLimitText;
    engine::Ref<cUIAutoColor> m_AmmoLimitLowAmmoWarning;
    engine::Ref<engine::Image> m_RefillProgressImage;
    engine::Ref<engine::Button> m_RefillButton;
    engine::Ref<engine::Object> m_AmmoLimitRVHolder;
    engine::Ref<engine::Text> m_AmmoLimitRVText;
    std::vector<engine::Ref<cUIAutoColor>> m_AmmoLimitWarning;
    engine::Ref<engine::Object> m_SecondaryAttackReleaseText;
    engine::Ref<engine::CanvasGroup> m_Scope;
    engine::Ref<cHeadshotEventGameCounter> headshotCounter;
    engine::Ref<engine::Transform> m_IndicatorsHolder;
    engine::Ref<cOffscreenIndicatorUI> m_IndicatorTemplate;
    engine::Ref<engine::CanvasGroup> m_HitOverlay, m_HitDirection, m_ImpactOverlay;
    engine::Ref<engine::Object> m_SpecialWaveWarningHolder;
    engine::Ref<engine::Text> m_SpecialWaveWarningText;
    engine::Ref<engine::Object> m_AmmoLimitSpecialWaveWarningHolder;
    engine::Ref<engine::Text> m_AmmoLimitSpecialWaveWarningText, m_AmmoLimitExtraBulletsText;
    engine::Ref<engine::Text> m_WaveDebugText;

private:
    void OnActivate() override;
    void OnFrame() override;

    void UpdateHitFeedback(float dt);
    void UpdateHPTrail(float dt);
    void UpdateScope(float unscaledDt);
    void UpdateLowHealth(float dt);
    void UpdateRefill(float dt);
    void ShowLevelBars();
    void ClearHitFeedback();
    void ShowAmmoWidgets(int magazine);

    Enums::eLevelType m_LevelType = Enums::eLevelType::NORMAL;
    // Set to 0.25 by each drop in hit points, so hits in quick succession keep pushing the
    // trailing bar back.
    float m_HPBarTrailDelay = 0;
    float m_LowHealthTimer = 0;
    // Whether the warning is wanted. The frame itself may stay enabled a little longer, until its
    // pulse ends.
    bool m_LowHealthFrameEnabled = false;
    // Back to 0 at each level start; a revive keeps it.
    int m_AmmoLimitEnableRefill = 0;
    float m_AmmoLimitStageMoveStart = 0;
    // Holds 0 or 1, so the exact comparison in ScopeEnabled is sound.
    int m_ScopeAlphaTarget = 0;
    // Size of the root rectangle in canvas units; together with the screen size below it turns
    // pixels into positions for the hand.
    engine::Vec2 m_UIScreenSize{0, 0};
    engine::Vec2 m_ScreenSize{0, 0};  // whole pixels
    bool m_SizesTaken = false;
    // -1 means that no loop is playing. Any other value belongs to a sound this screen started and
    // has to stop.
    int m_AmbientSoundId = -1;
    cIndicatorsGroup m_IndicatorGroup;
};
