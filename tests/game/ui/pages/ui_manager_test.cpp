/*
 * Checks how the page manager shows, hides, queues and stacks pages, and when it lets buttons be
 * pressed. Tests add pages to an inactive root, start the manager, then call it and let the
 * transitions settle before looking at the result. Showing and hiding take time, so several checks
 * are made on purpose before settling, while a page is still on its way in or out. Hooks on the
 * pages write to a shared log, which gives the order of events. Touches and the time scale are
 * global, and the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "game/ui/pages/auto_page_hide.h"
#include "game/ui/pages/gdpr_popup_marker.h"
#include "game/ui/ui_fixture.h"

using P = cPage::ePage;

class UiManagerTest : public UiFixture {};

TEST_F(UiManagerTest, TheSingleSlotHidesThePreviousPageOnlyWhenAsked) {
    cPage& results = AddPage({P::RESULTS_SCREEN}, "Results");
    cPage& revive = AddPage({P::REVIVE_SCREEN}, "Revive");
    cPage& pause = AddPage({P::PAUSE_SCREEN}, "Pause");
    // The first flag keeps this page out of the single slot, so it can be up beside whichever page
    // holds it.
    cPage& bar = AddPage({P::CURRENCY_BAR_SCREEN, false, false}, "Bar");
    cUIManager& ui = Start();

    {
        engine::log::Capture log;  // ids without a page are refused quietly
        EXPECT_FALSE(ui.ShowPage(P::NOT_SET, true));
        EXPECT_FALSE(ui.ShowPage(P::MAP_SCREEN, true));
        EXPECT_EQ(log.Count(engine::log::Level::Error), 0u);
    }
    EXPECT_EQ(ui.GetActivePageCount(), 0);

    EXPECT_TRUE(ui.ShowPage(P::RESULTS_SCREEN, true));
    // The slot passes to the new page at once, while the old one stays active until its hide
    // transition has ended.
    EXPECT_TRUE(ui.ShowPage(P::REVIVE_SCREEN, true));
    EXPECT_TRUE(results.m_bIsTransitioningOUT) << "the first starts hiding";
    EXPECT_EQ(ui.GetSinglePage(), P::REVIVE_SCREEN);
    Settle();
    EXPECT_FALSE(results.IsPageActive());

    // Passing false leaves the revive page up, yet the slot still moves to the pause page: two
    // pages are active and one of them holds the slot.
    EXPECT_TRUE(ui.ShowPage(P::PAUSE_SCREEN, false));
    Settle();
    EXPECT_TRUE(revive.IsPageActive() && pause.IsPageActive());
    EXPECT_EQ(ui.GetSinglePage(), P::PAUSE_SCREEN);
    ui.HidePage(P::REVIVE_SCREEN);
    EXPECT_EQ(ui.GetSinglePage(), P::PAUSE_SCREEN) << "hiding a page that lost the slot leaves it";

    // Asking to hide the previous page has no effect here, because a page outside the slot
    // replaces nothing.
    EXPECT_TRUE(ui.ShowPage(P::CURRENCY_BAR_SCREEN, true));
    Settle();
    EXPECT_TRUE(pause.IsPageActive() && bar.IsPageActive());
    EXPECT_EQ(ui.GetSinglePage(), P::PAUSE_SCREEN) << "a page that is not single-only never takes the slot";
}

TEST_F(UiManagerTest, ShowingAPageThatIsUpOrHidingRunsItsAlreadyOpenScripts) {
    cPage& map = AddPage({P::MAP_SCREEN, false}, "Map");
    cUIManager& ui = Start();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"Map:awake"}));
    ui.ShowPage(P::MAP_SCREEN, true);
    Settle();
    ui.HidePage(P::MAP_SCREEN);
    // The call is refused, but the page's already-open hook still runs. Its entry comes before the
    // hide entry because the hide hook waits for the end of the transition.
    EXPECT_FALSE(ui.ShowPage(P::MAP_SCREEN, true)) << "still playing its hide transition";
    Settle();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"Map:awake", "Map:show", "Map:again", "Map:hide"}));
    // The refused call is not counted as a showing.
    EXPECT_EQ(ui.GetPageShownCount(P::MAP_SCREEN), 1);
    EXPECT_FALSE(map.IsPageActive());
    ui.RefreshPage(P::MAP_SCREEN);
    EXPECT_EQ(m_Log.back(), "Map:hide") << "an inactive page is not refreshed";
}

TEST_F(UiManagerTest, TheBackStackRecordsShowOrderAndTheBackKeyActsOnItsTop) {
    cPage& a = AddPage({P::MAP_SCREEN, false}, "A");
    cPage& b = AddPage({P::META_MENU_SCREEN, false}, "B");
    cUIManager& ui = Start();
    int pressedA = 0, pressedB = 0;
    ui.ShowPage(P::MAP_SCREEN, true);
    ui.ShowPage(P::META_MENU_SCREEN, true);
    // True tells the caller that the key was dealt with, so a press in the middle of a transition
    // does not lead to quitting.
    EXPECT_TRUE(ui.BackKeyPressed()) << "ignored during transitions";
    Settle();
    ButtonOf(a)->OnClick().Add([&] { ++pressedA; });
    ButtonOf(b)->OnClick().Add([&] { ++pressedB; });
    EXPECT_EQ(ui.GetTopPage(), &b);
    ui.HidePage(P::MAP_SCREEN);  // pops B's entry: A's stays on top
    Settle();
    EXPECT_EQ(ui.GetTopPage(), &a);
    EXPECT_TRUE(ui.BackKeyPressed()) << "A's back button is inactive: nothing happens, no quit";
    EXPECT_EQ(pressedA + pressedB, 0);
    // A hide removes the newest entry, whichever page it names. The first hide took B's entry and
    // this one takes A's, so the stack is empty now.
    ui.HidePage(P::META_MENU_SCREEN);
    Settle();
    EXPECT_FALSE(ui.IsAnyPageVisible());
    EXPECT_FALSE(ui.BackKeyPressed()) << "an empty back stack quits";
}

TEST_F(UiManagerTest, BackKeyPressesEveryBackButtonOfTheTopPageThroughItsGates) {
    cPage& pause = AddPage({P::PAUSE_SCREEN}, "Pause");
    // The second button is added under the page's child before the manager starts, so the page
    // collects it along with its own.
    engine::Object& second = engine::CreateObject("Second", &pause.GetTransform().Child(0));
    second.AddComponent<engine::RectTransform>();
    second.AddComponent<engine::Button>();
    auto& id = second.AddComponent<cButton>();
    id.m_Button = cButton::eButton::GENERIC;
    id.m_RespondToBackButton = true;
    id.m_AccessButtonGlobally = true;  // same id: not reachable, still pressed
    cUIManager& ui = Start();
    ui.ShowPage(P::PAUSE_SCREEN, true);
    Settle();
    int presses = 0;
    for (const auto& button : pause.GetButtons()) button->GetButton()->OnClick().Add([&] { ++presses; });
    // A lookup by id gives the first button with that id. The second can be reached through the
    // page's list, which is why the loops go over that list.
    EXPECT_EQ(pause.TryGetButton(cButton::eButton::GENERIC), pause.GetButtons().front().Get());
    ui.BackKeyPressed();
    EXPECT_EQ(presses, 0) << "the back key runs generic actions, not other click handlers";
    // The handlers stayed silent, so each button is asked directly whether it accepts a back
    // press.
    for (const auto& button : pause.GetButtons()) EXPECT_TRUE(button->BackButtonPressed());
    second.SetActive(false);
    EXPECT_FALSE(id.BackButtonPressed()) << "an inactive back button is not pressed";
}

TEST_F(UiManagerTest, QueuedPagesWaitForTheSlotAndAdvanceOnePerCompletedHide) {
    AddPage({P::RESULTS_SCREEN}, "Results");
    AddPage({P::LEAGUE_REWARD_SCREEN}, "League");
    AddPage({P::HEADSHOT_EVENT_REWARD_SCREEN}, "Event");
    AddPage({P::OFFLINE_EARNINGS_SCREEN}, "Offline");
    cUIManager& ui = Start();
    ui.QueuePage(P::RESULTS_SCREEN, false);
    EXPECT_TRUE(ui.IsPageActive(P::RESULTS_SCREEN)) << "a free slot shows at once";
    ui.QueuePage(P::LEAGUE_REWARD_SCREEN, false);
    ui.QueuePage(P::HEADSHOT_EVENT_REWARD_SCREEN, false);
    // The league page is already waiting and the results page is already up, so neither this
    // request nor the next adds an entry.
    ui.QueuePage(P::LEAGUE_REWARD_SCREEN, false);
    ui.QueuePage(P::RESULTS_SCREEN, false);
    // Passing true puts the page at the front, ahead of the two that have waited longer.
    ui.QueuePage(P::OFFLINE_EARNINGS_SCREEN, true);
    EXPECT_EQ(ui.GetQueue(),
              (std::deque<P>{P::OFFLINE_EARNINGS_SCREEN, P::LEAGUE_REWARD_SCREEN, P::HEADSHOT_EVENT_REWARD_SCREEN}));
    Settle();
    ui.HidePage(P::RESULTS_SCREEN);
    EXPECT_FALSE(ui.IsPageActive(P::OFFLINE_EARNINGS_SCREEN)) << "the queue moves at the end of the hide";
    Settle();
    EXPECT_TRUE(ui.IsPageActive(P::OFFLINE_EARNINGS_SCREEN));
    // Showing the offline page took it off the queue, and the other two stay until another hide
    // completes.
    EXPECT_EQ(ui.GetQueue().size(), 2u);
}

TEST_F(UiManagerTest, ButtonsUnlockOnceTheShowEndsAndLockForTheHide) {
    cPage& map = AddPage({P::MAP_SCREEN}, "Map");
    // The last flag leaves out the animator, so this page has no transition whose end could unlock
    // its buttons.
    cPage& still = AddPage({P::TITLE_SCREEN, true, true, false}, "Still");
    cUIManager& ui = Start();
    ui.ShowPage(P::MAP_SCREEN, false);
    EXPECT_TRUE(ui.IsTransitioning());
    EXPECT_FALSE(ui.CanPressButton());
    // The page's own button is locked as well as the manager's gate, and both open when the show
    // ends.
    EXPECT_FALSE(ButtonOf(map)->Interactable());
    Settle();
    EXPECT_TRUE(ButtonOf(map)->Interactable());
    EXPECT_TRUE(ui.CanPressButton());

    ui.HidePage(P::MAP_SCREEN);
    EXPECT_FALSE(ButtonOf(map)->Interactable());
    // This request is dropped and not remembered: after settling, the page is down.
    ui.ShowPage(P::MAP_SCREEN, false);  // refused while hiding
    Settle();
    EXPECT_FALSE(map.IsPageActive());

    // A page without an animator shows with its buttons locked for good and
    // hides at once, without its hide hook.
    ui.ShowPage(P::TITLE_SCREEN, false);
    Settle();
    EXPECT_TRUE(still.IsPageActive());
    EXPECT_FALSE(ButtonOf(still)->Interactable());
    // The log is emptied so that any entry found below can only come from the hide.
    m_Log.clear();
    ui.HidePage(P::TITLE_SCREEN);
    EXPECT_FALSE(still.IsPageActive());
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(UiManagerTest, AHideDuringTheShowRunsTheFullHiddenSteps) {
    cPage& map = AddPage({P::MAP_SCREEN}, "Map");
    cUIManager& ui = Start();
    ui.ShowPage(P::MAP_SCREEN, true);
    // One short frame leaves the show transition unfinished when the hide arrives.
    m_World.Frame(0.02f);
    ui.HidePage(P::MAP_SCREEN);
    Settle();
    EXPECT_FALSE(map.IsPageActive());
    // The interrupted show must not leave the page marked as moving, since that would keep the
    // manager's button gate shut.
    EXPECT_FALSE(map.IsInTransition());
    EXPECT_FALSE(ButtonOf(map)->Interactable());
    EXPECT_EQ(m_Log.back(), "Map:hide");
}

// The title screen can show the map while the shop has switched the map's
// object off: its transition cannot play there, and must not lock every
// button; the map's tab turns it on again and the transition ends.
TEST_F(UiManagerTest, APageShownUnderAnInactiveObjectDoesNotLockTheButtons) {
    cPage& map = AddPage({P::MAP_SCREEN, false}, "Map");
    AddPage({P::META_SHOP_SCREEN, false}, "Shop");
    cUIManager& ui = Start();
    ui.ShowPage(P::META_SHOP_SCREEN, true);
    Settle();
    // The page's object itself is switched off, not just its content, so its transition gets no
    // updates.
    map.GetObject().SetActive(false);
    ui.ShowPage(P::MAP_SCREEN, false);
    Settle();
    EXPECT_FALSE(ui.IsTransitioning());
    EXPECT_TRUE(ui.CanPressButton());
    // The pending show is not lost: switching the object on starts the transition, and the buttons
    // are locked until it ends.
    map.GetObject().SetActive(true);
    EXPECT_TRUE(ui.IsTransitioning()) << "on again, it plays its transition";
    Settle();
    EXPECT_FALSE(ui.IsTransitioning());
    EXPECT_TRUE(ButtonOf(map)->Interactable());
}

TEST_F(UiManagerTest, ASecondPageWithATakenIdIsRefused) {
    cPage& first = AddPage({P::MAP_SCREEN}, "First");
    AddPage({P::MAP_SCREEN}, "Second");
    cUIManager& ui = Start();
    // The page found first keeps the id, and the duplicate cannot be reached through the manager.
    EXPECT_EQ(ui.TryGetPage(P::MAP_SCREEN), &first);
}

TEST_F(UiManagerTest, PreInitialisedPagesAwakeFirst) {
    AddPage({P::MAP_SCREEN}, "Map");
    // The last flag asks for early initialisation. The page is added second but wakes first, so
    // the log shows the reverse of the order of adding.
    AddPage({P::COLLECTED_CURRENCY_SCREEN, false, false, false, true}, "Icons");
    Start();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"Icons:awake", "Map:awake"}));
}

TEST_F(UiManagerTest, GenericActionsTakeNoPressWhileTheConsentPopupShows) {
    AddPage({P::GAMEPLAY_SCREEN, true, true}, "Hud");
    AddPage({P::PAUSE_SCREEN}, "Pause");
    AddPage({P::SETTINGS_SCREEN}, "Settings");
    cUIManager& ui = Start();
    // This button stands outside every page, so no page transition locks it and the test sees the
    // gates of the action alone.
    engine::Object& object = engine::CreateObject("Pause button");
    auto& pause = object.AddComponent<cButton>();
    pause.m_Button = cButton::eButton::PAUSE_ENTER;

    engine::Object& popup = engine::CreateObject("Consent");
    // The marker's presence is enough to block the press; no page or manager state changes.
    popup.AddComponent<GDPRPopupMarker>();
    pause.ButtonPressed();
    EXPECT_FALSE(ui.IsPageActive(P::PAUSE_SCREEN));
    // The popup has to be gone before the next press, so it is destroyed at once and not left to
    // the end of a frame.
    m_World.DestroyImmediate(popup);
    EXPECT_FALSE(GDPRPopupMarker::IsPresent());

    pause.ButtonPressed();
    EXPECT_TRUE(ui.IsPageActive(P::PAUSE_SCREEN));
    Settle();
    pause.m_Button = cButton::eButton::SETTINGS_ENTER;
    pause.ButtonPressed();
    Settle();
    EXPECT_TRUE(ui.IsPageActive(P::SETTINGS_SCREEN));
    EXPECT_FALSE(ui.CanPressButton()) << "the settings page gates page buttons";
}

TEST_F(UiManagerTest, AutoPageHideFiresOnScaledTimeAndATapCutsItShort) {
    cPage& banner = AddPage({P::OFFLINE_EARNINGS_SCREEN, false}, "Banner");
    AddPage({P::MAP_SCREEN, false}, "Map");
    auto& hide = banner.GetTransform().Child(0).GetObject().AddComponent<cAutoPageHide>();
    hide.m_PagesToHide = {P::OFFLINE_EARNINGS_SCREEN};
    hide.m_PageToOpen = P::MAP_SCREEN;
    // With no time to wait, the hide is due at the first frame in which scaled time moves. The
    // freeze set before the show is what holds it back.
    hide.m_TimeToHide = 0;
    cUIManager& ui = Start();
    engine::Time::SetScale(0);
    ui.ShowPage(P::OFFLINE_EARNINGS_SCREEN, true);
    Settle();
    EXPECT_TRUE(banner.IsPageActive()) << "frozen time never runs the timer out";
    engine::Time::SetScale(1);
    m_World.Frame(0.02f);
    // The same frame starts the hide and opens the follow-up page; the banner itself is still on
    // its way out.
    EXPECT_TRUE(banner.m_bIsTransitioningOUT);
    EXPECT_TRUE(ui.IsPageActive(P::MAP_SCREEN));
    Settle();

    // The time is set before the page is shown again, and ten seconds is long enough that only the
    // tap can explain an early hide.
    hide.m_TimeToHide = 10;
    ui.ShowPage(P::OFFLINE_EARNINGS_SCREEN, true);
    Settle();
    EXPECT_TRUE(banner.IsPageActive());
    engine::input::TouchDown(0, {500, 900});
    // The touch is taken in by BeginFrame, which must come before the world's frame for the
    // scripts to see it.
    engine::input::BeginFrame();
    m_World.Frame(0.02f);
    EXPECT_FALSE(banner.m_bIsTransitioningOUT) << "the tap's own frame only zeroes the timer";
    engine::input::TouchUp(0, {500, 900});
    engine::input::BeginFrame();
    // The timer was zeroed in the frame of the tap, so it is this next frame that starts the hide.
    m_World.Frame(0.02f);
    // Input is shared by the whole process, so the touch is cleared before another test can see
    // it.
    engine::input::Reset();
    EXPECT_TRUE(banner.m_bIsTransitioningOUT);
}
