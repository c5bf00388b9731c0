/*
 * Turns the first touch into press events for a single registered receiver, and keeps the press
 * state for code that polls it. Each frame ProcessTouches sorts touch 0 by its phase into Began,
 * Held or Lifted, which update the state first and then notify the receiver through Send.
 * ResetInput can drop a press midway; the finger then counts for nothing until it touches down
 * again. The back button goes to the top page, or quits the application when there is none.
 */
#include "game/flow/input/input_manager.h"

#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/flow/input/receive_input.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cInputManager)

void cInputManager::Describe(engine::Fields<cInputManager>& fields) {
    fields.Add("m_DebugPanelActive", &cInputManager::m_DebugPanelActive);
}

void cInputManager::OnCreate() {
    Core::InputManager = this;
    const engine::IVec2 size = engine::RenderSystem::Of(engine::World::Current()).TargetSize();
    m_ScreenSize = engine::Vec2(float(size.x), float(size.y));
}

void cInputManager::OnDestroy() {
    // Cleared only if it still points here, so a manager created since then stays registered.
    if (Core::InputManager.Get() == this) Core::InputManager = nullptr;
}

void cInputManager::OnFrame() {
    ProcessTouches(engine::Time::Delta());
    if (engine::input::BackPressed()) TryPressBackButton();
}

void cInputManager::RegisterInputReceiver(IReceiveInput* inputReceiver, bool bReceive) {
    if (!bReceive) {
        // Only the current receiver can sign itself off; a late call from an earlier one must not
        // remove its successor.
        if (inputReceiver && CurrentReceiver() == inputReceiver) RegisterInputReceiver(nullptr, true);
        return;
    }
    m_InputReceiver = inputReceiver;
    auto* component = dynamic_cast<engine::Component*>(inputReceiver);
    m_ReceiverIsComponent = component != nullptr;
    m_ReceiverOwner = component;
}

IReceiveInput* cInputManager::CurrentReceiver() const {
    // A receiver that was a component and is gone (its level was destroyed)
    // counts as none.
    if (m_ReceiverIsComponent && !m_ReceiverOwner) return nullptr;
    return m_InputReceiver;
}

bool cInputManager::IsPressed(engine::Vec2& inputPosition) const {
    // The position is (0, 0) when nothing is pressed, so callers have to go by the return value.
    inputPosition = m_bPressed ? m_EndPosition : engine::Vec2(0);
    return m_bPressed;
}

bool cInputManager::WasPressedDown(engine::Vec2& position) const {
    position = m_EndPosition;
    return m_PressedDown;
}

bool cInputManager::IsSwipe() const {
    return std::abs(m_SwipeStrength.x) > MIN_HORIZONTAL_SWIPE_STRENGTH ||
           std::abs(m_SwipeStrength.y) > MIN_VERTICAL_SWIPE_STRENGTH;
}

void cInputManager::ResetInput() { m_bPressed = false; }

bool cInputManager::IsTouchingUI() const {
    auto& events = engine::CanvasSystem::Of(engine::World::Current()).Events();
    for (const engine::Touch& touch : engine::input::Touches())
        if (events.IsPointerOverInterface(touch.position)) return true;
    return false;
}

void cInputManager::ActivateEventsSystem() {
    // The canvas system reads touches for the interface on its own from the
    // first frame; there is nothing to switch on.
    m_EventSystemActive = true;
}

void cInputManager::TryPressBackButton() {
    cUIManager* pages = Core::UIManager.Get();
    // A back press during a page transition is dropped, not kept for later.
    if (pages && pages->IsTransitioning()) return;
    if (cPage* top = pages ? pages->GetTopPage() : nullptr)
        top->TryPressBackButton();
    else
        engine::lifecycle::RequestQuit();
}

void cInputManager::Send(void (IReceiveInput::*event)(engine::Vec2)) {
    if (IReceiveInput* receiver = CurrentReceiver()) (receiver->*event)(m_EndPosition);
}

void cInputManager::Began(engine::Vec2 position) {
    m_StartPosition = m_EndPosition = position;
    m_bPressed = true;
    m_PressedDown = true;
    m_SwipeStrength = engine::Vec2(0);
    Send(&IReceiveInput::OnPressDown);
}

// Called on each later frame of a press; m_DeltaPosition is the movement since the previous frame,
// not since the start.
void cInputManager::Held(engine::Vec2 position, float frameTime) {
    m_DeltaPosition = position - m_EndPosition;
    m_EndPosition = position;
    // Swipe strength is in screens per second, averaged half and half with the previous value. On
    // a screen 1000 wide, 20 pixels in 0.02 s make 1, so from rest the strength goes 0.5, 0.75,
    // 0.875. The tests prevent a division by zero and leave the last value standing.
    if (frameTime > 0 && m_ScreenSize.x > 0 && m_ScreenSize.y > 0)
        m_SwipeStrength = (m_SwipeStrength + (m_DeltaPosition / m_ScreenSize) / frameTime) * 0.5f;
    // A press dropped during this call is released just below, because ProcessTouches sends
    // nothing more once m_bPressed is false.
    Send(&IReceiveInput::OnPressStay);
    // The receiver may have reset the press during the call.
    if (!m_bPressed) Send(&IReceiveInput::OnPressUp);
}

void cInputManager::Lifted(engine::Vec2 position) {
    m_EndPosition = position;
    m_bPressed = false;
    Send(&IReceiveInput::OnPressUp);
}

void cInputManager::ProcessTouches(float frameTime) {
    if (engine::input::TouchCount() == 0) {
        m_PressedDown = false;
        // The touch can vanish without a final phase being seen; the receiver still gets its
        // release, at the last known position.
        if (m_bPressed) {
            m_bPressed = false;
            Send(&IReceiveInput::OnPressUp);
        }
        return;
    }
    const engine::Touch& touch = engine::input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        Began(touch.position);
        return;
    }
    // A press only lasts its first frame, also when a page reset it in that
    // frame: a held finger must not read as pressed again and again.
    m_PressedDown = false;
    // After a reset the finger still down is ignored until a new touch begins.
    if (!m_bPressed) return;
    // Any phase other than Began, Moved and Stationary counts as a lift, a cancelled touch
    // included.
    if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary)
        Held(touch.position, frameTime);
    else
        Lifted(touch.position);
}

void cInputManager::ProcessMouseInput() {
    // The mouse arrives as touch 0; this reads it as a button held or not.
    const bool down = engine::input::TouchCount() > 0;
    const engine::Vec2 position = down ? engine::input::GetTouch(0).position : m_EndPosition;
    // The press begins on the change from up to down, which m_MouseWasDown remembers from the
    // previous call.
    if (down && !m_MouseWasDown) {
        m_MouseWasDown = true;
        Began(position);
        return;
    }
    m_PressedDown = false;
    const bool released = !down && m_MouseWasDown;
    m_MouseWasDown = down;
    if (!m_bPressed) return;
    if (released)
        Lifted(position);
    else if (down)
        Held(position, engine::Time::Delta());
}
