#include "game/player/input/player_input.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerInput)

void cPlayerInput::Describe(engine::Fields<cPlayerInput>& fields) {
    fields.Add("m_InputType", &cPlayerInput::m_InputType);
    fields.Add("m_Joystick_MaxDragDistance", &cPlayerInput::m_Joystick_MaxDragDistance);
}

void cPlayerInput::OnCreate() {}                        // SKELETON
void cPlayerInput::OnPressDown(const engine::Vec2&) {}  // SKELETON
void cPlayerInput::OnPressStay(const engine::Vec2&) {}  // SKELETON
void cPlayerInput::OnPressUp(const engine::Vec2&) {}    // SKELETON
void cPlayerInput::StartGame() {}                       // SKELETON
void cPlayerInput::EndGame() {}                         // SKELETON
