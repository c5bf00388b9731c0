#include "game/flow/input/input_manager.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/flow/input/receive_input.h"

ENGINE_REGISTER_COMPONENT(cInputManager)

void cInputManager::Describe(engine::Fields<cInputManager>& fields) {
    fields.Add("m_DebugPanelActive", &cInputManager::m_DebugPanelActive);
}

void cInputManager::OnCreate() {
    // SKELETON
}

void cInputManager::OnDestroy() {
    // SKELETON
}

void cInputManager::OnFrame() {
    // SKELETON
}

void cInputManager::RegisterInputReceiver(IReceiveInput* inputReceiver, bool bReceive) {
    if (bReceive) m_InputReceiver = inputReceiver;  // SKELETON
}

IReceiveInput* cInputManager::CurrentReceiver() const {
    return m_InputReceiver;  // SKELETON
}

bool cInputManager::IsPressed(engine::Vec2& inputPosition) const {
    inputPosition = m_bPressed ? m_EndPosition : engine::Vec2(0);
    return m_bPressed;
}

bool cInputManager::WasPressedDown(engine::Vec2& position) const {
    position = m_EndPosition;
    return m_PressedDown;
}

bool cInputManager::IsSwipe() const {
    return false;  // SKELETON
}

void cInputManager::ResetInput() {
    m_bPressed = false;  // SKELETON
}

bool cInputManager::IsTouchingUI() const {
    return false;  // SKELETON
}

void cInputManager::ActivateEventsSystem() {
    // SKELETON
}

void cInputManager::TryPressBackButton() {
    // SKELETON
}

void cInputManager::ProcessMouseInput() {
    // SKELETON
}

void cInputManager::ProcessTouches(float) {
    // SKELETON
}

void cInputManager::Send(void (IReceiveInput::*)(engine::Vec2)) {
    // SKELETON
}
