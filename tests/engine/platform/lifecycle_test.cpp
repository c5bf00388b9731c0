/*
 * Checks when listeners hear of background and foreground changes, and how a quit is carried out.
 * The fixture's listener writes B or R into m_Notices, so a whole sequence can be compared as one
 * string. Signals and a lost window are only noted when they happen, and lifecycle::Poll later
 * turns them into a quit.
 */
#include "engine/platform/lifecycle.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace engine {
namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        lifecycle::ResetForTests();
        lifecycle::AddListener([this](bool background) { m_Notices += background ? 'B' : 'R'; });
    }
    void TearDown() override { lifecycle::ResetForTests(); }

    std::string m_Notices;
};

TEST_F(LifecycleTest, NoticesComeInPairs) {
    lifecycle::ReturnToForeground();  // not in the background: nothing
    lifecycle::EnterBackground();
    lifecycle::EnterBackground();
    EXPECT_TRUE(lifecycle::InBackground());
    lifecycle::ReturnToForeground();
    lifecycle::ReturnToForeground();
    lifecycle::EnterBackground();
    lifecycle::ReturnToForeground();
    EXPECT_EQ(m_Notices, "BRBR");
}

TEST_F(LifecycleTest, QuitSendsTheBackgroundNoticeFirstAndOnlyOnce) {
    // Starts as true, so the test also fails if the listener is never called.
    bool quitSeenAtNotice = true;
    lifecycle::AddListener([&](bool) { quitSeenAtNotice = lifecycle::QuitRequested(); });
    lifecycle::RequestQuit();
    lifecycle::RequestQuit();
    EXPECT_TRUE(lifecycle::QuitRequested());
    EXPECT_FALSE(quitSeenAtNotice) << "listeners save before the loop is told to end";
    EXPECT_EQ(m_Notices, "B");
}

TEST_F(LifecycleTest, QuitFromTheBackgroundSendsNoSecondNotice) {
    lifecycle::EnterBackground();
    // The listeners already had their B on entering the background, so quitting adds nothing.
    lifecycle::RequestQuit();
    EXPECT_EQ(m_Notices, "B");
}

TEST_F(LifecycleTest, SigtermBecomesAQuitAtTheNextPoll) {
    lifecycle::InstallSignalHandlers();
    // raise returns only after the handler has run, so the next check sees its full effect.
    std::raise(SIGTERM);
    EXPECT_FALSE(lifecycle::QuitRequested()) << "the handler only sets a flag";
    lifecycle::Poll();
    EXPECT_TRUE(lifecycle::QuitRequested());
    EXPECT_EQ(m_Notices, "B");
    // Puts the default handling back, so that later signals end the test program as usual.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

TEST_F(LifecycleTest, ALostWindowBecomesAQuitAtTheNextPoll) {
    lifecycle::NoteWindowLost();
    EXPECT_FALSE(lifecycle::QuitRequested()) << "noted from the window system's handler, acted on later";
    lifecycle::Poll();
    EXPECT_TRUE(lifecycle::QuitRequested());
    EXPECT_EQ(m_Notices, "B") << "the game saves as on a close";
}

TEST_F(LifecycleTest, ListenersCanBeRemovedWhileNotified) {
    int calls = 0;
    int id = 0;
    // The id is captured by reference because it is known only after AddListener returns. The
    // first notice removes the listener, so the return to the foreground is not counted.
    id = lifecycle::AddListener([&](bool) {
        ++calls;
        lifecycle::RemoveListener(id);
    });
    lifecycle::EnterBackground();
    lifecycle::ReturnToForeground();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
