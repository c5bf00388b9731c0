// A touch receiver that casts a ray through each touched point against one
// layer and looks up what it hit. It takes the receiver slot when it starts
// and loses it to the player when a level starts.
#pragma once

#include "engine/base/math.h"
#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/flow/input/receive_input.h"

class cRaycast : public engine::Component, public IReceiveInput {
    ENGINE_COMPONENT(cRaycast)
public:
    ENGINE_NESTED_ENUM(eInputType, DOWN = 0, HOLD = 1, UP = 2)
    static constexpr int PLAYER = 9;  // the player's physics layer

    static void Describe(engine::Fields<cRaycast>&) {}

    void OnPressDown(engine::Vec2 position) override { CheckRaycast(position, PLAYER, eInputType::DOWN); }
    void OnPressStay(engine::Vec2 position) override { CheckRaycast(position, PLAYER, eInputType::HOLD); }
    void OnPressUp(engine::Vec2 position) override { CheckRaycast(position, PLAYER, eInputType::UP); }
    // The transform hit, or null; the input type does not change the cast.
    engine::Transform* CheckRaycast(engine::Vec2 position, int layer, eInputType inputType);

    engine::Vec2 m_ScreenSize{1, 1};

private:
    void OnCreate() override;
    void OnStart() override;
};
