/*
 * Showing the counter takes a snapshot of the player's bullets, their worth in cash and a ceiling
 * for the particle rate. After a short delay, each frame turns the game's end timer into a
 * progress value, and both texts and the particle rate are computed afresh from that value and the
 * snapshot. At full progress the pulses and the stream stop.
 */
#include "game/ui/offers/ammo_limit_counter.h"
#include "game/common/curve_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/flow/game/game_manager.h"
#include "game/player/player.h"
#include "game/ui/animators/transform_auto_scale.h"
#include "game/ui/hud/hud_helpers.h"

ENGINE_REGISTER_COMPONENT(cAmmoLimitCounter)

void cAmmoLimitCounter::Describe(engine::Fields<cAmmoLimitCounter>& fields) {
    fields.Add("m_CashText", &cAmmoLimitCounter::m_CashText).Required();
    fields.Add("m_AmmoLimitText", &cAmmoLimitCounter::m_AmmoLimitText).Required();
    fields.Add("m_AutoScaleAmmoAnimation", &cAmmoLimitCounter::m_AutoScaleAmmoAnimation);
    fields.Add("m_AutoScaleCashAnimation", &cAmmoLimitCounter::m_AutoScaleCashAnimation);
    fields.Add("m_BulletsFX", &cAmmoLimitCounter::m_BulletsFX);
    fields.Add("m_MaxBullets", &cAmmoLimitCounter::m_MaxBullets);
    fields.Add("m_MinMaxParticles", &cAmmoLimitCounter::m_MinMaxParticles);
    fields.Add("m_ParticlesOverTime", &cAmmoLimitCounter::m_ParticlesOverTime);
}

namespace {
std::string CashText(int amount) { return engine::Format("<sprite name=\"cash\">{0}", amount); }
std::string AmmoText(int amount) { return engine::Format("<sprite name=\"ammo\">{0}", amount); }
}  // namespace

float cAmmoLimitCounter::Progress(float timer, float countUpDelay, float levelCompleteDelay) {
    // The count needs more than a second of level-complete delay; content
    // checks refuse less, and a bad value shows the count finished.
    if (levelCompleteDelay <= 1) return 1;
    // The count fills the levelCompleteDelay - 1 seconds before the timer falls to countUpDelay.
    // With delays of 0.5 and 3, a timer of 2.5 gives 0, 1.5 gives 0.5 and 0.5 gives 1.
    return std::clamp(1 - (timer - countUpDelay) / (levelCompleteDelay - 1), 0.0f, 1.0f);
}

int cAmmoLimitCounter::MaxParticlesFor(int ammoLeft, int maxBullets, engine::IVec2 minMax) {
    // With 50 of 200 bullets and a range of 20 to 80, the share is 0.25 and the rate 35. A maximum
    // of zero counts as a full share, which also avoids the division.
    const float share = maxBullets > 0 ? std::clamp(float(ammoLeft) / float(maxBullets), 0.0f, 1.0f) : 1.0f;
    return int(float(minMax.x) + float(minMax.y - minMax.x) * share);
}

void cAmmoLimitCounter::SetPulses(bool enabled) {
    hud::SetEnabled(m_AutoScaleAmmoAnimation, enabled);
    hud::SetEnabled(m_AutoScaleCashAnimation, enabled);
}

void cAmmoLimitCounter::SetRate(float rate) {
    if (engine::ParticleSystem* fx = m_BulletsFX.Get()) fx->SetRate(rate);
}

void cAmmoLimitCounter::OnStartShowing() {
    int limitMax = 0;
    // Zeroed first, so that without a player the counter shows no bullets and no cash.
    m_AmmoLeft = 0;
    if (cPlayer* player = Core::Player.Get()) player->GetAmmoLimit(m_AmmoLeft, limitMax);
    m_MaxParticles = MaxParticlesFor(m_AmmoLeft, m_MaxBullets, m_MinMaxParticles);
    const cSettings& settings = hud::Settings();
    m_CashForAmmo = int(settings.m_CashForBullet * float(m_AmmoLeft));
    if (auto* text = m_CashText.Get()) text->SetText(CashText(0));
    SetPulses(false);
    if (auto* text = m_AmmoLimitText.Get()) text->SetText(AmmoText(m_AmmoLeft));
    m_Delay = settings.m_AmmoLimitCountUpDelay;
}

void cAmmoLimitCounter::OnHide() { SetRate(0); }

void cAmmoLimitCounter::OnFrame() {
    if (m_Delay > 0) {
        m_Delay -= engine::Time::UnscaledDelta();
        return;
    }
    cTransformAutoScale* ammoPulse = m_AutoScaleAmmoAnimation.Get();
    // The ammo pulse's enabled flag doubles as the record that the pulses are running, so the
    // animations do not restart on each frame of the count.
    if (ammoPulse && !ammoPulse->Enabled()) {
        SetPulses(true);
        ammoPulse->RestartAnimation();
        if (auto* cashPulse = m_AutoScaleCashAnimation.Get()) cashPulse->RestartAnimation();
    }
    const cSettings& settings = hud::Settings();
    const cGameManager* game = Core::GameManager.Get();
    const float p =
        Progress(game ? game->m_EndGameTimer : 0, settings.m_AmmoLimitCountUpDelay, settings.GetLevelCompleteDelay());
    if (auto* text = m_CashText.Get()) text->SetText(CashText(int(p * float(m_CashForAmmo))));
    if (auto* text = m_AmmoLimitText.Get()) text->SetText(AmmoText(int((1 - p) * float(m_AmmoLeft))));
    if (p >= 1) {
        SetPulses(false);
        SetRate(0);
        return;
    }
    const float x = float(m_MinMaxParticles.x);
    // The curve picks a point between the lower rate and this showing's ceiling: with 20, 35 and a
    // curve value of 0.5 the rate is 27.5.
    SetRate(x + (float(m_MaxParticles) - x) * std::clamp(m_ParticlesOverTime.Evaluate(p), 0.0f, 1.0f));
}
