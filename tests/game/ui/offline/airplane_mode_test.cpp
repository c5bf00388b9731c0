/*
 * Checks the blocker that polls the network and puts a page over the game while there is no
 * connection. The tests set the device's reachability, run polls by hand and look at whether the
 * page is up. Failed polls are counted, and the game state decides whether the page may rise. The
 * last test runs without the fixture, to cover the time before any page exists.
 */
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/offline/airplane_mode_blocker.h"
#include "game/ui/ui_fixture.h"

namespace {

using ePage = cPage::ePage;

class AirplaneModeTest : public UiFixture {
protected:
    // The pages are added before the interface starts, and the blocker comes last, when the
    // manager and game it works with are there. The title screen is a state in which the page may
    // rise.
    void SetUp() override {
        UiFixture::SetUp();
        AddPage({ePage::MAP_SCREEN, false}, "Map");
        AddPage({ePage::AIRPLANE_MODE_SCREEN, false}, "Airplane");
        m_UI = &Start();
        m_Game = &engine::CreateObject("Game").AddComponent<cGameManager>();
        m_Game->m_State = cGameManager::eState::TITLE_SCREEN;
        m_Blocker = &engine::CreateObject("Blocker").AddComponent<cAirplaneModeBlocker>();
    }
    void TearDown() override {
        // Reachability belongs to the device and not to the world, so it is put back for the tests
        // that follow.
        engine::device::SetNetworkReachable(true);
        UiFixture::TearDown();
    }
    // Runs one poll at once instead of waiting out the interval, then lets a page transition
    // finish.
    void Check() {
        m_Blocker->ProcessInterval();
        Settle();
    }
    cUIManager* m_UI = nullptr;
    cGameManager* m_Game = nullptr;
    cAirplaneModeBlocker* m_Blocker = nullptr;
};

TEST_F(AirplaneModeTest, TheSecondFailedCheckRaisesThePageAndAGoodOneTakesItDown) {
    engine::device::SetNetworkReachable(false);
    EXPECT_EQ(m_Blocker->GetInterval(), 5);
    Check();
    EXPECT_FALSE(m_UI->IsPageActive(ePage::AIRPLANE_MODE_SCREEN));
    Check();
    EXPECT_TRUE(m_UI->IsPageActive(ePage::AIRPLANE_MODE_SCREEN));
    EXPECT_EQ(m_Blocker->GetInterval(), 1) << "checks every second while it is down";
    EXPECT_FALSE(m_UI->CanPressButton());

    engine::device::SetNetworkReachable(true);
    Check();
    EXPECT_FALSE(m_UI->IsPageActive(ePage::AIRPLANE_MODE_SCREEN));
    // A good check clears the count, so a later loss needs two failed checks again.
    EXPECT_EQ(m_Blocker->m_ConnectionAttemtps, 0);
}

TEST_F(AirplaneModeTest, NeverDuringPlayButAtTheFirstCheckAfter) {
    engine::device::SetNetworkReachable(false);
    m_Game->m_State = cGameManager::eState::GAMEPLAY;
    for (int i = 0; i < 4; ++i) Check();
    EXPECT_FALSE(m_UI->IsPageActive(ePage::AIRPLANE_MODE_SCREEN));
    m_Game->m_State = cGameManager::eState::LEVEL_COMPLETE;
    // One check is enough here, with no second failure needed after play ends.
    Check();
    EXPECT_TRUE(m_UI->IsPageActive(ePage::AIRPLANE_MODE_SCREEN));
}

TEST_F(AirplaneModeTest, AReturnWithAConnectionTakesThePageDown) {
    engine::device::SetNetworkReachable(false);
    Check();
    Check();
    // The argument false means the application is coming back, not going away.
    m_Blocker->OnApplicationPause(false);  // still offline: stays
    Settle();
    EXPECT_TRUE(m_UI->IsPageActive(ePage::AIRPLANE_MODE_SCREEN));
    engine::device::SetNetworkReachable(true);
    m_Blocker->OnApplicationPause(false);
    Settle();
    EXPECT_FALSE(m_UI->IsPageActive(ePage::AIRPLANE_MODE_SCREEN));
}

// A return from the background during start-up comes before the pages.
TEST(AirplaneModeStartUp, AReturnBeforeThePagesExistDoesNothing) {
    Core::ClearSlots();
    engine::World world;
    auto& blocker = engine::CreateObject("Blocker").AddComponent<cAirplaneModeBlocker>();
    blocker.OnApplicationPause(false);
    blocker.ProcessInterval();
    blocker.ProcessInterval();
    // The expected count follows the machine's real connection. Offline, the two polls count even
    // without pages, and the return before them adds nothing.
    EXPECT_EQ(blocker.m_ConnectionAttemtps, engine::device::NetworkReachable() ? 0 : 2);
    Core::ClearSlots();
}

}  // namespace
