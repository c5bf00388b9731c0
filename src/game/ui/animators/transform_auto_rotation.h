// Turns its object about its own axis by a fixed number of degrees each
// frame (per frame, not per second: spinners are tuned for that).
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"

class cTransformAutoRotation : public engine::Component {
    ENGINE_COMPONENT(cTransformAutoRotation)
public:
    static void Describe(engine::Fields<cTransformAutoRotation>& fields);

    engine::Vec3 m_Direction{0, 1, 0};
    float m_AnimationSpeed = 1;  // degrees per frame
    bool m_Loop = false;
    float m_Timer = 0;

private:
    void OnFrame() override;
};
