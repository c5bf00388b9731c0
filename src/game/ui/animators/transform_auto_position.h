// Tweens of position: the local position (cTransformAutoPosition) and the
// anchored position of an interface rectangle with an optional synced scale
// (cTransformAutoPositionUI). Both run on scaled time and end their run
// when one second has passed, whatever their duration.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/time_receivers.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class cTransformAutoPosition : public engine::Component, public IUpdateTime {
    ENGINE_COMPONENT(cTransformAutoPosition)
public:
    static void Describe(engine::Fields<cTransformAutoPosition>& fields);
    void ProcessUpdate(float timePassed) override;

    engine::Vec3 m_MinPosition{1, 1, 1};
    engine::Vec3 m_MaxPosition{1, 1, 1};
    engine::Curve m_Animation;
    float m_Duration = 1;
    float m_Delay = 0;
    bool m_Loop = false;
    bool m_UseOnEnable = false;
    float m_Timer = 0;
    float m_DelayTimer = 0;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Apply();
};

class cTransformAutoPositionUI : public engine::Component, public IUpdateTime {
    ENGINE_COMPONENT(cTransformAutoPositionUI)
public:
    struct cSyncedScale {
        static void Describe(engine::Fields<cSyncedScale>& fields);
        bool m_Used = false;
        engine::Curve m_Curve;
        engine::Vec3 m_MinScale{1, 1, 1};
        engine::Vec3 m_MaxScale{1, 1, 1};
        engine::Ref<engine::Object> m_Transform;
    };

    static void Describe(engine::Fields<cTransformAutoPositionUI>& fields);
    void ProcessUpdate(float timePassed) override;

    engine::Vec2 m_MinPosition{0, 0};
    engine::Vec2 m_MaxPosition{0, 0};
    engine::Curve m_Animation;
    float m_Duration = 1;
    engine::Vec2 m_InitialDelay{0, 0};  // (minimum, maximum) s
    engine::Vec2 m_LoopedDelay{0, 0};   // (minimum, maximum) s
    bool m_Loop = false;
    bool m_UseOnEnable = false;
    cSyncedScale m_SyncedScale;
    float m_Timer = 0;
    float m_DelayTimer = 0;
    engine::Ref<engine::RectTransform> m_Transform;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Apply();
};
