// Rolls a vehicle's wheels with the ground it covers: each frame the wheels
// turn about their axles by the distance the holder moved over their radius.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cWheelSpin : public engine::Component {
    ENGINE_COMPONENT(cWheelSpin)
public:
    static void Describe(engine::Fields<cWheelSpin>& fields);

private:
    void OnActivate() override;
    void OnFrame() override;

    std::vector<engine::Ref<engine::Transform>> m_Wheels;
    float m_Radius = 0.8f;  // units
    engine::Vec3 m_LastPosition{0, 0, 0};
    float m_Angle = 0;  // degrees
};
