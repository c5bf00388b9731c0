/*
 * Feeds raw touch, key and text events into the input module and checks what each frame reports.
 * Events queue up between frames, and input::BeginFrame turns them into the state that the getters
 * then return unchanged until the next call. A press and its release are never folded into one
 * frame: the release waits for the following one. The module's state is shared, so the fixture
 * resets it before and after each test.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/allocation_counter.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { input::Reset(); }
    void TearDown() override { input::Reset(); }

    // The phases of touch `finger` over the next frames, "-" for absent.
    static std::string Phases(int finger, int frames) {
        // Each step calls BeginFrame, so asking for phases also moves input forward by that many
        // frames.
        std::string out;
        for (int i = 0; i < frames; ++i) {
            input::BeginFrame();
            char c = '-';
            for (const Touch& touch : input::Touches()) {
                // The letters follow the order of the TouchPhase values: Began, Moved, Stationary,
                // Ended, Canceled. Reordering the enum would break this lookup.
                if (touch.fingerId == finger) c = "BMSEC"[static_cast<int>(touch.phase)];
            }
            out += c;
        }
        return out;
    }
};

TEST_F(InputTest, HeldTouchIsReportedEveryFrame) {
    input::TouchDown(0, {10, 20});
    input::BeginFrame();
    ASSERT_EQ(input::TouchCount(), 1);
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input::GetTouch(0).position, Vec2(10, 20));
    EXPECT_EQ(Phases(0, 2), "SS");
    input::TouchMove(0, {15, 20});
    input::TouchMove(0, {18, 26});
    input::BeginFrame();
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input::GetTouch(0).position, Vec2(18, 26));
    // Two moves in one frame are merged, and the delta spans both: (18, 26) - (10, 20) = (8, 6).
    EXPECT_EQ(input::GetTouch(0).deltaPosition, Vec2(8, 6));
    input::TouchMove(0, {18, 26});  // no change of place: still stationary
    EXPECT_EQ(Phases(0, 1), "S");
    EXPECT_EQ(input::GetTouch(0).deltaPosition, Vec2(0));
    // The lift brings its own position, which the Ended frame must report. The touch is gone one
    // frame later.
    input::TouchUp(0, {19, 27});
    input::BeginFrame();
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input::GetTouch(0).position, Vec2(19, 27));
    EXPECT_EQ(Phases(0, 1), "-");
}

TEST_F(InputTest, DownAndUpInOneFrameAreBothDelivered) {
    input::TouchDown(0, {1, 1});
    input::TouchUp(0, {1, 1});
    EXPECT_EQ(Phases(0, 3), "BE-");

    // A whole tap, a second tap and a drag all between two frames.
    input::TouchDown(0, {1, 1});
    input::TouchMove(0, {2, 2});
    input::TouchUp(0, {3, 3});
    // The same finger goes down again before its first tap was reported. The second tap waits its
    // turn, so the frames read B, E, B, E and then nothing.
    input::TouchDown(0, {5, 5});
    input::TouchUp(0, {5, 5});
    EXPECT_EQ(Phases(0, 1), "B");
    EXPECT_EQ(input::GetTouch(0).position, Vec2(1, 1));
    EXPECT_EQ(Phases(0, 1), "E");  // the move and the lift together
    EXPECT_EQ(input::GetTouch(0).position, Vec2(3, 3));
    // Measured from the last reported place: (3, 3) - (1, 1) = (2, 2).
    EXPECT_EQ(input::GetTouch(0).deltaPosition, Vec2(2, 2));
    EXPECT_EQ(Phases(0, 3), "BE-");
}

TEST_F(InputTest, FingersAreIndependentAndListedInOrderOfBeginning) {
    input::TouchDown(3, {0, 0});
    input::BeginFrame();
    input::TouchDown(1, {5, 5});
    input::TouchUp(3, {0, 0});
    input::BeginFrame();
    ASSERT_EQ(input::TouchCount(), 2);
    // Finger 3 began first and is still listed in the frame where it ends, so it stays ahead of
    // finger 1 despite the higher id.
    EXPECT_EQ(input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(input::GetTouch(1).phase, TouchPhase::Began);
    input::TouchCancel(1);
    EXPECT_EQ(Phases(1, 2), "C-");
    input::TouchMove(7, {1, 1});  // never went down
    input::TouchUp(7, {1, 1});
    EXPECT_EQ(Phases(7, 1), "-");
}

TEST_F(InputTest, KeysDownHeldUpAndTapWithinAFrame) {
    // Key names ignore case: Escape goes in and escape is asked for. It also counts as the back
    // button.
    input::KeyDown("Escape");
    input::BeginFrame();
    EXPECT_TRUE(input::BackPressed());
    EXPECT_TRUE(input::GetKey("escape"));
    input::KeyDown("escape");  // a repeat is not a second press
    input::BeginFrame();
    EXPECT_FALSE(input::GetKeyDown("escape"));
    EXPECT_TRUE(input::GetKey("escape"));
    input::KeyUp("escape");
    input::BeginFrame();
    EXPECT_TRUE(input::GetKeyUp("escape"));
    EXPECT_FALSE(input::GetKey("escape"));

    // s is tapped within one frame, so its press shows now and its release is held over to the
    // next. That does not delay l.
    input::KeyDown("s");
    input::KeyUp("s");
    input::KeyDown("l");
    input::BeginFrame();
    EXPECT_TRUE(input::GetKeyDown("s"));
    EXPECT_TRUE(input::GetKeyDown("l"));
    EXPECT_FALSE(input::GetKeyUp("s"));
    input::BeginFrame();
    EXPECT_TRUE(input::GetKeyUp("s"));
    EXPECT_FALSE(input::GetKeyDown("s"));
}

TEST_F(InputTest, ReleaseAllCancelsTouchesAndLiftsKeys) {
    input::TouchDown(0, {1, 1});
    input::KeyDown("space");
    input::BeginFrame();
    input::ReleaseAll();
    // Phases runs two frames, so the key is checked after its release has been taken in. The touch
    // is cancelled rather than ended, so it does not pass for a tap.
    EXPECT_EQ(Phases(0, 2), "C-");
    EXPECT_FALSE(input::GetKey("space"));
}

// A finger held and dragged, as in a fight, then frames with no input at all:
// once warm, none of it touches the heap.
TEST_F(InputTest, FramesOfADragAllocateNothingOnceWarm) {
    if (!playtest::kAllocationsCounted) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    // These four frames are the warm-up, with two moves each like the measured ones, so that
    // storage has grown to its working size before counting starts.
    input::TouchDown(0, {0, 0});
    for (int i = 0; i < 4; ++i) {
        input::TouchMove(0, {float(i), 1});
        input::TouchMove(0, {float(i), 2});
        input::BeginFrame();
    }
    uint64_t before = playtest::AllocationCount();
    for (int i = 0; i < 100; ++i) {
        input::TouchMove(0, {float(i), 3});
        input::TouchMove(0, {float(i), 4});
        input::BeginFrame();
    }
    for (int i = 0; i < 10; ++i) input::BeginFrame();
    EXPECT_EQ(playtest::AllocationCount() - before, 0u);
    ASSERT_EQ(input::TouchCount(), 1);
    // The last of the hundred rounds moved to x = 99, y = 4, and the idle frames leave the finger
    // there.
    EXPECT_EQ(input::GetTouch(0).position, Vec2(99, 4));
}

TEST_F(InputTest, TextTypedLastsOneFrame) {
    input::TypeText("Zo");
    // ë takes more than one byte in UTF-8. Pieces typed before the same frame are joined in order.
    input::TypeText("ë");
    input::BeginFrame();
    EXPECT_EQ(input::TextTyped(), "Zoë");
    input::BeginFrame();
    EXPECT_EQ(input::TextTyped(), "");
}

}  // namespace
}  // namespace engine
