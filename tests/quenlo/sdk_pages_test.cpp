/*
 * Runs the ad, privacy and debug pages on the game's real templates and works them as a player
 * would, through named buttons, toggles and the F1 key. Requests go in through the Quenlo
 * interface, frames let the pages appear and react, and the results come back through callbacks or
 * the stored consent. Whether a page is up is judged by one point near the middle of the screen
 * being covered by interface.
 */
#include "quenlo/sdk_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/content/assets.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "quenlo/ads.h"
#include "quenlo/debug_page.h"
#include "quenlo/quenlo.h"
#include "support/content_root.h"

namespace {

// The pages on the game's own templates.
class SdkPagesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Shared().DeleteAll();
        engine::Preferences::Shared().Open(m_Temp.File("preferences.json"));
        // Debug is on because the F1 test registers a debugger, which is kept only in a debug
        // start.
        quenlo::Quenlo::Initialise({m_Temp.Path(), "", true});
        // Consent is answered before the pages exist, so no test begins with the question open.
        // The privacy test relies on both answers being yes.
        quenlo::Quenlo::SetConsent(true, true);
        engine::CanvasSystem::Of(m_World).SetScreenSize({540, 1170});
        engine::CreateObject("Pages").AddComponent<quenlo::SdkPages>();
    }
    void TearDown() override {
        engine::Time::SetScale(1);
        quenlo::ClearDebuggers();
        quenlo::Quenlo::Shutdown();
        engine::Preferences::Shared().DeleteAll();
    }
    // Steps of 0.1 s by default, so ten frames make a second. Input begins its frame before the
    // world does, as the pages read it during the world's frame.
    void Frames(int count, float unscaled = 0.1f) {
        for (int i = 0; i < count; ++i) {
            engine::input::BeginFrame();
            m_World.Frame(unscaled);
        }
    }
    engine::EventSystem& Events() { return engine::CanvasSystem::Of(m_World).Events(); }
    // On the 540 by 1170 screen this point is close to the centre, (270, 585).
    bool Covered() { return Events().IsPointerOverInterface({270, 600}); }

    // Declared first so that the content root is set before the world is built, and is put back,
    // with the asset cache emptied, only after the world is gone.
    ScopedContentRoot m_Content{ScopedContentRoot::kGameContent};
    engine::World m_World;
    engine::testing::TempFolder m_Temp;
};

TEST_F(SdkPagesTest, AVideoCoversTheScreenAndClosingItEarlyFailsIt) {
    Frames(1);
    EXPECT_FALSE(Covered());
    int calls = 0;
    // Starts as the opposite of the expected answer, so that false below can only come from the
    // callback.
    bool watched = true;
    // At scale 0 the page can rely only on unscaled time and input to open and close.
    engine::Time::SetScale(0);  // the game freezes while a video plays
    quenlo::Quenlo::ShowRewardedVideo(
        [&](bool result) {
            ++calls;
            watched = result;
        },
        "revive");
    Frames(1);
    EXPECT_TRUE(Covered()) << "the page takes every touch";
    ASSERT_TRUE(Events().PressButton("CloseAd"));
    Frames(3);
    // Exactly one call: frames that run on after the close must not report the video again.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(watched);
    EXPECT_FALSE(Covered());
}

TEST_F(SdkPagesTest, AVideoWatchedToItsEnd) {
    bool watched = false;
    quenlo::Quenlo::ShowRewardedVideo([&](bool result) { watched = result; }, "double");
    // 35 frames of 0.1 s are 3.5 s, by which time the video has ended, reported success and closed
    // its page.
    Frames(35);
    EXPECT_TRUE(watched);
    EXPECT_FALSE(Covered());
}

TEST_F(SdkPagesTest, WithNoVideoToOfferNothingShowsAndTheCallerHearsAtOnce) {
    // This setting outlives the test and TearDown does not touch it, hence the reset on the last
    // line. The checks between are EXPECTs, which do not leave the test when they fail, so the
    // reset is still reached.
    quenlo::ads::SetVideoOutcome(quenlo::ads::VideoOutcome::Unavailable);
    EXPECT_FALSE(quenlo::Quenlo::IsRewardedVideoAvailable());
    int calls = 0;
    bool watched = true;
    quenlo::Quenlo::ShowRewardedVideo(
        [&](bool result) {
            ++calls;
            watched = result;
        },
        "revive");
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(watched);
    EXPECT_FALSE(Covered()) << "no ad page came up";
    EXPECT_EQ(quenlo::ads::Current().kind, quenlo::ads::Kind::None);
    quenlo::ads::SetVideoOutcome(quenlo::ads::VideoOutcome::Watched);
}

TEST_F(SdkPagesTest, ThePrivacyPageChangesTheConsent) {
    int closed = 0;
    quenlo::Quenlo::ShowGDPRSettings([&] { ++closed; });
    Frames(1);
    EXPECT_TRUE(Covered());
    auto* page = m_World.FindComponent<quenlo::PrivacyPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_AdsToggle->IsOn()) << "shows the consent given";
    // Only this toggle is changed; the ads consent has to come through Done as it was.
    page->m_AnalyticsToggle->SetIsOn(false);  // no play statistics
    ASSERT_TRUE(Events().PressButton("PrivacyDone"));
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(quenlo::Quenlo::GetConsent().AdsConsentGranted);
    EXPECT_FALSE(quenlo::Quenlo::GetConsent().AnalyticsConsentGranted);
    EXPECT_FALSE(Covered());
}

// A debug page with one item of each live kind. Its lambdas capture this, so the object has to
// outlive the screen items made from them.
class CounterDebugger : public quenlo::CustomDebugger {
public:
    std::string GetTitle() const override { return "Counter"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(quenlo::DebugScreen& screen) override {
        // The label is given a function, not a text, which lets it follow count after the screen
        // is built.
        screen.CreateLabel([this] { return "Count " + std::to_string(count); });
        screen.CreateButton("Add one", [this] { ++count; });
        screen.CreateToggle(
            "Fast", [this](bool on) { fast = on; }, [this] { return fast; });
    }
    int count = 0;
    bool fast = false;
};

TEST_F(SdkPagesTest, F1OpensTheDebugScreenWithThePagesItems) {
    auto debugger = std::make_shared<CounterDebugger>();
    quenlo::RegisterDebugger(debugger);
    Frames(1);
    EXPECT_FALSE(Covered());
    // Pressed between frames, so that the next frame sees the key go down, and let go after that
    // one frame.
    engine::input::KeyDown("f1");
    Frames(1);
    engine::input::KeyUp("f1");
    EXPECT_TRUE(Covered());
    // Collected once, while the screen is open. The lambda below reads each text anew, so "Count
    // 1" is found later only if the label updates its existing text instead of being rebuilt.
    std::vector<engine::Text*> texts;
    m_World.FindComponents(texts);
    auto shows = [&](const std::string& wanted) {
        return std::any_of(texts.begin(), texts.end(), [&](engine::Text* text) { return text->GetText() == wanted; });
    };
    EXPECT_TRUE(shows("Counter"));
    EXPECT_TRUE(shows("Count 0"));
    ASSERT_TRUE(Events().PressButton("Add one")) << "a button goes by its title";
    Frames(3);
    EXPECT_EQ(debugger->count, 1);
    EXPECT_TRUE(shows("Count 1")) << "labels follow their function";
    // Changed behind the toggle's back, so the switch can be on a frame later only by asking its
    // getter again.
    debugger->fast = true;
    Frames(1);
    EXPECT_TRUE(m_World.FindComponent<engine::Toggle>()->IsOn());
}

}  // namespace
