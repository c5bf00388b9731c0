/*
 * Checks the wipe between screens and the loading bar. A wipe is a page whose tiles scale one
 * after another; halfway through it opens the page asked for, and at the end it hides itself. The
 * tests add the pages before Start, and the hand-over test then calls Step by hand, so no world
 * frame moves the clock between its timed checks.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "game/ui/animators/transform_auto_scale.h"
#include "game/ui/title/loading_screen.h"
#include "game/ui/title/transition_screen.h"
#include "game/ui/ui_fixture.h"

using P = cPage::ePage;

class TransitionTest : public UiFixture {
protected:
    cTransitionScreen& MakeWipe(int tiles) {
        cPage& wipe = AddPage({P::TRANSITION_SCREEN, false, false}, "Wipe");
        // Child 0 is the inactive page object that AddPage puts under the page's root.
        engine::Object& object = wipe.GetTransform().Child(0).GetObject();
        auto& screen = object.AddComponent<cTransitionScreen>();
        for (int i = 0; i < tiles; ++i) {
            engine::Object& tile = engine::CreateObject("Tile", &object.GetTransform());
            tile.AddComponent<engine::RectTransform>();
            tile.AddComponent<engine::Image>();
            tile.AddComponent<cTransformAutoScale>().m_UseOnEnable = true;
        }
        AddPage({P::DIORAMA_SCREEN}, "Diorama");
        return screen;
    }
};

TEST_F(TransitionTest, TilesFollowOneAnotherAndTheWipeLastsPointEightNineSix) {
    cTransitionScreen& wipe = MakeWipe(5);
    Start();
    EXPECT_NEAR(wipe.m_Delay, 0.896f, 1e-5);
    ASSERT_EQ(wipe.m_Animations.size(), 5u);
    // Each tile starts 0.7 x 0.4 / 5 = 0.056 s after the one before, so the fifth waits 0.224 s.
    EXPECT_NEAR(wipe.m_Animations[4]->m_Delay, 0.7f * 0.4f / 5 * 4, 1e-6);
    for (const auto& tile : wipe.m_Animations) {
        EXPECT_EQ(tile->m_Duration, 0.7f);
        const engine::Color c = tile->GetComponent<engine::Image>()->GetColor();
        EXPECT_TRUE(c.r == c.g && c.g == c.b && c.r <= 0.5f && c.a == 1);
    }
}

TEST_F(TransitionTest, ADioramaWipeHandsOverOnceAtHalfTimeAndHidesAtTheEnd) {
    cTransitionScreen& wipe = MakeWipe(3);
    cUIManager& ui = Start();
    // The second round proves that the clock and the one-time hand-over start afresh with each
    // showing.
    for (int request = 0; request < 2; ++request) {
        // The request is static and is cleared at the hand-over, so each round has to set it again
        // before showing the page.
        cTransitionScreen::m_Transition = cTransitionScreen::eTransition::DIORAMA;
        ui.ShowPage(P::TRANSITION_SCREEN, true);
        wipe.Step(0.44f);
        EXPECT_FALSE(ui.IsPageActive(P::DIORAMA_SCREEN));
        wipe.Step(0.01f);  // 0.45 s > 0.448 s
        EXPECT_TRUE(ui.IsPageActive(P::DIORAMA_SCREEN));
        EXPECT_EQ(cTransitionScreen::m_Transition, cTransitionScreen::eTransition::NOT_SET);
        wipe.Step(0.44f);
        EXPECT_TRUE(ui.IsPageActive(P::TRANSITION_SCREEN));
        wipe.Step(0.01f);  // capped at 0.896 s
        EXPECT_TRUE(ui.TryGetPage(P::TRANSITION_SCREEN)->m_bIsTransitioningOUT) << "hidden when the wipe ends";
        Settle();
        // Still open from the hand-over; left up, it would fail the first check of the next round.
        ui.HidePage(P::DIORAMA_SCREEN);
        Settle();
    }
}

TEST_F(TransitionTest, TheLoadingBarNeverGoesBack) {
    engine::Object& object = engine::CreateObject("Bar");
    object.AddComponent<engine::RectTransform>();
    auto& slider = object.AddComponent<engine::Slider>();
    auto& loading = object.AddComponent<cLoadingScreen>();
    loading.m_ProgressBar = &slider;
    loading.Advance(0.4f);
    loading.Advance(0);
    EXPECT_FLOAT_EQ(slider.Value(), 0.4f);
    loading.Advance(3);
    EXPECT_FLOAT_EQ(slider.Value(), 1) << "the slider's range caps it";
}
