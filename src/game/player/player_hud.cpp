// What the player tells the gameplay HUD: the crosshair, the ammunition and
// its limit, the run's progress, the scope, the hit overlay and the
// secondary weapon's charge.
#include "game/core/core.h"
#include "game/core/stats/game_stats.h"
#include "game/player/player.h"
#include "game/player/weapons/player_weapon.h"

void cPlayer::SetCrosshair(bool enabled) {
    // The HUD writes the flag back when it shows the crosshair; until it
    // exists the player keeps the flag itself so that aiming works.
    m_CrosshairEnabled = enabled;
    // SKELETON(cGameplayScreen): SetCrosshairActive(enabled) with the ammunition display.
}

void cPlayer::PushSecondaryCharge() {
    const cGameStats* stats = Core::GameStats.Get();
    const float progress = stats ? stats->GetSecondaryAttackProgress() : 0;
    // SKELETON(cGameplayScreen): the HUD's charge display.
    if (cPlayerWeapon* weapon = StageWeapon()) weapon->RefreshSecondaryAttackProgress(progress);
}

void cPlayer::HudRunStart(float z) {
    (void)z;  // SKELETON(cGameplayScreen): SetAmmoLimitProgressStart(z)
}

void cPlayer::HudRunProgress(float z, float targetZ) {
    (void)z;  // SKELETON(cGameplayScreen): MoveBetweenStages(z, targetZ)
    (void)targetZ;
}

void cPlayer::HudHideHand() {
    // SKELETON(cGameplayScreen): DisableFTUEHand
}

void cPlayer::HudScope(bool enable) {
    (void)enable;  // SKELETON(cGameplayScreen): EnableScope(enable)
}

void cPlayer::HudAmmo() {
    // SKELETON(cGameplayScreen): RefreshAmmoText(m_Ammo)
}

void cPlayer::HudHitOverlay(engine::Transform* source) {
    (void)source;  // SKELETON(cGameplayScreen): ShowHitOverlay(source)
}

void cPlayer::ShowReloadPage() {
    // SKELETON(cUIManager): ShowPage(RELOAD_SCREEN), hiding the previous single page
}

void cPlayer::RefreshAmmoLimit() {
    // SKELETON(cGameplayScreen): RefreshAmmoLimitText(m_AmmoLimit, m_AmmoLimitMax)
}

void cPlayer::GetAmmoLimit(int& ammoLimit, int& ammoLimitMax) const {
    ammoLimit = m_AmmoLimit;
    ammoLimitMax = m_AmmoLimitMax;
}
