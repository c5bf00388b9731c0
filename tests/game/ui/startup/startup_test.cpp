/*
 * Pins the limits and text formats used while the game starts: frame policy by memory, version and
 * chapter labels, and where a tap counts as a tap to play. The policy and the labels are computed
 * from plain values; only the tap check builds a page, because an active button refuses a tap.
 */
#include <gtest/gtest.h>

#include "game/ui/pages/page_input.h"
#include "game/ui/startup/splash_screen.h"
#include "game/ui/startup/tap_to_play.h"
#include "game/ui/startup/version_number.h"
#include "game/ui/title/title_screen.h"
#include "game/ui/ui_fixture.h"

class StartupTest : public UiFixture {};

TEST_F(StartupTest, LowMemoryDevicesRunAtThirtyOnTheLowestQuality) {
    EXPECT_EQ(cSplashScreen::FramePolicyFor(4095).frameRate, 30);
    EXPECT_EQ(cSplashScreen::FramePolicyFor(4095).qualityLevel, 0);
    // The limit itself counts as enough memory: 4096 gets 60, and 4095 does not.
    EXPECT_EQ(cSplashScreen::FramePolicyFor(4096).frameRate, 60);
    EXPECT_EQ(cSplashScreen::FramePolicyFor(4096).qualityLevel, -1);
}

TEST_F(StartupTest, TheVersionLabelJoinsItsOptionalPieces) {
    EXPECT_EQ(cVersionNumber::BuildLabel(true, true, true, "1.5", 42, " [*12 & 19]"), "v1.5 [42] [*12 & 19]");
    // The build number keeps its leading space even with no version before it.
    EXPECT_EQ(cVersionNumber::BuildLabel(false, true, true, "1.5", 42, " [*12]"), " [42] [*12]");
    EXPECT_EQ(cVersionNumber::BuildLabel(true, false, false, "1.5", 42, " [*12]"), "v1.5");
}

TEST_F(StartupTest, TheEdgeBandsAndActiveButtonsRefuseATap) {
    // 1920 / 16 = 120: a press at y 120 is in, at 119 out; at the top the
    // distance to the edge must exceed the band.
    EXPECT_FALSE(pages::IsOutsideEdgeBands({500, 119}, 1920));
    EXPECT_TRUE(pages::IsOutsideEdgeBands({500, 120}, 1920));
    EXPECT_TRUE(pages::IsOutsideEdgeBands({500, 1799}, 1920));
    EXPECT_FALSE(pages::IsOutsideEdgeBands({500, 1800}, 1920));
    EXPECT_FALSE(pages::IsOutsideEdgeBands({500, 61}, 1000)) << "band 62 for 1000 pixels";
    // 1000 / 16 = 62.5 is cut to 62, so a press at exactly 62 is accepted.
    EXPECT_TRUE(pages::IsOutsideEdgeBands({500, 62}, 1000));

    cPage& hud = AddPage({cPage::ePage::GAMEPLAY_SCREEN}, "Hud");
    Start();
    auto* rect = hud.GetButtons().front()->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 200});  // in the middle of the screen
    engine::Object& object = engine::CreateObject("Tap");
    auto& tap = object.AddComponent<cTapToPlay>();
    tap.m_PageWithButtons = cPage::ePage::GAMEPLAY_SCREEN;
    EXPECT_FALSE(tap.Enabled()) << "the game manager switches it on";
    EXPECT_TRUE(tap.CheckInput({540, 960})) << "the page is down: its button is inactive";
    Core::UIManager->ShowPage(cPage::ePage::GAMEPLAY_SCREEN, true);
    Settle();
    m_World.Frame(0.02f);  // lay out
    // The button covers 440 to 640 across and 860 to 1060 up, so 960 hits it and 1300 misses; 60
    // lies in the edge band.
    EXPECT_FALSE(tap.CheckInput({540, 960}));
    EXPECT_TRUE(tap.CheckInput({540, 1300}));
    EXPECT_FALSE(tap.CheckInput({540, 60}));
}

TEST_F(StartupTest, TheChapterLabelHasAtLeastTwoDigits) {
    // The index counts from 0 and the label from 1; two digits are a minimum, so 100 is not cut.
    EXPECT_EQ(cTitleScreen::ChapterLabel("Chapter", 0), "Chapter 01");
    EXPECT_EQ(cTitleScreen::ChapterLabel("Chapter", 8), "Chapter 09");
    EXPECT_EQ(cTitleScreen::ChapterLabel("Chapter", 99), "Chapter 100");
}
