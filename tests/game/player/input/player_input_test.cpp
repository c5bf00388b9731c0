/*
 * Checks how cPlayerInput turns pixel positions into drag and joystick outputs, and when it raises
 * its press events. The tests call the press handlers directly instead of feeding real touches.
 * The fixture fixes the screen at 200 by 400 pixels and counts both events, so the expected values
 * can be worked out by hand.
 */
#include "game/player/input/player_input.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/flow/input/input_manager.h"

namespace {

class PlayerInputTest : public testing::Test {
protected:
    void SetUp() override {
        Core::ClearSlots();
        m_Input = &engine::CreateObject("Player").AddComponent<cPlayerInput>();
        m_Input->m_ScreenSize = {200, 400};
        m_Input->PressDownEvent = [this] { ++m_Downs; };
        m_Input->PressUpEvent = [this] { ++m_Ups; };
    }
    // Fixture members are destroyed only after TearDown, so the slots are emptied while m_World
    // and its objects still exist.
    void TearDown() override { Core::ClearSlots(); }

    engine::World m_World;
    cPlayerInput* m_Input = nullptr;
    int m_Downs = 0;
    int m_Ups = 0;
};

TEST_F(PlayerInputTest, DragIsMeasuredInFractionsOfTheScreen) {
    m_Input->SetInputType(cPlayerInput::eInputType::RELATIVE);
    m_Input->OnPressDown({100, 100});
    EXPECT_EQ(m_Downs, 1);
    EXPECT_FLOAT_EQ(m_Input->m_InputDownScreenPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(m_Input->m_InputDownScreenPosition.y, 0.25f);
    // Each axis is divided by its own side of the screen: 150/200 - 0.5 and 200/400 - 0.25 both
    // give 0.25.
    m_Input->OnPressStay({150, 200});
    EXPECT_FLOAT_EQ(m_Input->GetRelativeOutputX(), 0.25f);
    EXPECT_FLOAT_EQ(m_Input->GetRelativeOutputY(), 0.25f);
    EXPECT_FLOAT_EQ(m_Input->GetMatchedOutput(), 0.25f);
}

// The finger was already down when the receiver registered.
TEST_F(PlayerInputTest, AHoldWithoutAPressMeasuresFromTheCentre) {
    m_Input->OnPressStay({200, 200});
    // The missing start counts as (0.5, 0.5), so x is 200/200 - 0.5 = 0.5 and y is 200/400 - 0.5 =
    // 0.
    EXPECT_FLOAT_EQ(m_Input->GetRelativeOutputX(), 0.5f);
    EXPECT_FLOAT_EQ(m_Input->GetRelativeOutputY(), 0);
    EXPECT_EQ(m_Downs, 0);
}

TEST_F(PlayerInputTest, JoystickSaturatesAtItsRadiusAndTheAnchorFollows) {
    m_Input->SetInputType(cPlayerInput::eInputType::JOYSTICK);
    m_Input->m_Joystick_MaxDragDistance = 0.1f;  // 20 pixels
    m_Input->OnPressDown({100, 100});
    m_Input->OnPressStay({110, 100});
    EXPECT_NEAR(m_Input->GetJoystickOutput().x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(m_Input->m_InputDownPosition.x, 100);
    m_Input->OnPressStay({120, 100});  // exactly the radius
    EXPECT_NEAR(m_Input->GetJoystickOutput().x, 1, 1e-5f);
    EXPECT_NEAR(m_Input->m_InputDownPosition.x, 100, 1e-4f);
    // The finger is 60 pixels from the anchor, which is dragged up to 160 - 20 = 140. Screen y
    // comes out as z.
    m_Input->OnPressStay({100, 160});  // further: the anchor stays 20 behind
    EXPECT_NEAR(m_Input->GetJoystickOutput().z, 1, 1e-5f);
    EXPECT_NEAR(m_Input->m_InputDownPosition.y, 140, 1e-3f);
    m_Input->OnPressUp({100, 160});
    EXPECT_FLOAT_EQ(m_Input->GetJoystickOutput().z, 0);
    EXPECT_EQ(m_Ups, 1);
}

TEST_F(PlayerInputTest, EndGameRaisesAPressUpAndReleasesOnlyItsOwnSlot) {
    engine::CreateObject("Input").AddComponent<cInputManager>();
    ASSERT_TRUE(Core::InputManager);
    m_Input->EndGame();  // not registered: the press still ends
    EXPECT_EQ(m_Ups, 1);
    m_Input->StartGame();
    m_Input->OnPressDown({100, 100});
    // No OnPressUp came for this press, so the second count can only come from EndGame.
    m_Input->EndGame();
    EXPECT_EQ(m_Ups, 2);
}

}  // namespace
