// Turns a part of a machine about one of its own axes while the machine is
// about: rotors, propellers and wheels. A wreck keeps still.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"

class cSpinningPart : public engine::Component {
    ENGINE_COMPONENT(cSpinningPart)
public:
    static void Describe(engine::Fields<cSpinningPart>& fields);

    engine::Vec3 m_Axis{0, 1, 0};  // local
    float m_Speed = 720;           // degrees per second

protected:
    void OnFrame() override;
};
