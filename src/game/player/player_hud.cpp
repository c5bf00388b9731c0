// What the player tells the gameplay HUD: the crosshair, the ammunition and
// its limit, the run's progress, the scope, the hit overlay and the
// secondary weapon's charge.
#include "game/core/core.h"
#include "game/core/stats/game_stats.h"
#include "game/player/player.h"
#include "game/player/weapons/player_weapon.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/pages/ui_manager.h"

void cPlayer::SetCrosshair(bool enabled) {
    // The HUD shows the crosshair and writes the flag back; the player sets
    // it too, so that aiming does not hang on the HUD being there.
    m_CrosshairEnabled = enabled;
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetCrosshairActive(enabled, enabled);
}

void cPlayer::PushSecondaryCharge() {
    const cGameStats* stats = Core::GameStats.Get();
    const float progress = stats ? stats->GetSecondaryAttackProgress() : 0;
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->RefreshSecondaryAttackProgress(progress);
    if (cPlayerWeapon* weapon = StageWeapon()) weapon->RefreshSecondaryAttackProgress(progress);
}

void cPlayer::HudRunStart(float z) {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetAmmoLimitProgressStart(z);
}

void cPlayer::HudRunProgress(float z, float targetZ) {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->MoveBetweenStages(z, targetZ);
}

void cPlayer::HudHideHand() {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->DisableFTUEHand();
}

void cPlayer::HudScope(bool enable) {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->EnableScope(enable);
}

void cPlayer::HudAmmo() {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->RefreshAmmoText(m_Ammo);
}

void cPlayer::HudHitOverlay(engine::Transform* source) {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->ShowHitOverlay(source);
}

void cPlayer::ShowReloadPage() {
    if (cUIManager* ui = Core::UIManager.Get()) ui->ShowPage(cPage::ePage::RELOAD_SCREEN, true);
}

void cPlayer::RefreshAmmoLimit() {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->RefreshAmmoLimitText(m_AmmoLimit, m_AmmoLimitMax);
}

void cPlayer::GetAmmoLimit(int& ammoLimit, int& ammoLimitMax) const {
    ammoLimit = m_AmmoLimit;
    ammoLimitMax = m_AmmoLimitMax;
}
