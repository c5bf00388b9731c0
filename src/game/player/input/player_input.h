// The player's touch receiver: the input manager hands it the first finger's
// press, hold and release in pixels; it keeps the press-down and current
// positions in pixels and as fractions of the screen, offers the drag as a
// relative offset, a matched offset or a joystick, and raises its three
// events for the player controller.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/flow/input/receive_input.h"

class cPlayerInput : public engine::Component, public IReceiveInput {
    ENGINE_COMPONENT(cPlayerInput)
public:
    ENGINE_NESTED_ENUM(eInputType, NONE = 0, JOYSTICK = 1, MATCHED = 2, RELATIVE = 3)

    static void Describe(engine::Fields<cPlayerInput>& fields);

    // Positions in screen pixels, y growing upward.
    void OnPressDown(engine::Vec2 position) override;
    void OnPressStay(engine::Vec2 position) override;
    void OnPressUp(engine::Vec2 position) override;

    void StartGame();
    void EndGame();
    void SetInputType(eInputType inputType) { m_InputType = inputType; }

    float GetRelativeOutputX() const { return m_InputCurrentScreenPosition.x - m_InputDownScreenPosition.x; }
    float GetRelativeOutputY() const { return m_InputCurrentScreenPosition.y - m_InputDownScreenPosition.y; }
    float GetMatchedOutput() const { return m_InputCurrentScreenPosition.x - 0.5f; }
    engine::Vec3 GetJoystickOutput() const { return m_JoystickOutput; }
    void ProcessHorizontalSwipe(bool right) { (void)right; }
    void ProcessVerticalSwipe(bool down) { (void)down; }

    // Empty events raise nothing.
    std::function<void()> PressDownEvent;
    std::function<void()> PressStayEvent;
    std::function<void()> PressUpEvent;

    eInputType m_InputType = eInputType::NONE;
    engine::Vec2 m_ScreenSize{1, 1};
    engine::Vec2 m_InputDownPosition{0, 0};
    engine::Vec2 m_InputDownScreenPosition{0.5f, 0.5f};
    engine::Vec2 m_InputCurrentPosition{0, 0};
    engine::Vec2 m_InputCurrentScreenPosition{0.5f, 0.5f};
    float m_Joystick_MaxDragDistance = 0.1f;  // fraction of the screen width
    engine::Vec3 m_JoystickOutput{0, 0, 0};

private:
    void OnCreate() override;
};
