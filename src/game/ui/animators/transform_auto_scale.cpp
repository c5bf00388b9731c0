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

ENGINE_REGISTER_COMPONENT(cTransformAutoScale)

void cTransformAutoScale::Describe(engine::Fields<cTransformAutoScale>& fields) {
    fields.Add("m_MinScale", &cTransformAutoScale::m_MinScale);
    fields.Add("m_MaxScale", &cTransformAutoScale::m_MaxScale);
    fields.Add("m_Animation", &cTransformAutoScale::m_Animation);
    fields.Add("m_Duration", &cTransformAutoScale::m_Duration);
    fields.Add("m_Delay", &cTransformAutoScale::m_Delay);
    fields.Add("m_Loop", &cTransformAutoScale::m_Loop);
    fields.Add("m_UseOnEnable", &cTransformAutoScale::m_UseOnEnable);
    fields.Add("m_UnscaledTime", &cTransformAutoScale::m_UnscaledTime);
    fields.Add("m_HapticType", &cTransformAutoScale::m_HapticType);
    fields.Add("m_SyncedAutoPosition", &cTransformAutoScale::m_SyncedAutoPosition);
}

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
    if (m_UnscaledTime) timePassed = std::max(timePassed, engine::Time::UnscaledDelta());
    if (m_DelayTimer > 0) {
        m_DelayTimer -= timePassed;
        return;
    }
    m_Timer += timePassed;
    Apply();
}

void cTransformAutoScale::Apply() {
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
    const float v = m_Animation.Evaluate(m_Duration > 0 ? m_Timer / m_Duration : 1);
    GetTransform().SetLocalScale(m_MinScale + (m_MaxScale - m_MinScale) * v);
}
