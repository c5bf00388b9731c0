// Switches its object off after a random time (seconds, x to y, scaled)
// counted from when the object is made.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"

class cDisableObject : public engine::Component {
    ENGINE_COMPONENT(cDisableObject)
public:
    static void Describe(engine::Fields<cDisableObject>& fields);

private:
    void OnCreate() override;
    void DisableObject();

    engine::Vec2 m_DisableTimeRange{0, 0};
};
