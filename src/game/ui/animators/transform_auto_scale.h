// A small tween that drives its object's scale along a curve, between a
// minimum (curve value 0) and a maximum (1). It restarts each time it is
// enabled, can wait, loop and buzz at each loop, and by default keeps
// running while the game's time is frozen. The other tweens of this folder
// follow the same pattern.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/time_receivers.h"

class cTransformAutoPosition;

ENGINE_ENUM(eHapticType, None = 0, Warning = 1, Selection = 2, MediumImpact = 3, HeavyImpact = 4, Success = 5)

class cTransformAutoScale : public engine::Component, public IUpdateTime {
    ENGINE_COMPONENT(cTransformAutoScale)
public:
    static void Describe(engine::Fields<cTransformAutoScale>& fields);

    float RestartAnimation();
    void FinishNow() { m_Timer = 1.1f * m_Duration; }
    void ProcessUpdate(float timePassed) override;

    engine::Vec3 m_MinScale{1, 1, 1};
    engine::Vec3 m_MaxScale{1, 1, 1};
    engine::Curve m_Animation;
    float m_Duration = 1;  // s
    float m_Delay = 0;     // s
    bool m_Loop = false;
    bool m_UseOnEnable = false;
    bool m_UnscaledTime = true;
    eHapticType m_HapticType = eHapticType::None;
    engine::Ref<cTransformAutoPosition> m_SyncedAutoPosition;
    float m_Timer = 0;       // s into the run
    float m_DelayTimer = 0;  // s of delay left
    int m_HapticsPlayed = 0;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Apply();
};
