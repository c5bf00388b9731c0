// The cash counter of the currency bar. Any change of cash marks it; it
// redraws (and pulses) at most once per 0.2 s interval.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/time_receivers.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Text;
}
class cTransformAutoScale;

class cCurrencyScreen : public engine::Component, public IAwake, public IUpdateIntervals {
    ENGINE_COMPONENT(cCurrencyScreen)
public:
    static void Describe(engine::Fields<cCurrencyScreen>& fields);

    void OnAwake() override;
    void Refresh() { m_UpdateText = true; }

    float GetInterval() override { return 0.2f; }
    void ProcessInterval() override;
    void RemovedFromIntervals() override {}

    engine::Ref<engine::Text> m_CoinsText;
    engine::Ref<cTransformAutoScale> m_AutoScale;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool m_UpdateText = true;
};
