// The HUD's per-frame work and the refill-by-video offer of the ammunition
// limit.
#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/scene/time.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/player/player.h"
#include "game/ui/animators/ui_auto_tweens.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/hud/hud_helpers.h"
#include "game/ui/pages/ui_manager.h"

namespace {
// Moves value towards target by step, landing on it when within one step.
float Approach(float value, float target, float step) {
    // Landing exactly on the target matters, because the callers stop on an equality test. From
    // 0.95 towards 1 with a step of 0.1 this gives 1, not 1.05.
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

// Without a manager the limit counts as off.
bool AmmoLimitOn() {
    auto* manager = Core::ABManager.Get();
    return manager && manager->IsABActive(cABManager::eABs::AMMO_LIMIT);
}
}  // namespace

// The scaled delta is 0 while RefillButtonPressed holds the time scale at 0, so the trail, the
// low-health pulse and the refill countdown wait for the video to end.
void cGameplayScreen::OnFrame() {
    float dt = engine::Time::Delta();
    UpdateHitFeedback(dt);
    UpdateHPTrail(dt);
    UpdateScope(engine::Time::UnscaledDelta());
    UpdateLowHealth(dt);
    UpdateRefill(dt);
}

// Only a drop restarts the delay; once it has run out the trail follows the
// bar either way at one bar length per second.
void cGameplayScreen::UpdateHPTrail(float dt) {
    // The frame that uses up the delay still returns here, so the trail starts to move on the next
    // one.
    if (m_HPBarTrailDelay > 0) {
        m_HPBarTrailDelay -= dt;
        return;
    }
    auto* bar = m_HPBar.Get();
    auto* trail = m_HPBarTrail.Get();
    if (!bar || !trail || trail->Value() == bar->Value()) return;
    // With the trail at 0.8 and the bar at 0.5 the catch-up takes 0.3 seconds.
    trail->SetValue(Approach(trail->Value(), bar->Value(), dt));
}

// Unscaled, so the scope keeps fading while play is frozen.
void cGameplayScreen::UpdateScope(float unscaledDt) {
    auto* scope = m_Scope.Get();
    if (!scope || scope->m_Alpha == float(m_ScopeAlphaTarget)) return;
    bool rising = float(m_ScopeAlphaTarget) > scope->m_Alpha;
    // Speeds are in alpha per second: a speed of 4 takes the scope from 0 to 1 in a quarter of a
    // second.
    float speed = rising ? hud::Settings().m_ScopeAlphaInSpeed : hud::Settings().m_ScopeAlphaOutSpeed;
    scope->m_Alpha = Approach(scope->m_Alpha, float(m_ScopeAlphaTarget), unscaledDt * speed);
}

// A pulse from 0.3 to 0.8 and back each second; once health is back above the
// threshold the running pulse finishes and then the frame goes off.
void cGameplayScreen::UpdateLowHealth(float dt) {
    auto* frame = m_LowHealthFrame.Get();
    if (!frame || !frame->Enabled()) return;
    m_LowHealthTimer += dt;
    if (m_LowHealthTimer > 1) {
        // Subtracting 1 instead of resetting keeps the remainder, so the rhythm does not drift:
        // 1.02 becomes 0.02.
        m_LowHealthTimer -= 1;
        if (!m_LowHealthFrameEnabled) frame->SetEnabled(false);
    }
    // The timer runs over half a sine wave: 0 gives 0.3, 0.25 gives about 0.65 and 0.5 gives the
    // peak of 0.8.
    hud::SetAlpha(*frame, std::sin(m_LowHealthTimer * engine::math::kPi) * 0.5f + 0.3f);
}

void cGameplayScreen::UpdateRefill(float dt) {
    if (!AmmoLimitOn() || !hud::IsActive(m_RefillButton)) return;
    auto* image = m_RefillProgressImage.Get();
    if (!image) return;
    // A sixth of the bar per second, so an empty bar gives the player six seconds to accept.
    image->SetFillAmount(image->FillAmount() + dt / 6);
    if (image->FillAmount() >= 1) {
        hud::SetActive(m_RefillButton, false);
        hud::SetActive(m_AmmoLimitRVHolder, false);
    }
}

void cGameplayScreen::AmmoButtonPressed() {
    auto* ui = Core::UIManager.Get();
    auto* player = Core::Player.Get();
    if (!ui || !player || ui->IsTransitioning() || ui->IsPageActive(cPage::ePage::RELOAD_SCREEN)) return;
    // With full ammunition the press does nothing.
    if (player->GetAmmo() < hud::Settings().m_MaxAmmo) ui->ShowPage(cPage::ePage::RELOAD_SCREEN, true);
}

void cGameplayScreen::SetAmmoLimitProgressStart(float playerPosition) {
    // The start position is the zero point for the progress in MoveBetweenStages, which stays idle
    // until the counter below reaches 2.
    m_AmmoLimitStageMoveStart = playerPosition;
    m_AmmoLimitEnableRefill++;
}

// Never offered on the first stage move of a level.
void cGameplayScreen::MoveBetweenStages(float playerPosition, float targetPosition) {
    if (m_AmmoLimitEnableRefill < 2) return;
    // Sets up the offer only while the button is not showing; further calls during the same offer
    // just update the progress.
    if (!hud::IsActive(m_RefillButton)) {
        hud::SetActive(m_RefillButton, true);
        hud::SetActive(m_AmmoLimitRVHolder, true);
        int current = 0, maximum = 0;
        auto* player = Core::Player.Get();
        if (player) player->GetAmmoLimit(current, maximum);
        // Compared as floats so that odd maxima halve exactly: 7 of 15 is low because 7 < 7.5.
        // Without a player both values are 0 and nothing is flagged.
        bool low = float(current) < float(maximum) * 0.5f;
        for (auto& warning : m_AmmoLimitWarning) hud::SetEnabled(warning, low);
        if (auto* text = m_AmmoLimitRVText.Get()) text->SetText(engine::Format("{0}/{1}", current, maximum));
        if (player) player->RefreshAmmoLimit();
    }
    // With a start of 10, a target of 30 and the player at 15 the fill is 5 / 20 = 0.25. A zero
    // length would divide by zero, so the fill is then left alone.
    float length = targetPosition - m_AmmoLimitStageMoveStart;
    if (auto* image = m_RefillProgressImage.Get(); image && length != 0)
        image->SetFillAmount((playerPosition - m_AmmoLimitStageMoveStart) / length);
}

void cGameplayScreen::RefillButtonPressed() {
    auto* ads = Core::AdsManager.Get();
    auto* ui = Core::UIManager.Get();
    if (!ads || ads->IsShowingRewardedVideo() || (ui && ui->IsTransitioning())) return;
    engine::Time::SetScale(0);
    // The callback can run after the screen is gone, so it captures a reference it can test
    // instead of the bare pointer.
    engine::Ref<cGameplayScreen> self(this);
    ads->ShowRewardedVideo(cAdsManager::eRewardedAd::REFILL_AMMO, [self](bool success) {
        // Time and the ads manager are dealt with before the screen is tested, so play resumes
        // even if the HUD no longer exists.
        engine::Time::SetScale(1);
        if (auto* manager = Core::AdsManager.Get())
            manager->RewardedVideoFinished(cAdsManager::eRewardedAd::REFILL_AMMO);
        auto* screen = self.Get();
        if (!screen) return;
        // The offer ends whether or not the video succeeded; the ammunition is granted on success
        // alone.
        hud::SetActive(screen->m_RefillButton, false);
        hud::SetActive(screen->m_AmmoLimitRVHolder, false);
        if (auto* player = Core::Player.Get(); success && player) player->SetAmmoLimit();
    });
}
