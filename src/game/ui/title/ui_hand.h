// The pointing hand that shows the gesture: a tap, a hold that drags side
// to side, or a hold that draws a loop. Takes the triggers "Tap",
// "HoldHorizontal" and "HoldInfinite"; moves its own rectangle around its
// authored place on unscaled time.
#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"

class cUIHand : public engine::Component {
    ENGINE_COMPONENT(cUIHand)
public:
    ENGINE_NESTED_ENUM(eGesture, NONE = 0, TAP = 1, HOLD_HORIZONTAL = 2, HOLD_INFINITE = 3)

    static void Describe(engine::Fields<cUIHand>& fields);

    void SetTrigger(std::string_view trigger);

    eGesture m_Gesture = eGesture::NONE;
    float m_Radius = 160;   // reference px
    float m_Period = 1.6f;  // s per gesture

private:
    void OnActivate() override;
    void OnFrame() override;

    engine::Vec2 m_Home{0, 0};
    bool m_HomeTaken = false;
    float m_Time = 0;
};
