// Interface tweens of a canvas group's alpha (cUIAutoCanvasGroup), of an
// image's and a text's colour (cUIAutoColor) and of an image's sprite
// (cUIAutoSprite). Each restarts when enabled and runs on scaled time.
#pragma once

#include <functional>
#include <string>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/time_receivers.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

// The tween_run templates reach the run's settings and both timers by name, so these fields must
// stay public and keep their names in all three tweens.
class cUIAutoCanvasGroup : public engine::Component, public IUpdateTime {
    ENGINE_COMPONENT(cUIAutoCanvasGroup)
public:
    static void Describe(engine::Fields<cUIAutoCanvasGroup>& fields);
    float RestartAnimation();
    void ProcessUpdate(float timePassed) override;

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Curve m_Animation;
    float m_Duration = 1;
    float m_Delay = 0;
    bool m_Loop = false;
    // When set, the component stays enabled after a plain run ends; otherwise the end disables it.
    bool m_UseOnEnable = false;
    bool m_DisableObjectOnFinish = false;
    // Seconds into the run without the delay, held at m_Duration once a plain run is over.
    float m_Timer = 0;
    // Seconds of delay left. The step that uses it up does not move m_Timer: with 0.1 left and a
    // step of 0.15, the extra 0.05 is dropped.
    float m_DelayTimer = 0;
    // Not among the described fields, so code has to set it; it may stay empty, and a looping run
    // does not call it.
    std::function<void()> m_OnFinished;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Apply();
};

// Paints the image and the text alike; either may be absent.
class cUIAutoColor : public engine::Component, public IUpdateTime {
    ENGINE_COMPONENT(cUIAutoColor)
public:
    static void Describe(engine::Fields<cUIAutoColor>& fields);
    float RestartAnimation();
    void ProcessUpdate(float timePassed) override;

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_Text;
    engine::Color m_StartColor{1, 1, 1, 1};
    engine::Color m_EndColor{1, 1, 1, 1};
    engine::Curve m_Animation;
    float m_Duration = 1;
    float m_Delay = 0;
    bool m_Loop = false;
    bool m_UseOnEnable = false;
    // Chooses the colour left on disabling: m_StartColor when set, m_EndColor otherwise.
    bool m_ResetColorOnDisable = false;
    float m_Timer = 0;
    float m_DelayTimer = 0;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Apply();
    void Paint(const engine::Color& color);
};

// Takes no steps from the time manager; OnFrame feeds Step with the frame's delta.
class cUIAutoSprite : public engine::Component {
    ENGINE_COMPONENT(cUIAutoSprite)
public:
    static void Describe(engine::Fields<cUIAutoSprite>& fields);
    float RestartAnimation();
    void Step(float dt);

    engine::Ref<engine::Image> m_Image;
    std::string m_OverrideSprite;
    engine::Curve m_Animation;
    float m_Duration = 1;
    float m_Delay = 0;
    bool m_Loop = false;
    bool m_UseOnEnable = false;
    float m_Timer = 0;
    float m_DelayTimer = 0;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void Apply();
};
