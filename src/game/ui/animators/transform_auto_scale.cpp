/*
 * Scales an object along a curve and can switch a position tween on and off together with itself.
 * Activation resets the run and registers with the time manager; ProcessUpdate picks the time
 * step, and Apply ends or loops the run before it writes the scale.
 */
#include "game/ui/animators/transform_auto_scale.h"

#include <algorithm>

#include "engine/content/templates.h"
#include "engine/platform/haptics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/ui/animators/transform_auto_position.h"
#include "game/ui/animators/tween_run.h"

ENGINE_REGISTER_COMPONENT(cTransformAutoScale)

void cTransformAutoScale::Describe(engine::Fields<cTransformAutoScale>& fields) {
    fields.Add("m_MinScale", &cTransformAutoScale::m_MinScale);
    fields.Add("m_MaxScale", &cTransformAutoScale::m_MaxScale);
    tween_run::Describe(fields);
    fields.Add("m_UnscaledTime", &cTransformAutoScale::m_UnscaledTime);
    fields.Add("m_HapticType", &cTransformAutoScale::m_HapticType);
    fields.Add("m_SyncedAutoPosition", &cTransformAutoScale::m_SyncedAutoPosition);
}

// An enabled component would not be activated again by SetEnabled, so it is restarted by a direct
// call. The returned length leaves out m_Delay, which a caller waiting for the end has to add.
float cTransformAutoScale::RestartAnimation() {
    if (Enabled()) {
        OnActivate();
    } else {
        SetEnabled(true);
    }
    return m_Duration;
}

void cTransformAutoScale::OnActivate() {
    m_Timer = 0;
    m_DelayTimer = m_Delay;
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForUpdate(this);
    Apply();
    if (auto* synced = m_SyncedAutoPosition.Get()) synced->SetEnabled(true);
}

void cTransformAutoScale::OnDeactivate() {
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
    if (auto* synced = m_SyncedAutoPosition.Get()) synced->SetEnabled(false);
}

void cTransformAutoScale::ProcessUpdate(float timePassed) {
    // The larger step wins: with time frozen, 0 against 0.016 gives 0.016, while a sped-up 0.032
    // is kept.
    if (m_UnscaledTime) timePassed = std::max(timePassed, engine::Time::UnscaledDelta());
    if (tween_run::Advance(*this, timePassed)) Apply();
}

void cTransformAutoScale::Apply() {
    // FinishNow relies on this test: for a duration of 2 it sets 2.2, so the next Apply ends the
    // run, or in a loop carries on from 0.2.
    if (m_Timer > m_Duration) {
        if (m_Loop) {
            m_Timer -= m_Duration;
            // Whatever preset is named, a loop buzzes heavy.
            if (m_HapticType != eHapticType::None) {
                engine::haptics::Play(engine::haptics::Pattern::HeavyImpact);
                ++m_HapticsPlayed;
            }
        } else {
            m_Timer = m_Duration;
            if (!m_UseOnEnable) SetEnabled(false);
        }
    }
    GetTransform().SetLocalScale(m_MinScale + (m_MaxScale - m_MinScale) * tween_run::Value(*this));
}
