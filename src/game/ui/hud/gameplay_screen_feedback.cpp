// Hit feedback, special-wave banners, the medal counter's forwarding and the
// pool of off-screen markers of the HUD.
#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/transform.h"
#include "game/common/offscreen_indicator.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/settings/settings.h"
#include "game/events/headshot/hud/headshot_event_game_counter.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/hud/hud_helpers.h"
#include "game/ui/hud/offscreen_indicator_ui.h"
#include "game/ui/hud/viewport.h"

using Enums::eSpecialWaveType;

namespace {
// Lowers the alpha by step and stops at 0; a group already at 0 is not written again. With a step
// of 2 * dt a full overlay is gone in half a second, with dt in one second.
void Fade(const engine::Ref<engine::CanvasGroup>& group, float step) {
    auto* target = group.Get();
    if (target && target->m_Alpha > 0) target->m_Alpha = std::clamp(target->m_Alpha - step, 0.0f, 1.0f);
}

// Null stands for a type with no text of its own; the caller then leaves the text widget
// untouched.
const char* WarningKey(eSpecialWaveType type) {
    switch (type) {
        case eSpecialWaveType::PARATROOPER:
        case eSpecialWaveType::PLANE:
            return "LookUp";
        case eSpecialWaveType::TANK:
            return "TankIncoming";
        case eSpecialWaveType::WATCH_TOWER:
            return "DestroyTower";
        case eSpecialWaveType::HELICOPTER:
            return "HelicopterIncoming";
        case eSpecialWaveType::TROOP_TRUCK:
            return "Ambush";
        default:
            return nullptr;
    }
}
}  // namespace

// Scaled time: the feedback holds while play is frozen.
void cGameplayScreen::UpdateHitFeedback(float dt) {
    Fade(m_HitOverlay, 2 * dt);
    Fade(m_HitDirection, dt);
    if (auto* pulse = m_TriggerOverlay.Get(); pulse && pulse->Enabled()) {
        engine::Transform& transform = pulse->GetTransform();
        // Covers the fraction 3 * dt of the remaining gap to 0.16. From 0.25 with dt = 0.1 the
        // step is 0.3 * -0.09, which gives 0.223. The clamp to 1 keeps a long frame from jumping
        // past the target.
        float t = std::clamp(3 * dt, 0.0f, 1.0f);
        engine::Vec3 s = transform.LocalScale();
        transform.SetLocalScale(s + (engine::Vec3(0.16f) - s) * t);
    }
    Fade(m_ImpactOverlay, 2 * dt);
}

// Sets both groups to full alpha and leaves the fading to UpdateHitFeedback, so a second hit
// during the fade starts it afresh.
void cGameplayScreen::ShowHitOverlay(const engine::Transform* source) {
    hud::SetAlpha(m_HitOverlay, 1);
    hud::SetAlpha(m_HitDirection, 1);
    auto* arrow = m_HitDirection.Get();
    if (!arrow || !source) return;
    engine::Vec2 v = hud::ViewportPoint(source->Position());
    // atan2 counts from the x axis, and the -90 makes straight up the zero angle. A source at
    // viewport (0.5, 1) gives 90 - 90 = 0, one at (1, 0.5) gives 0 - 90 = -90.
    float degrees = std::atan2(v.y - 0.5f, v.x - 0.5f) * engine::math::kRadToDeg - 90;
    arrow->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

void cGameplayScreen::TargetHit() { hud::SetAlpha(m_ImpactOverlay, 1); }

// Sets a fixed size instead of scaling the current one, so rapid calls do not add up.
// UpdateHitFeedback then eases it back to 0.16 while the overlay is enabled.
void cGameplayScreen::SquashCrosshair() {
    if (auto* pulse = m_TriggerOverlay.Get()) pulse->GetTransform().SetLocalScale(engine::Vec3(0.25f));
}

void cGameplayScreen::ShowSpecialWaveWarning(eSpecialWaveType waveType) {
    auto* text = m_SpecialWaveWarningText.Get();
    if (const char* key = WarningKey(waveType); key && text) text->SetText(Localization::GetTranslation(key));
    auto* ab = Core::ABManager.Get();
    // A missing manager counts as the test being off, which leads to the plain banner.
    if (!ab || !ab->IsABActive(cABManager::eABs::AMMO_LIMIT)) {
        hud::SetActive(m_SpecialWaveWarningHolder, true);
    } else {
        // Copies the string the plain banner holds, so both banners show the same translation.
        if (auto* copy = m_AmmoLimitSpecialWaveWarningText.Get(); copy && text) copy->SetText(text->GetText());
        // Paratroopers use the plain banner even under the ammunition limit, so no bonus is shown
        // for them.
        if (waveType == eSpecialWaveType::PARATROOPER) {
            hud::SetActive(m_SpecialWaveWarningHolder, true);
        } else {
            const cSettings& settings = hud::Settings();
            // Planes have a bonus setting of their own and the remaining types share one. A bonus
            // of 5 is shown as "+5".
            int bonus = waveType == eSpecialWaveType::PLANE ? settings.m_AmmoLimitSpecialStagePlane
                                                            : settings.m_AmmoLimitSpecialStage;
            if (auto* extra = m_AmmoLimitExtraBulletsText.Get()) extra->SetText(engine::Format("+{0}", bonus));
            hud::SetActive(m_AmmoLimitSpecialWaveWarningHolder, true);
        }
    }
    // Each warning schedules its own hide; an earlier one still fires.
    Invoke("DisableSpecialWaveHolder", 3, [this] { DisableSpecialWaveHolder(); });
}

// Switches both holders off, because the delayed call does not know which one the warning used.
void cGameplayScreen::DisableSpecialWaveHolder() {
    hud::SetActive(m_SpecialWaveWarningHolder, false);
    hud::SetActive(m_AmmoLimitSpecialWaveWarningHolder, false);
}

void cGameplayScreen::AddKillHeadshot(int count) {
    if (auto* counter = headshotCounter.Get()) counter->AddHeadshot(count);
}

void cGameplayScreen::SetWaveDebugText(const std::string& text) {
    if (auto* label = m_WaveDebugText.Get()) label->SetText(text);
}

// The pool grows to the largest number of targets alive at once.
void cGameplayScreen::RegisterIndicator(IOffscreenIndicator* indicator) {
    if (!indicator) return;
    // A free marker is preferred; a new one is made only when none is left.
    cOffscreenIndicatorUI* marker = m_IndicatorGroup.PopAvailable();
    if (!marker) {
        const cOffscreenIndicatorUI* original = m_IndicatorTemplate.Get();
        if (!original) return;
        // The copy is not entered in the group here. It joins the free list when ReuseIndicator
        // first takes it back.
        engine::Object& copy = engine::Instantiate(original->GetObject(), m_IndicatorsHolder.Get());
        marker = copy.GetComponent<cOffscreenIndicatorUI>();
        if (!marker) return;
    }
    marker->Initialise(m_RootTransformRect.Get(), indicator);
}

// Called by a marker from its own late frame once its target is gone or inactive.
void cGameplayScreen::ReuseIndicator(cOffscreenIndicatorUI* indicator) {
    if (!indicator) return;
    indicator->GetObject().SetActive(false);
    m_IndicatorGroup.PushAvailable(indicator);
}

// The template is itself the first free marker, so the first target needs no copy. With a null
// template the lists gain nothing, and RegisterIndicator has to make a marker.
void cGameplayScreen::cIndicatorsGroup::Initialise(cOffscreenIndicatorUI* indicatorTemplate) {
    if (indicatorTemplate) {
        m_AllIndicators.emplace_back(indicatorTemplate);
        m_AvailableIndicators.emplace_back(indicatorTemplate);
    }
    for (auto& marker : m_AllIndicators)
        if (auto* target = marker.Get()) target->GetObject().SetActive(false);
}

// There is no check for duplicates: a marker must be pushed once per use, or two targets could be
// given the same one.
void cGameplayScreen::cIndicatorsGroup::PushAvailable(cOffscreenIndicatorUI* indicator) {
    m_AvailableIndicators.emplace_back(indicator);
}

// Markers that were destroyed with their scene are skipped.
cOffscreenIndicatorUI* cGameplayScreen::cIndicatorsGroup::PopAvailable() {
    // Takes from the back, so the marker returned last is used first. Entries are removed before
    // the test, which drops dead references for good and ensures that the loop ends.
    while (!m_AvailableIndicators.empty()) {
        cOffscreenIndicatorUI* marker = m_AvailableIndicators.back().Get();
        m_AvailableIndicators.pop_back();
        if (marker) return marker;
    }
    return nullptr;
}
