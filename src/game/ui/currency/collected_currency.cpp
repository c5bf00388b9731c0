/*
 * Moves one pooled currency icon from where it was earned to its target and pays out its share on
 * landing. Initialise resets the icon and starts the flight, OnFrame runs an optional grow-in
 * delay and then the curves, and Arrive pays and gives the icon back to the pool. The share lives
 * only in the icon while it flies, so each flight must end in Arrive for the amount to count.
 * ArriveNow takes the same route early.
 */
#include "game/ui/currency/collected_currency.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/meta/diorama/diorama_screen.h"
#include "game/ui/currency/collected_currency_target.h"
#include "game/ui/currency/currency_icon_pool.h"
#include "game/ui/hud/hud_helpers.h"

ENGINE_REGISTER_COMPONENT(cCollectedCurrency)

void cCollectedCurrency::cSizeSetup::Describe(engine::Fields<cSizeSetup>& fields) {
    fields.Add("m_Type", &cSizeSetup::m_Type);
    fields.Add("m_Size", &cSizeSetup::m_Size);
    fields.Add("m_Scale", &cSizeSetup::m_Scale);
}

void cCollectedCurrency::Describe(engine::Fields<cCollectedCurrency>& fields) {
    fields.Add("m_Setup", &cCollectedCurrency::m_Setup).Required();
    fields.Add("m_ScaleCurve", &cCollectedCurrency::m_ScaleCurve).Required();
    fields.Add("m_ProgressCurve", &cCollectedCurrency::m_ProgressCurve).Required();
    fields.Add("m_ExplosionCurve", &cCollectedCurrency::m_ExplosionCurve).Required();
    fields.Add("m_AlphaCurve", &cCollectedCurrency::m_AlphaCurve).Required();
}

void cCollectedCurrency::OnCreate() {
    m_Icon = GetObject().GetComponent<engine::Image>();
    m_Transform = GetObject().GetComponent<engine::RectTransform>();
}

// A missing type is logged but still yields a usable setup: the first entry, or the struct's
// defaults if the list is empty. The result refers into m_Setup or to a static, so it must not be
// kept across changes to that list.
const cCollectedCurrency::cSizeSetup& cCollectedCurrency::GetSetup(Enums::eCurrency type) const {
    static const cSizeSetup fallback;
    for (const auto& setup : m_Setup)
        if (setup.m_Type == type) return setup;
    Core::LogError("Unable to get setup for currency " + std::string(engine::EnumName(type)), this);
    return m_Setup.empty() ? fallback : m_Setup.front();
}

// Icons are reused, so everything the last flight left behind is set again here: timer, share,
// target, sprite, scale, offset and delay.
void cCollectedCurrency::Initialise(Enums::eCurrency type, cCollectedCurrencyTarget* target, const std::string& sprite,
                                    int value, engine::Vec3 position, bool useDelay) {
    const cSizeSetup& setup = GetSetup(type);
    if (auto* rect = m_Transform.Get()) rect->SetSizeDelta(setup.m_Size);
    m_InitialScale = setup.m_Scale;
    GetTransform().SetLocalScale(m_InitialScale);
    m_Timer = 0;
    m_Value = value;
    m_Type = type;
    m_TargetData = target;
    if (auto* icon = m_Icon.Get()) icon->SetOverrideSprite(sprite);
    GetTransform().SetPosition(position);
    m_SourcePosition = position;
    GetObject().SetActive(true);
    // One percent of the screen's height bounds the burst on both axes, which keeps it alike
    // across resolutions: on a screen 1920 high, each axis gets an offset between -19.2 and 19.2.
    float h = float(engine::CanvasSystem::Of(engine::World::Current()).ScreenSize().y) * 0.01f;
    m_ExplosionOffset = {engine::random::Cosmetic().Range(-h, h), engine::random::Cosmetic().Range(-h, h), 0};
    if (useDelay) {
        // The lower bound keeps m_MaxDelay above zero, as OnFrame divides by it while the delay
        // runs.
        m_MaxDelay = engine::random::Cosmetic().Range(0.05f, MAX_DELAY_TIME);
        GetTransform().SetLocalScale({0, 0, 0});
    } else {
        m_MaxDelay = 0;
    }
    m_Delay = m_MaxDelay;
    // Added to the base rate of 1.3 per second this gives 1.1 to 1.5, so icons launched together
    // land between about 0.63 and 0.86 seconds after their delay.
    m_SpeedVariation = engine::random::Cosmetic().Range(-0.2f, 0.2f);
}

void cCollectedCurrency::OnFrame() {
    float dt = engine::Time::Delta();
    if (m_Delay > 0) {
        m_Delay -= dt;
        // Grows from nothing to full size as the delay runs out: with 0.03 left of 0.12 the scale
        // is 0.75 of the initial one. The clamp covers the last frame, where the delay may drop
        // below zero.
        GetTransform().SetLocalScale(m_InitialScale * std::clamp(1 - m_Delay / m_MaxDelay, 0.0f, 1.0f));
        return;
    }
    m_Timer = std::min(1.0f, m_Timer + dt * (1.3f + m_SpeedVariation));
    float t = m_Timer;
    auto* target = m_TargetData.Get();
    engine::Vec3 p = m_SourcePosition;
    // The target's position is read anew each frame, so the icon follows a target that moves. If
    // the target or its rect is gone, the source stands in for it: the icon stays near its start
    // but still runs its time and arrives.
    if (auto* rect = target ? target->m_Data.m_Target.Get() : nullptr) p = rect->GetTransform().Position();
    float progress = std::clamp(m_ProgressCurve.Evaluate(t), 0.0f, 1.0f);
    GetTransform().SetPosition(m_SourcePosition + (p - m_SourcePosition) * progress +
                               m_ExplosionOffset * m_ExplosionCurve.Evaluate(t));
    GetTransform().SetLocalScale(m_InitialScale * m_ScaleCurve.Evaluate(t));
    if (auto* icon = m_Icon.Get()) hud::SetAlpha(*icon, m_AlphaCurve.Evaluate(t));
    // Landing comes just short of the curves' end, so their last stretch is not relied on.
    if (m_Timer > 0.95f) Arrive();
}

// The diorama item takes its scrap itself; every other target's currency is
// credited here.
void cCollectedCurrency::Arrive() {
    // The target may have vanished during the flight. The bump is then skipped, but the share
    // still goes to the save through the second branch.
    auto* target = m_TargetData.Get();
    if (target) target->m_Data.m_Animation.Execute();
    if (target && target->m_Data.m_Type == cCollectedCurrencyTarget::eTarget::DIORAMA_ITEM) {
        if (auto* diorama = Core::DioramaScreen.Get()) diorama->CurrencyReachedDiorama(m_Value);
    } else if (auto* save = Core::SaveDataManager.Get()) {
        save->AddCurrency(m_Type, m_Value);
    }
    // Cleared before the icon goes back, so an idle icon in the pool reports no amount.
    m_Value = 0;
    if (auto* pool = Core::CurrencyIconPool.Get())
        pool->ReturnToPool(this);
    else
        GetObject().SetActive(false);
}

void cCollectedCurrency::ArriveNow() {
    // An icon that has landed is inactive, so this test stops a share from being paid twice. An
    // icon still in its delay is already active and lands too.
    if (GetObject().ActiveSelf()) Arrive();
}
