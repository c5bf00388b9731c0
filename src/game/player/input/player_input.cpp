/*
 * Turns one finger's press, hold and release into stored positions and a joystick vector. Each
 * handler updates the state before raising its event, so listeners read current values. StartGame
 * and EndGame register and unregister it with the input manager.
 */
#include "game/player/input/player_input.h"

#include "engine/content/templates.h"
#include "engine/render/render_system.h"
#include "game/core/core.h"
#include "game/flow/input/input_manager.h"

ENGINE_REGISTER_COMPONENT(cPlayerInput)

void cPlayerInput::Describe(engine::Fields<cPlayerInput>& fields) {
    fields.Add("m_InputType", &cPlayerInput::m_InputType);
    fields.Add("m_Joystick_MaxDragDistance", &cPlayerInput::m_Joystick_MaxDragDistance);
}

void cPlayerInput::OnCreate() {
    // Taken once: a later change of the window size is not followed.
    const engine::IVec2 size = engine::RenderSystem::Of(engine::World::Current()).TargetSize();
    m_ScreenSize = engine::Vec2(float(size.x), float(size.y));
}

namespace {
// On a 1080 pixel wide screen x = 270 gives 0.25. A screen side of zero gives the middle, 0.5,
// instead of dividing by zero.
engine::Vec2 Fraction(engine::Vec2 pixels, engine::Vec2 screen) {
    return {screen.x > 0 ? pixels.x / screen.x : 0.5f, screen.y > 0 ? pixels.y / screen.y : 0.5f};
}
}  // namespace

void cPlayerInput::OnPressDown(engine::Vec2 position) {
    // Both positions start equal, so the relative output is zero at the moment of the press.
    m_InputDownPosition = m_InputCurrentPosition = position;
    m_InputDownScreenPosition = m_InputCurrentScreenPosition = Fraction(position, m_ScreenSize);
    if (PressDownEvent) PressDownEvent();
}

void cPlayerInput::OnPressStay(engine::Vec2 position) {
    m_InputCurrentPosition = position;
    m_InputCurrentScreenPosition = Fraction(position, m_ScreenSize);
    if (m_InputType == eInputType::JOYSTICK) {
        const engine::Vec2 drag = position - m_InputDownPosition;
        const float length = glm::length(drag);
        const float radius = m_Joystick_MaxDragDistance * m_ScreenSize.x;
        float strength = 0;
        // With a width of 1000 and a maximum of 0.1 the radius is 100 pixels, so a 50 pixel drag
        // gives half strength.
        if (m_Joystick_MaxDragDistance > 0 && m_ScreenSize.x > 0)
            strength = std::clamp(length / m_ScreenSize.x / m_Joystick_MaxDragDistance, 0.0f, 1.0f);
        const engine::Vec2 direction = length > 0.00001f ? drag / length : engine::Vec2(0);
        // The drag's vertical part goes to z, so the output lies in the ground plane.
        m_JoystickOutput = engine::Vec3(strength * direction.x, 0, strength * direction.y);
        // The exact comparison works because clamp returns the bound itself. A drag of 150 pixels
        // at radius 100 pulls the anchor 50 along, so turning back takes effect at once.
        if (strength == 1.0f) {
            // The anchor follows the finger at the joystick's radius.
            m_InputDownPosition = position - direction * radius;
            m_InputDownScreenPosition = m_InputCurrentScreenPosition;
        }
    }
    if (PressStayEvent) PressStayEvent();
}

void cPlayerInput::OnPressUp(engine::Vec2 position) {
    (void)position;
    // Only the joystick returns to zero; the relative and matched outputs keep their last values
    // until the next press.
    m_JoystickOutput = engine::Vec3(0);
    if (PressUpEvent) PressUpEvent();
}

void cPlayerInput::StartGame() {
    if (cInputManager* input = Core::InputManager.Get()) input->RegisterInputReceiver(this, true);
}

void cPlayerInput::EndGame() {
    // Ends any press while still registered, so listeners get their release event even if the
    // finger stays down.
    OnPressUp(m_InputCurrentPosition);
    if (cInputManager* input = Core::InputManager.Get()) input->RegisterInputReceiver(this, false);
}
