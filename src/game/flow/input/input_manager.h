// Turns the device's touches into presses for one registered receiver, and
// the back key into a press of the top page's back buttons. Only the first
// finger on the screen is followed. One instance, in Core::InputManager.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class IReceiveInput;
namespace engine {
template <typename T>
class Fields;
}  // namespace engine

class cInputManager : public engine::Component {
    ENGINE_COMPONENT(cInputManager)
public:
    static constexpr float MIN_HORIZONTAL_SWIPE_STRENGTH = 1.6f;  // screen sizes per second
    static constexpr float MIN_VERTICAL_SWIPE_STRENGTH = 2.5f;

    static void Describe(engine::Fields<cInputManager>& fields);

    // With bReceive the receiver replaces any other; without, it is removed
    // only when it is the current one. A receiver that is a component reads
    // as none once its object is destroyed.
    void RegisterInputReceiver(IReceiveInput* inputReceiver, bool bReceive);

    bool IsPressed() const { return m_bPressed; }
    bool IsPressed(engine::Vec2& inputPosition) const;
    bool WasPressedDown() const { return m_PressedDown; }
    bool WasPressedDown(engine::Vec2& position) const;
    bool IsSwipe() const;
    // Forgets the current press without a press-up; the finger must lift
    // and touch again to press.
    void ResetInput();
    void SetUIActive(bool isActive) { m_UIActive = isActive; }
    bool IsUIActive() const { return m_UIActive; }
    bool IsDebugPanelActive() const { return m_DebugPanelActive; }
    bool IsTouchingUI() const;
    void ActivateEventsSystem();
    void TryPressBackButton();
    void ProcessMouseInput();
    void ProcessSwipe() {}
    void ProcessKeyboardInput() {}

    // One frame of the touch step; public for tests that drive it with a
    // given frame time.
    void ProcessTouches(float frameTime);
    IReceiveInput* CurrentReceiver() const;

    bool m_bPressed = false;
    bool m_PressedDown = false;
    engine::Vec2 m_StartPosition{0};
    engine::Vec2 m_EndPosition{0};
    engine::Vec2 m_DeltaPosition{0};
    engine::Vec2 m_SwipeStrength{0};
    engine::Vec2 m_ScreenSize{0};
    bool m_UIActive = false;
    bool m_DebugPanelActive = false;
    bool m_EventSystemActive = false;  // the interface takes touches once the splash is gone

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Send(void (IReceiveInput::*event)(engine::Vec2));
    void Began(engine::Vec2 position);
    void Held(engine::Vec2 position, float frameTime);
    void Lifted(engine::Vec2 position);

    IReceiveInput* m_InputReceiver = nullptr;
    // When the receiver is a component: its liveness, so a destroyed one
    // reads as none.
    engine::Ref<engine::Component> m_ReceiverOwner;
    bool m_ReceiverIsComponent = false;
    bool m_MouseWasDown = false;
};
