/*
 * Checks the small UI animators by stepping them by hand or by world frames and then reading what
 * they left on the transform, image or text. The tests build an object inactive, add the
 * components, set their fields and then switch it on, so that enabling finds the final settings.
 * Direct ProcessUpdate and Step calls give exact times, while the first test goes through
 * World::Frame because it compares scaled with unscaled time.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/haptics.h"
#include "game/core/time_manager.h"
#include "game/ui/animators/text_effects.h"
#include "game/ui/animators/transform_auto_position.h"
#include "game/ui/animators/transform_auto_scale.h"
#include "game/ui/animators/ui_auto_tweens.h"
#include "game/ui/ui_fixture.h"

// Runs with a time manager in the scene and its game already started before the test body begins.
class TweensTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& hub = engine::CreateObject("Hub").AddComponent<cTimeManager>();
        hub.StartGame();
    }
};

// 25 frames of 0.02 s make 0.5 s of real time, half of the run from 1 to 2, hence 1.5. The
// position would stand at 5 by then if it ignored the time scale. The tolerance of 0.03 leaves
// room for one frame more or less, as a frame moves the scale by 0.02.
TEST_F(TweensTest, ScaleRunsOnFrozenTimeButPositionStops) {
    engine::Object& object = engine::CreateObject("Pulse");
    object.SetActive(false);
    auto& scale = object.AddComponent<cTransformAutoScale>();
    scale.m_MaxScale = {2, 2, 2};
    scale.m_Animation = engine::Curve::Linear(0, 0, 1, 1);
    scale.m_UseOnEnable = true;
    auto& position = object.AddComponent<cTransformAutoPosition>();
    position.m_MinPosition = {0, 0, 0};
    position.m_MaxPosition = {10, 0, 0};
    position.m_Animation = engine::Curve::Linear(0, 0, 1, 1);
    position.m_UseOnEnable = true;
    object.SetActive(true);
    engine::Time::SetScale(0);
    for (int i = 0; i < 25; ++i) m_World.Frame(0.02f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.5f, 0.03f);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 0, 1e-4);
}

TEST_F(TweensTest, FinishNowEndsTheRunAndOnlyALoopWithAPresetBuzzes) {
    engine::Object& object = engine::CreateObject("Pulse");
    object.SetActive(false);
    auto& scale = object.AddComponent<cTransformAutoScale>();
    scale.m_MaxScale = {3, 3, 3};
    scale.m_Animation = engine::Curve::Linear(0, 0, 1, 1);
    object.SetActive(true);
    scale.FinishNow();
    // The end scale is checked after one more short step, so the test does not require FinishNow
    // itself to write the transform.
    scale.ProcessUpdate(0.01f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 3);
    EXPECT_FALSE(scale.Enabled());

    scale.m_Loop = true;
    scale.RestartAnimation();
    // Steps of 1.01 s each carry the loop past the end of a run, so three steps finish three runs.
    for (int i = 0; i < 3; ++i) scale.ProcessUpdate(1.01f);
    EXPECT_EQ(scale.m_HapticsPlayed, 0);
    scale.m_HapticType = eHapticType::Selection;
    for (int i = 0; i < 3; ++i) scale.ProcessUpdate(1.01f);
    EXPECT_EQ(scale.m_HapticsPlayed, 3);
}

// The run's clock stops at 1 and is then divided by m_Duration to read the curve. With a duration
// of 2 that is 1 / 2 = 0.5, so x = 5; with 0.5 it is 1 / 0.5 = 2, so x = 20. The curve goes on to
// 2 so that a reading past 1 still shows, and the position blend is not clamped.
TEST_F(TweensTest, APositionRunEndsAfterOneSecondWhateverItsDuration) {
    engine::Object& object = engine::CreateObject("Slide");
    object.SetActive(false);
    auto& position = object.AddComponent<cTransformAutoPosition>();
    position.m_MinPosition = {0, 0, 0};
    position.m_MaxPosition = {10, 0, 0};
    position.m_Animation = engine::Curve::Linear(0, 0, 2, 2);
    position.m_Duration = 2;
    object.SetActive(true);
    position.ProcessUpdate(1.5f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 5) << "half its curve";
    EXPECT_FALSE(position.Enabled());
    position.m_Duration = 0.5f;
    position.SetEnabled(true);
    position.ProcessUpdate(1.5f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 20) << "its curve read up to 2";
}

TEST_F(TweensTest, AnOvershootingColourStaysAtTheEndColour) {
    engine::Object& object = engine::CreateObject("Glow");
    object.SetActive(false);
    auto& image = object.AddComponent<engine::Image>();
    auto& color = object.AddComponent<cUIAutoColor>();
    color.m_StartColor = {0, 0, 0, 1};
    color.m_EndColor = {1, 0.5f, 0, 1};
    // The curve climbs to 2, so a reading at 0.9 gives 1.8. Without a clamp red would be 1.8 and
    // green 0.9.
    color.m_Animation = engine::Curve::Linear(0, 0, 1, 2);
    color.m_UseOnEnable = true;
    object.SetActive(true);
    color.ProcessUpdate(0.9f);
    EXPECT_FLOAT_EQ(image.GetColor().r, 1);
    EXPECT_FLOAT_EQ(image.GetColor().g, 0.5f);
}

TEST_F(TweensTest, AFlashSwitchedOffWhenDimLeavesTheLabelDimAndTheTypewriterCountsMarkup) {
    engine::Object& object = engine::CreateObject("Label");
    object.SetActive(false);
    auto& text = object.AddComponent<engine::Text>();
    text.SetText("<b>Go</b>");
    auto& flash = object.AddComponent<cTextFlash>();
    object.SetActive(true);
    flash.Step(0.5f);  // timer 1: sin(pi) = 0
    // Switching off does not restore the alpha, so the label keeps the value of the last step.
    flash.SetEnabled(false);
    EXPECT_NEAR(text.GetColor().a, 0, 1e-5);

    auto& typewriter = object.AddComponent<TextTypewriterEffect>();
    EXPECT_EQ(typewriter.textLength, 9);
    int frames = 0;
    // The typewriter disables itself when it is done; the bound of 50 keeps a run that never ends
    // from hanging the test. Tags count like letters: 3 + 2 + 4 = 9 steps.
    while (typewriter.Enabled() && frames < 50) {
        typewriter.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 9) << "two visible letters, nine text units";
}
