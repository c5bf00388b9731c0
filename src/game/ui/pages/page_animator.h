// Plays a page's show and hide transitions. It takes the triggers
// "TransitionIn" and "TransitionOut"; each leads through a short clip (a
// fade with a slight scale or a slide of the page object) to a resting
// state. The shown state reports to cPageStaticOn and the hidden state to
// cPageStaticOff on every update while the animator is enabled, which is how
// the page learns that a transition has ended. Runs on unscaled time, so
// pages come and go while play is frozen.
#pragma once

#include <string_view>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cPage;

// Reports of the resting states; each finds its page on the animator's
// object at the first report and keeps it.
class cPageStaticOn {
public:
    void OnStateUpdate(engine::Object& animatorObject);
    engine::Ref<cPage> m_CurrentPage;
};

class cPageStaticOff {
public:
    void OnStateUpdate(engine::Object& animatorObject);
    engine::Ref<cPage> m_CurrentPage;
};

class cPageAnimator : public engine::Component {
    ENGINE_COMPONENT(cPageAnimator)
public:
    ENGINE_NESTED_ENUM(eClip, FADE = 0, POP = 1, SLIDE_UP = 2, SLIDE_DOWN = 3, NONE = 4)
    ENGINE_NESTED_ENUM(eState, HIDDEN = 0, SHOWING = 1, SHOWN = 2, HIDING = 3)

    static void Describe(engine::Fields<cPageAnimator>& fields);

    void SetTrigger(std::string_view trigger);
    eState GetState() const { return m_State; }
    // Advances by dt seconds; the engine frame calls it with unscaled time.
    void Step(float dt);

    eClip m_Clip = eClip::POP;
    float m_ShowDuration = 0.22f;  // s
    float m_HideDuration = 0.16f;  // s

private:
    void OnFrame() override;
    void Pose(float shown);  // 0 hidden, 1 shown

    eState m_State = eState::HIDDEN;
    float m_Time = 0;
    cPageStaticOn m_On;
    cPageStaticOff m_Off;
};
