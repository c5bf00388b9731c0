/*
 * Binds the HUD screen's members to names, pairing a string with a pointer to member for the
 * engine's field system. It holds no behaviour: the hit feedback, the frame updates and the marker
 * pool read these references later and test them before use. The entries are independent of one
 * another, and the string matches the member's identifier in each of them.
 */
#include "game/ui/hud/gameplay_screen.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/ui/hud/offscreen_indicator_ui.h"

// No entry is marked Required, unlike m_Icon of the markers, so code that uses these members has
// to cope with an empty reference.
void cGameplayScreen::Describe(engine::Fields<cGameplayScreen>& fields) {
    // Handed to the markers by RegisterIndicator; its size turns viewport units into canvas
    // positions.
    fields.Add("m_RootTransformRect", &cGameplayScreen::m_RootTransformRect);
    // Its enabled state is the switch for the pulse in UpdateLowHealth.
    fields.Add("m_LowHealthFrame", &cGameplayScreen::m_LowHealthFrame);
    fields.Add("m_TapToPlayText", &cGameplayScreen::m_TapToPlayText);
    fields.Add("m_SettingsButton", &cGameplayScreen::m_SettingsButton);
    fields.Add("m_PauseButton", &cGameplayScreen::m_PauseButton);
    fields.Add("m_MissionInfoHolder", &cGameplayScreen::m_MissionInfoHolder);
    fields.Add("m_ObjectiveText", &cGameplayScreen::m_ObjectiveText);
    fields.Add("m_MissionComplete", &cGameplayScreen::m_MissionComplete);
    fields.Add("m_CrosshairHolder", &cGameplayScreen::m_CrosshairHolder);
    // SquashCrosshair and UpdateHitFeedback change the scale of this object, not its alpha.
    fields.Add("m_TriggerOverlay", &cGameplayScreen::m_TriggerOverlay);
    fields.Add("m_NormalCrosshairGameObjects", &cGameplayScreen::m_NormalCrosshairGameObjects);
    fields.Add("m_ShotgunCrosshairGameObjects", &cGameplayScreen::m_ShotgunCrosshairGameObjects);
    fields.Add("m_ProgressBar", &cGameplayScreen::m_ProgressBar);
    fields.Add("m_CurrentLevelText", &cGameplayScreen::m_CurrentLevelText);
    fields.Add("m_NextLevelText", &cGameplayScreen::m_NextLevelText);
    fields.Add("m_HardPathIndicator", &cGameplayScreen::m_HardPathIndicator);
    fields.Add("m_DestructionBar", &cGameplayScreen::m_DestructionBar);
    fields.Add("m_DestructionFill", &cGameplayScreen::m_DestructionFill);
    fields.Add("m_BossHPBar", &cGameplayScreen::m_BossHPBar);
    fields.Add("m_HPBar", &cGameplayScreen::m_HPBar);
    // Follows m_HPBar in UpdateHPTrail, which does nothing if either of the two is missing.
    fields.Add("m_HPBarTrail", &cGameplayScreen::m_HPBarTrail);
    fields.Add("m_FTUEHandHolder", &cGameplayScreen::m_FTUEHandHolder);
    fields.Add("m_FTUEHandAnimator", &cGameplayScreen::m_FTUEHandAnimator);
    fields.Add("m_HandHolder", &cGameplayScreen::m_HandHolder);
    fields.Add("m_AmmoButton", &cGameplayScreen::m_AmmoButton);
    fields.Add("m_AmmoText", &cGameplayScreen::m_AmmoText);
    fields.Add("m_ReloadText", &cGameplayScreen::m_ReloadText);
    fields.Add("m_BulletsHolder", &cGameplayScreen::m_BulletsHolder);
    fields.Add("m_BulletsIcon", &cGameplayScreen::m_BulletsIcon);
    fields.Add("m_AmmoLimitHolder", &cGameplayScreen::m_AmmoLimitHolder);
    fields.Add("m_AmmoLimitText", &cGameplayScreen::m_AmmoLimitText);
    // Its fill amount is also the state of the refill offer: UpdateRefill withdraws the offer when
    // the fill reaches 1.
    fields.Add("m_RefillProgressImage", &cGameplayScreen::m_RefillProgressImage);
    fields.Add("m_RefillButton", &cGameplayScreen::m_RefillButton);
    fields.Add("m_AmmoLimitRVHolder", &cGameplayScreen::m_AmmoLimitRVHolder);
    fields.Add("m_AmmoLimitRVText", &cGameplayScreen::m_AmmoLimitRVText);
    fields.Add("m_SecondaryAttackReleaseText", &cGameplayScreen::m_SecondaryAttackReleaseText);
    fields.Add("m_Scope", &cGameplayScreen::m_Scope);
    fields.Add("m_IndicatorsHolder", &cGameplayScreen::m_IndicatorsHolder);
    // RegisterIndicator copies this when no free marker is left; if it is unset, the target gets
    // no marker in that case.
    fields.Add("m_IndicatorTemplate", &cGameplayScreen::m_IndicatorTemplate);
    // The hit overlay, the direction arrow and the impact overlay are canvas groups whose alpha is
    // set to 1 on a hit and then lowered frame by frame.
    fields.Add("m_HitOverlay", &cGameplayScreen::m_HitOverlay);
    fields.Add("m_HitDirection", &cGameplayScreen::m_HitDirection);
    fields.Add("m_ImpactOverlay", &cGameplayScreen::m_ImpactOverlay);
    fields.Add("m_SpecialWaveWarningHolder", &cGameplayScreen::m_SpecialWaveWarningHolder);
    fields.Add("m_SpecialWaveWarningText", &cGameplayScreen::m_SpecialWaveWarningText);
    // Used when the AMMO_LIMIT test is active, except for paratrooper waves, which keep the plain
    // holder.
    fields.Add("m_AmmoLimitSpecialWaveWarningHolder", &cGameplayScreen::m_AmmoLimitSpecialWaveWarningHolder);
    fields.Add("m_AmmoLimitSpecialWaveWarningText", &cGameplayScreen::m_AmmoLimitSpecialWaveWarningText);
    fields.Add("m_AmmoLimitExtraBulletsText", &cGameplayScreen::m_AmmoLimitExtraBulletsText);
    fields.Add("m_WaveDebugText", &cGameplayScreen::m_WaveDebugText);
    // SKELETON: m_LowAmmoAnimation, m_AmmoLimitLowAmmoWarning, m_AmmoLimitWarning (cUIAutoSprite, cUIAutoColor) and
    // headshotCounter (cHeadshotEventGameCounter) are authored once their classes are in main
}
