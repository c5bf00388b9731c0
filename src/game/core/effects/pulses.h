// Two pulses: a canvas group that flashes (its alpha follows |sin| of a
// looping timer) and a light whose intensity follows a curve over a loop.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class CanvasGroup;
class Light;
}  // namespace engine

class cCanvasFlash : public engine::Component {
    ENGINE_COMPONENT(cCanvasFlash)
public:
    static void Describe(engine::Fields<cCanvasFlash>& fields);

    float m_Speed = 1;  // loops a second
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_Timer = 0.5f;
    engine::Color m_Color{1, 1, 1, 1};  // only the alpha is used

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
};

class cLightBlink : public engine::Component {
    ENGINE_COMPONENT(cLightBlink)
public:
    static void Describe(engine::Fields<cLightBlink>& fields);

    engine::Ref<engine::Light> m_Light;
    engine::Curve m_Curve;  // intensity over one loop, 0..1
    float m_Speed = 3;      // loops a second
    float m_Timer = 0;

private:
    void OnFrame() override;
};
