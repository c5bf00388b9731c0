/*
 * Drives the input manager with scripted touches, one simulated frame at a time, and checks both
 * its polled state and the events it sends to a receiver. Touches are queued in the global engine
 * input, Frame() makes them current and has the manager process them, and the receiver logs each
 * call by name. Because engine input and the Core slots are global, the fixture clears them before
 * and after each test.
 */
#include "game/flow/input/input_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/flow/input/receive_input.h"

namespace {

// Writes down what it hears; can reset the press from inside a press-held,
// as the out-of-ammunition page does.
class RecordingReceiver : public engine::Component, public IReceiveInput {
    ENGINE_COMPONENT(RecordingReceiver)
public:
    void OnPressDown(engine::Vec2) override { events.push_back("down"); }
    void OnPressStay(engine::Vec2) override {
        events.push_back("stay");
        // Goes through the Core slot, which the test never fills itself, so it must be set once
        // the manager component exists.
        if (resetOnStay) Core::InputManager->ResetInput();
    }
    void OnPressUp(engine::Vec2) override { events.push_back("up"); }
    std::vector<std::string> events;
    bool resetOnStay = false;
};

class InputManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Clearing comes before the manager is created; done later, it would empty the slot the
        // receiver resets through.
        Core::ClearSlots();
        engine::input::Reset();
        m_Manager = &engine::CreateObject("Input").AddComponent<cInputManager>();
        m_Manager->m_ScreenSize = {1080, 1920};
        m_Receiver = &engine::CreateObject("Player").AddComponent<RecordingReceiver>();
        m_Manager->RegisterInputReceiver(m_Receiver, true);
    }
    void TearDown() override {
        engine::input::Reset();
        Core::ClearSlots();
    }
    void Frame(float dt = 1.0f / 60) {
        // BeginFrame has to come first, so that the touches queued since the last frame are the
        // ones ProcessTouches sees.
        engine::input::BeginFrame();
        m_Manager->ProcessTouches(dt);
    }

    // As a member the world exists before SetUp, whose CreateObject calls name no world, and it
    // outlives TearDown.
    engine::World m_World;
    cInputManager* m_Manager = nullptr;
    RecordingReceiver* m_Receiver = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(InputManagerTest, FirstFingerGivesDownStayUp) {
    engine::input::TouchDown(0, {100, 200});
    Frame();
    EXPECT_TRUE(m_Manager->IsPressed());
    EXPECT_TRUE(m_Manager->WasPressedDown());
    engine::input::TouchDown(1, {500, 500});  // a second finger changes nothing
    engine::input::TouchMove(0, {110, 200});
    Frame();
    EXPECT_FALSE(m_Manager->WasPressedDown());
    engine::Vec2 position;
    EXPECT_TRUE(m_Manager->IsPressed(position));
    EXPECT_EQ(position, engine::Vec2(110, 200));
    engine::input::TouchUp(0, {120, 200});
    Frame();
    // The variable still holds (110, 200) from the frame before, so the zero below shows that a
    // failed query overwrites it.
    EXPECT_FALSE(m_Manager->IsPressed(position));
    EXPECT_EQ(position, engine::Vec2(0));
    EXPECT_EQ(m_Receiver->events, (Events{"down", "stay", "up"}));
}

TEST_F(InputManagerTest, HalfAScreenInOneFrameIsASwipe) {
    engine::input::TouchDown(0, {0, 500});
    Frame();
    engine::input::TouchMove(0, {540, 500});
    Frame(1.0f / 60);
    // 540 of 1080 pixels is half the width; in 1/60 s that is 30 widths a second, and the expected
    // strength is half that rate.
    EXPECT_NEAR(m_Manager->m_SwipeStrength.x, 15.0f, 1e-3f);
    EXPECT_TRUE(m_Manager->IsSwipe());
}

TEST_F(InputManagerTest, AResetPressIsIgnoredUntilANewTouch) {
    engine::input::TouchDown(0, {10, 10});
    Frame();
    // Called between frames, the reset sends no "up", and the later move and release of the same
    // finger stay silent too.
    m_Manager->ResetInput();
    engine::input::TouchMove(0, {20, 10});
    Frame();
    engine::input::TouchUp(0, {20, 10});
    Frame();
    EXPECT_EQ(m_Receiver->events, (Events{"down"}));
    engine::input::TouchDown(0, {30, 10});
    Frame();
    EXPECT_EQ(m_Receiver->events, (Events{"down", "down"}));
}

TEST_F(InputManagerTest, AResetInsidePressHeldEndsThePressAtOnce) {
    engine::input::TouchDown(0, {10, 10});
    Frame();
    m_Receiver->resetOnStay = true;
    engine::input::TouchMove(0, {20, 10});
    Frame();
    Frame();
    // Unlike a reset between frames, this one does deliver an "up", exactly once: the second frame
    // with the finger still held adds nothing.
    EXPECT_EQ(m_Receiver->events, (Events{"down", "stay", "up"}));
}

TEST_F(InputManagerTest, PressedDownLastsOneFrameEvenAfterAResetThatFrame) {
    // A page reset the press in the frame it began: a held finger must not
    // read as a fresh press on the frames after (the crate page skips on it).
    engine::input::TouchDown(0, {10, 10});
    Frame();
    m_Manager->ResetInput();
    EXPECT_TRUE(m_Manager->WasPressedDown());
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_FALSE(m_Manager->WasPressedDown()) << "frame " << frame;
    }
}

TEST_F(InputManagerTest, ADestroyedReceiverCountsAsNone) {
    engine::input::TouchDown(0, {10, 10});
    Frame();
    // m_Receiver dangles from here on, so the rest of the test asks only the manager.
    m_World.DestroyImmediate(m_Receiver->GetObject());
    EXPECT_EQ(m_Manager->CurrentReceiver(), nullptr);
    engine::input::TouchUp(0, {10, 10});
    Frame();  // no call into the destroyed receiver
    EXPECT_FALSE(m_Manager->IsPressed());
}

TEST_F(InputManagerTest, UnregisteringOnlyRemovesTheCurrentReceiver) {
    auto& other = engine::CreateObject("Other").AddComponent<RecordingReceiver>();
    // False means unregister; since the other receiver is not the current one, the call must leave
    // the current one in place.
    m_Manager->RegisterInputReceiver(&other, false);
    EXPECT_EQ(m_Manager->CurrentReceiver(), m_Receiver);
    m_Manager->RegisterInputReceiver(m_Receiver, false);
    EXPECT_EQ(m_Manager->CurrentReceiver(), nullptr);
    engine::input::TouchDown(0, {10, 10});
    Frame();
    EXPECT_TRUE(m_Manager->IsPressed());  // still followed without a receiver
}

}  // namespace
