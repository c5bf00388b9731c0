// The weekly race's pages and widgets on a running event: the ladder's
// settlement and climb, the race widget, the HUD counter, the tutorial,
// the preview and the reward page.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/clock.h"
#include "engine/base/file.h"
#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/events/events_fixture.h"
#include "game/events/headshot/event_manager.h"
#include "game/events/headshot/hud/headshot_event_game_counter.h"
#include "game/events/headshot/ladder/event_portrait.h"
#include "game/events/headshot/ladder/event_screen.h"
#include "game/events/headshot/ladder/level_cell.h"
#include "game/events/headshot/ladder/medal_shower.h"
#include "game/events/headshot/pages/event_prestart_screen.h"
#include "game/events/headshot/pages/event_preview_screen.h"
#include "game/events/headshot/pages/event_tutorial_screen.h"
#include "game/events/headshot/pages/place_list.h"
#include "game/events/headshot/pages/reward_level_cell.h"
#include "game/events/headshot/widgets/event_widgets.h"
#include "game/events/headshot/widgets/race_widget.h"
#include "game/flow/game/game_manager.h"

using ePage = cPage::ePage;
using engine::DateTime;

// Places each page test inside a race that is already running, with a player at mission 30 and the
// clock one hour past the race start. The tests add their pages, call StartUI, then shape the
// members' medals through Event(), which refers straight into the save. The configuration object
// and the manager are shared, so a change to either is seen by the pages too.
class EventPagesTest : public EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        StartAB(R"({"HeadshotEventConfig": {"isEventEnabled": true}})", false, true);
        quenlo::Quenlo::SetConsent(true, true);
        MakeMeta({});
        so = std::make_shared<cHeadshotEventSO>();
        so->botSprites = {"a", "b", "c"};
        so->playerSprite = "me";
        Save().m_Level = 30;
        engine::CreateObject("Settings").AddComponent<cSettings>();
        engine::CreateObject("GameManager").AddComponent<cGameManager>();
        engine::clock::Set(DateTime::FromParts(2027, 1, 8, 21, 0, 0), true);  // Friday: the race is on
        // The order matters: the manager needs its configuration object before InitialiseData, and
        // the check that follows is what starts the event. If the event did not start, the
        // assertion fails in SetUp and the test body is not run.
        manager = &engine::CreateObject("Events").AddComponent<cEventManager>();
        manager->headshotEventSo = engine::DataRef<cHeadshotEventSO>(so);
        manager->InitialiseData();
        manager->CheckHeadshotEventData();
        ASSERT_TRUE(Event().eventActive);
    }
    SaveData::HeadshotEventSaveData& Event() { return Save().headshotEventSaveData; }
    // Zero speed keeps later recalculations from adding medals, and clearing both counts removes
    // what was gained so far. Rankings then depend only on the medals a test hands out.
    void StopBots() {
        for (auto& bot : Event().bots) {
            bot.speed = 0;
            bot.medals = bot.cachedMedals = 0;
        }
    }
    // The analytics events sent so far with this name.
    std::vector<nlohmann::json> Sent(const std::string& name) {
        // Reads the whole log anew on each call, so the counts are totals since the log began and
        // not since the last call. A log that does not exist gives an empty list.
        std::vector<nlohmann::json> found;
        auto text = engine::file::Read(File("analytics.jsonl"));
        std::istringstream lines(text ? *text : "");
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && nlohmann::json::parse(line)["event"] == name)
                found.push_back(nlohmann::json::parse(line));
        return found;
    }

    // Has to run before StartUI, because starting the page manager sets up the pages and they need
    // their templates, containers and labels by then.
    cHeadshotEventScreen& MakeLadder() {
        engine::Object& object = AddPage(ePage::HEADSHOT_EVENT_SCREEN);
        cHeadshotEventScreen& page = object.AddComponent<cHeadshotEventScreen>();
        page.cellPrefab = engine::TemplateRef("events/level_cell");
        page.portraitPrefab = engine::TemplateRef("events/portrait");
        page.cellsContainer = &PartWith<engine::RectTransform>(object, "Cells");
        page.cellsContainer->SetSizeDelta({800, 6800});
        page.scrollRect = &PartWith<engine::ScrollRect>(object, "Scroll");
        page.closeButton = &PartWith<engine::Button>(object, "Close");
        page.totalPrizeLabel = &PartWith<engine::Text>(object, "Bank");
        page.timerLabel = &PartWith<engine::Text>(object, "Timer");
        return page;
    }

    std::shared_ptr<cHeadshotEventSO> so;
    cEventManager* manager = nullptr;
};

TEST_F(EventPagesTest, LadderSettlesWhatHappenedAndClimbs) {
    cHeadshotEventScreen& ladder = MakeLadder();
    cUIManager& ui = StartUI();
    StopBots();
    manager->SetHeadshotEventPlayed();
    // Three levels of 60 completed and 10 into the fourth.
    Event().player.cachedMedals = 190;
    Event().bots[4].cachedMedals = 190;  // a tie: the player is placed first
    // Both balances are noted before the page is shown, because showing it settles the waiting
    // medals at once, well before the climb has ended.
    const int bank = Event().prizePool;
    const int cash = Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH);

    ui.ShowPage(ePage::HEADSHOT_EVENT_SCREEN, true);
    Frames(3);
    EXPECT_TRUE(ladder.IsAnimating());
    EXPECT_EQ(Event().player.medals, 190);  // settled as the climb starts
    int bucks = 0;
    // Levels 1 to 3 are complete at 180 medals. The fourth has only 10 of its 60 and pays nothing
    // yet.
    for (int level = 1; level <= 3; ++level) bucks += so->GetBucksRewardForLevel(level);
    EXPECT_EQ(Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH) - cash, bucks);
    // Doubled because two members completed the same three levels: the player and the tied bot. A
    // bot's levels feed the bank too, but only the player's bring cash.
    const int prizes =
        2 * (so->GetPrizeRewardForLevel(1) + so->GetPrizeRewardForLevel(2) + so->GetPrizeRewardForLevel(3));
    EXPECT_EQ(Event().prizePool, bank + prizes);
    // 300 frames of 0.05 s give the climb 15 seconds to finish.
    Frames(300, 0.05f);
    EXPECT_FALSE(ladder.IsAnimating());

    // The list counts from 0, so index 3 is level 4, where 190 medals stand. The portrait has to
    // hang under that cell, not merely be drawn over it.
    EXPECT_EQ(ladder.PlayerPortrait()->GetTransform().Parent(),
              &ladder.LevelCells()[3]->PortraitsContainer()->GetTransform());
    EXPECT_EQ(ladder.PlayerLevelCell(), ladder.LevelCells()[3].Get());
    // One event is sent for each completed level, in climbing order, with ranks 1, 2 and 3. The
    // level still in progress sends none.
    const auto ranks = Sent("hs_event_rank_up");
    ASSERT_EQ(ranks.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ranks[size_t(i)]["properties"]["rank"], i + 1);
    EXPECT_EQ(ladder.PlayerPortrait()->positionLabel->GetText(), "1");
    EXPECT_EQ(ladder.BotPortrait(Event().bots[4].id)->positionLabel->GetText(), "2");
    EXPECT_EQ(ladder.totalPrizeLabel->GetText(), engine::Format("<sprite name=\"cash\">{0}", bank + prizes));

    // Shown again with nothing new: nothing moves and nothing is paid.
    ui.HidePage(ePage::HEADSHOT_EVENT_SCREEN);
    Frames(2);
    ui.ShowPage(ePage::HEADSHOT_EVENT_SCREEN, true);
    // Three seconds are enough for a second climb to start, so a repeated payment or rank event
    // would show in the checks below.
    Frames(60, 0.05f);
    EXPECT_EQ(Event().prizePool, bank + prizes);
    EXPECT_EQ(Sent("hs_event_rank_up").size(), 3u);
}

TEST_F(EventPagesTest, HidingTheLadderMidClimbEndsIt) {
    cHeadshotEventScreen& ladder = MakeLadder();
    cUIManager& ui = StartUI();
    StopBots();
    Event().player.cachedMedals = 130;
    ui.ShowPage(ePage::HEADSHOT_EVENT_SCREEN, true);
    Frames(5);
    // Only a climb that is still running makes the hiding meaningful, so the test stops here if it
    // has already ended after 0.1 s.
    ASSERT_TRUE(ladder.IsAnimating());
    ui.HidePage(ePage::HEADSHOT_EVENT_SCREEN);
    Frames(2);
    EXPECT_FALSE(ladder.IsAnimating());
    // 130 medals are two full levels of 60 and 10 more, which is level 3 at index 2. The player is
    // put there although the climb was cut short.
    EXPECT_EQ(ladder.PlayerLevelCell(), ladder.LevelCells()[2].Get());
}

// A page made for one week's bots meets a new week with more of them.
TEST_F(EventPagesTest, LadderMakesPortraitsForANewWeeksBots) {
    // Cut to ten before StartUI, so the page is set up with portraits for ten bots only.
    Event().bots.resize(10);
    cHeadshotEventScreen& ladder = MakeLadder();
    cUIManager& ui = StartUI();
    ASSERT_EQ(ladder.BotPortrait(Event().bots[9].id) != nullptr, true);
    // The new week brings twenty bots. A speed range of 0 to 0 keeps them at no medals, so they
    // all stand on the first level.
    Event().StartNewEvent(100, 200, 300, 20, {0, 0}, 50000, true, 3);
    ui.ShowPage(ePage::HEADSHOT_EVENT_SCREEN, true);
    Frames(20, 0.05f);
    for (const auto& bot : Event().bots) EXPECT_NE(ladder.BotPortrait(bot.id), nullptr) << bot.id;
    // Twenty bots and the player share the first cell. A higher count would mean that portraits of
    // the old week were left behind or made twice.
    EXPECT_EQ(ladder.LevelCells().front()->PortraitsContainer()->GetTransform().ChildCount(), 21u);
}

class RaceWidgetTest : public EventPagesTest {
protected:
    // The root stays inactive while its parts are wired, and StartUI does not switch it on. The
    // widget therefore first wakes when a test activates it, after the medals have been arranged.
    cHeadshotEventRaceWidget& MakeWidget() {
        engine::Object& root = Part(*m_UI, "Race");
        root.SetActive(false);
        cHeadshotEventRaceWidget& widget = root.AddComponent<cHeadshotEventRaceWidget>();
        engine::Object& cell = *engine::Instantiate("events/level_cell", &root.GetTransform());
        widget.levelCell = cell.GetComponent<cHeadshotLevelCell>();
        widget.portraitPrefab = engine::TemplateRef("events/portrait");
        widget.showButton = &PartWith<engine::Button>(root, "Show");
        widget.hideButton = &PartWith<engine::Button>(root, "Hide");
        widget.openScreenButton = &PartWith<engine::Button>(root, "Open");
        widget.openedGO = &Part(root, "Opened");
        widget.openedRectTransform = widget.openedGO->GetComponent<engine::RectTransform>();
        widget.closedGO = &Part(root, "Closed");
        // The open panel rests at x 0 and the closed one at 900. A slide of 0.3 s takes 15 frames
        // at the default step of 0.02 s.
        widget.showPosX = 0;
        widget.hidePosX = 900;
        widget.showDuration = 0.3f;
        return widget;
    }
};

// Pressing one way while the other slide runs must not leave tab and panel
// both hidden.
TEST_F(RaceWidgetTest, ASlideCutShortLeavesOneSideShown) {
    cHeadshotEventRaceWidget& widget = MakeWidget();
    StartUI();
    widget.GetObject().SetActive(true);
    widget.OnShowClick();
    // Five frames are 0.1 s, a third of the slide, so the hide below interrupts it. The 40 frames
    // after that, 0.8 s, let the last slide run out.
    Frames(5);
    widget.OnHideClick();
    Frames(40);
    EXPECT_TRUE(widget.closedGO->ActiveSelf());
    EXPECT_FALSE(widget.openedGO->ActiveSelf());

    widget.OnShowClick();
    // Twenty frames complete this opening. The hide that follows gets only 0.06 s before it is
    // reversed in turn.
    Frames(20);
    widget.OnHideClick();
    Frames(3);
    widget.OnShowClick();
    Frames(40);
    EXPECT_TRUE(widget.openedGO->ActiveSelf());
    EXPECT_FALSE(widget.closedGO->ActiveSelf());
    // The last slide has to finish at its own end point, not at the place where the interrupted
    // one left the panel.
    EXPECT_FLOAT_EQ(widget.openedRectTransform->AnchoredPosition().x, 0);
}

TEST_F(RaceWidgetTest, ShowsTheRivalsOnThePlayersLevel) {
    cHeadshotEventRaceWidget& widget = MakeWidget();
    StartUI();
    StopBots();
    manager->SetHeadshotEventPlayed();
    Event().player.medals = 70;  // level 2
    // These twelve bots hold 61 to 72 medals, all within level 2, which runs from 61 to 120. With
    // the tied bot that makes 13 rivals, and the other bots stay at level 1.
    for (int i = 0; i < 12; ++i) Event().bots[size_t(i)].medals = 61 + i;
    Event().bots[20].medals = 70;  // a tie: the player places first
    widget.GetObject().SetActive(true);
    EXPECT_EQ(widget.VisibleBotPortraits(), 13);
    EXPECT_EQ(widget.CreatedBotPortraits(), 13);
    EXPECT_EQ(widget.PlayerPortrait()->positionLabel->GetText(), "3");  // behind 72 and 71, before the other 70

    // Leaves only bots 0, 1 and 2, with 61, 62 and 63 medals, on the player's level.
    for (int i = 3; i < 12; ++i) Event().bots[size_t(i)].medals = 0;
    Event().bots[20].medals = 0;
    widget.OnRefresh();
    EXPECT_EQ(widget.VisibleBotPortraits(), 3);
    // Portraits that are no longer needed are hidden and kept for later, so the number created
    // stays at 13 while only 3 are visible.
    EXPECT_EQ(widget.CreatedBotPortraits(), 13);
}

TEST(HeadshotCountdown, WholeHoursPastADay) {
    // Days are folded into the hours: 2 x 24 + 3 = 51. Hours may grow to three digits, as in the
    // last case, and negative time reads as zero.
    EXPECT_EQ(HeadshotCountdownText(2 * 86400 + 3 * 3600 + 4 * 60 + 5), "51:04:05");
    EXPECT_EQ(HeadshotCountdownText(-5), "00:00:00");
    EXPECT_EQ(HeadshotCountdownText(100LL * 3600), "100:00:00");
}

TEST_F(EventPagesTest, CounterShowsEachMedalInTurnAndFlashesOnHundreds) {
    engine::Object& hud = Part(*m_UI, "Counter");
    hud.SetActive(false);
    cHeadshotEventGameCounter& counter = hud.AddComponent<cHeadshotEventGameCounter>();
    counter.counter = &PartWith<engine::Text>(hud, "Count");
    counter.animCounter = &PartWith<engine::Text>(hud, "Old");
    StartUI();
    Event().player.medals = 95;
    hud.SetActive(true);
    EXPECT_EQ(counter.counter->GetText(), "95");
    // The first medal starts its slide at once and moves the shown count from 95 to 96. The other
    // four wait in the queue.
    for (int i = 0; i < 5; ++i) counter.AddHeadshot(1);
    EXPECT_EQ(counter.ShownCount(), 96);  // one at a time
    EXPECT_EQ(counter.QueuedCount(), 4u);
    float seconds = 0;
    // The limit of 5 s ends the loop even if the animation does not, so a stuck counter fails the
    // checks below instead of hanging the test.
    while (counter.IsAnimating() && seconds < 5) {
        Frames(1, 0.01f);
        seconds += 0.01f;
    }
    EXPECT_EQ(counter.counter->GetText(), "100");
    // Four plain slides of 0.25 s and the flash of the hundredth, 0.55 s.
    EXPECT_NEAR(seconds, 4 * 0.25f + 0.55f, 0.1f);
    // The flash must hand the label back at its normal size, or later counts would be drawn at the
    // wrong scale.
    EXPECT_FLOAT_EQ(counter.counter->GetTransform().LocalScale().x, 1);

    // Hiding drops what waits; showing starts from the saved total.
    counter.AddHeadshot(1);
    counter.AddHeadshot(1);
    hud.SetActive(false);
    hud.SetActive(true);
    EXPECT_EQ(counter.QueuedCount(), 0u);
    // The counter only displays medals. The saved total was not raised by AddHeadshot, so the
    // count falls back from 100 to 95.
    EXPECT_EQ(counter.counter->GetText(), "95");
}

TEST_F(EventPagesTest, JoiningFromTheTutorialSetsTheFlagsOnce) {
    // Set before the page is shown, because the layout is chosen from the screen's shape. 1536 by
    // 2048 has a width of 0.75 of the height, against about 0.56 for the fixture's 1080 by 1920.
    engine::CanvasSystem::Of(m_World).SetScreenSize({1536, 2048});
    engine::Object& object = AddPage(ePage::HEADSHOT_EVENT_TUTORIAL);
    auto& tutorial = object.AddComponent<cHeadshotEventTutorialScreen>();
    tutorial.startButton = &PartWith<engine::Button>(object, "Start");
    tutorial.closeButton = &PartWith<engine::Button>(object, "Close");
    tutorial.stepsContainer = &PartWith<engine::RectTransform>(object, "Steps");
    tutorial.pathGO = &Part(object, "Path");
    cUIManager& ui = StartUI();
    ui.ShowPage(ePage::HEADSHOT_EVENT_TUTORIAL, true);
    Frames(2);
    // Before joining, the page offers only the start button. Once the player has joined, the same
    // page offers only the close button.
    EXPECT_TRUE(tutorial.startButton->GetObject().ActiveSelf());
    EXPECT_FALSE(tutorial.closeButton->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(tutorial.stepsContainer->GetTransform().LocalScale().x, 0.75f);  // 3:4 is wide
    EXPECT_FALSE(tutorial.pathGO->ActiveSelf());

    tutorial.OnStartClick();
    EXPECT_TRUE(Event().tutorialShown);
    EXPECT_TRUE(Event().isPlayed);
    EXPECT_TRUE(Event().isPlayedAtLeastOnce);
    EXPECT_EQ(Sent("hs_event_start").size(), 1u);
    Frames(2);
    // The same page object is shown again on a narrow screen, so scale and path have to be worked
    // out at each showing and restored from the wide layout.
    engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
    ui.ShowPage(ePage::HEADSHOT_EVENT_TUTORIAL, true);
    Frames(2);
    EXPECT_FALSE(tutorial.startButton->GetObject().ActiveSelf());
    EXPECT_TRUE(tutorial.closeButton->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(tutorial.stepsContainer->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(tutorial.pathGO->ActiveSelf());
}

TEST_F(EventPagesTest, PrestartPageMadeBeforeAnyBotsFillsWhenAWeekBringsThem) {
    Event().ResetEvent();  // the page is made while no event runs
    engine::Object& object = AddPage(ePage::HEADSHOT_EVENT_PRESTART_SCREEN);
    auto& prestart = object.AddComponent<cHeadshotEventPrestartScreen>();
    prestart.closeButton = &PartWith<engine::Button>(object, "Close");
    prestart.countLabel = &PartWith<engine::Text>(object, "Count");
    // This portrait is placed by hand and not made by the page, which has to hide it while there
    // is no bot to put in it.
    engine::Object& slider = *engine::Instantiate(engine::TemplateRef("events/portrait"), &object.GetTransform());
    prestart.botPortraits = {slider.GetComponent<cHeadshotEventPortrait>()};
    cUIManager& ui = StartUI();
    EXPECT_EQ(prestart.countLabel->GetText(), "0 rivals");
    EXPECT_FALSE(slider.ActiveSelf());

    // The clock still stands inside the weekly window, so this check starts a new event in place
    // of the one that was reset.
    manager->CheckHeadshotEventData();  // the window's event starts with its bots
    ASSERT_EQ(Event().bots.size(), 49u);
    ui.ShowPage(ePage::HEADSHOT_EVENT_PRESTART_SCREEN, true);
    Frames(2);
    EXPECT_EQ(prestart.countLabel->GetText(), "49 rivals");
    EXPECT_TRUE(slider.ActiveSelf());
    // The portrait was set up without a bot, so the picture can only have come from showing the
    // page again.
    EXPECT_FALSE(slider.GetComponent<cHeadshotEventPortrait>()->portrait->SpriteName().empty());
}

TEST_F(EventPagesTest, PreviewNamesTheRaceDayAndLength) {
    engine::Object& object = AddPage(ePage::HEADSHOT_EVENT_PREVIEW_SCREEN);
    auto& preview = object.AddComponent<cHeadshotEventPreviewScreen>();
    preview.closeButton = &PartWith<engine::Button>(object, "Close");
    preview.dayLabel = &PartWith<engine::Text>(object, "Day");
    preview.durationLabel = &PartWith<engine::Text>(object, "Duration");
    preview.chapterLabel = &PartWith<engine::Text>(object, "Chapter");
    cUIManager& ui = StartUI();
    ui.ShowPage(ePage::HEADSHOT_EVENT_PREVIEW_SCREEN, true);
    Frames(2);
    EXPECT_EQ(preview.dayLabel->GetText(), "From Friday");
    // The length is that of the race, Friday 20:00 to Sunday 20:00. Counted from the window's
    // opening at 16:00 it would be 52 hours.
    EXPECT_EQ(preview.durationLabel->GetText(), "Lasts 48h");
    EXPECT_FALSE(preview.chapterLabel->GetObject().ActiveSelf());  // mission 30 is past the opening
    // Day 5 is Friday in this numbering, and 7 lies beyond the days that have a name.
    EXPECT_EQ(cHeadshotEventPreviewScreen::DayTranslate(7), "Unknown");
}

TEST_F(EventPagesTest, RewardPagePaysThePlayersPlaceOnce) {
    engine::Object& object = AddPage(ePage::HEADSHOT_EVENT_REWARD_SCREEN);
    auto& reward = object.AddComponent<cHeadshotEventRewardScreen>();
    reward.cellPrefab = engine::TemplateRef("events/reward_row");
    reward.cellsContainer = &PartWith<engine::RectTransform>(object, "Rows");
    reward.scrollRect = &PartWith<engine::ScrollRect>(object, "Scroll");
    reward.claimButton = &PartWith<engine::Button>(object, "Claim");
    cUIManager& ui = StartUI();
    StopBots();
    manager->SetHeadshotEventPlayed();
    Event().player.medals = 500;
    Event().bots[7].cachedMedals = 500;  // as many: the player still ranks first
    // The first place takes a tenth of the pool, so this amount lands exactly on a half and shows
    // which way the prize is rounded.
    Event().prizePool = 12345;
    ui.ShowPage(ePage::HEADSHOT_EVENT_REWARD_SCREEN, true);
    Frames(3);
    EXPECT_EQ(reward.PlayerPlace(), 1);
    ASSERT_EQ(reward.LevelCells().size(), Event().bots.size() + 1);
    EXPECT_EQ(reward.LevelCells()[0]->prizeLabel->GetText(), "<sprite name=\"cash\">1234");  // 1234.5 to even
    // Index 45 is place 46, far down the list, where the share is half a percent and has to keep
    // its decimal.
    EXPECT_EQ(reward.LevelCells()[45]->percentLabel->GetText(), "0.5%");

    const int cash = Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH);
    reward.OnClaimClick();
    // The payment is rounded just like the label, so the player receives the amount that was
    // shown.
    EXPECT_EQ(Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH), cash + 1234);
    // Claiming ends the event and empties the pool, which leaves nothing for a second claim to pay
    // out.
    EXPECT_FALSE(Event().eventActive);
    EXPECT_EQ(Event().prizePool, 0);
    EXPECT_EQ(Sent("hs_event_end").size(), 1u);
}

TEST_F(EventPagesTest, PlacingPageRanksAppliedMedalsWithTheLaddersTies) {
    engine::Object& object = AddPage(ePage::HEADSHOT_EVENT_PLACING_SCREEN);
    auto& placing = object.AddComponent<cHeadshotEventInfoScreen>();
    placing.cellPrefab = engine::TemplateRef("events/reward_row");
    placing.cellsContainer = &PartWith<engine::RectTransform>(object, "Rows");
    placing.scrollRect = &PartWith<engine::ScrollRect>(object, "Scroll");
    placing.closeButton = &PartWith<engine::Button>(object, "Close");
    cUIManager& ui = StartUI();
    StopBots();
    // The picture list is rebuilt in bot order and indexed by id. This works because a bot's id
    // equals its position in the list, so bot 2 shows "bot2".
    so->botSprites.clear();
    for (auto& bot : Event().bots) {  // a picture each, to tell the rows apart
        bot.portraitIndex = bot.id;
        so->botSprites.push_back(engine::Format("bot{0}", bot.id));
    }
    Event().bots[2].medals = 10;
    Event().bots[5].cachedMedals = 50;  // not on the ladder yet: left out
    ui.ShowPage(ePage::HEADSHOT_EVENT_PLACING_SCREEN, true);
    Frames(3);
    const auto& rows = placing.LevelCells();
    ASSERT_EQ(rows.size(), Event().bots.size() + 1);
    // The row holds a portrait component, and that component holds the image, hence the two steps
    // of the same name.
    auto shows = [&](size_t row) { return rows[row]->portrait->portrait->SpriteName(); };
    // Bot 2 leads with 10 applied medals. If bot 5's waiting 50 were counted, it would stand here
    // instead.
    EXPECT_EQ(shows(0), "bot2");
    // Level with every other bot at 0: the player first, then the highest id.
    EXPECT_EQ(shows(1), "me");
    EXPECT_TRUE(rows[1]->playerIndicatorGO->ActiveSelf());
    // The ids are 0 to 48, so the rows after the player show bot 48 and then bot 47.
    EXPECT_EQ(shows(2), engine::Format("bot{0}", Event().bots.back().id));
    EXPECT_EQ(shows(3), engine::Format("bot{0}", Event().bots.back().id - 1));
}

TEST_F(EventPagesTest, MedalShowerReusesParkedMedalsInOrder) {
    engine::Object& object = Part(*m_UI, "Shower");
    object.SetActive(false);
    auto& shower = object.AddComponent<cHeadshotEventMedalShower>();
    shower.medalsContainer = &PartWith<engine::RectTransform>(object, "Medals");
    shower.medalPrefab = engine::TemplateRef("events/medal");
    shower.startPos = {0, 100};
    shower.endPos = {0, 0};
    shower.speed = 1000;  // a medal crosses in 0.1 s
    shower.spawnDelay = 0.025f;
    StartUI();
    object.SetActive(true);
    shower.SetActive(true);
    float t = 1;
    // Runs 0.2 s, twice a medal's crossing time. With one spawned every 0.025 s about four are
    // under way at once, so a count near eight would mean that landed medals are not reused.
    for (int i = 0; i < 20; ++i, t += 0.01f) shower.ProcessShower(t, 0.01f);
    const size_t made = shower.medalsContainer->GetTransform().ChildCount();
    EXPECT_LE(made, 6u);  // the pool only grows while none is parked
    shower.SetActive(false);
    // Switching off stops new medals but lets those in flight land. Another 0.2 s is enough for
    // the last of them.
    for (int i = 0; i < 20; ++i, t += 0.01f) shower.ProcessShower(t, 0.01f);
    EXPECT_EQ(shower.MovingCount(), 0u);
    // The children of the container are all the medals made so far, so equality shows that each
    // was parked and none was lost.
    EXPECT_EQ(shower.ParkedCount(), made);
    // Points the wrong way round: each medal goes as soon as it moves.
    shower.endPos = {0, 200};
    shower.SetActive(true);
    // The extra second puts the time well past the spawn delay. A medal is taken, moved and parked
    // again within this one call, which leaves none moving and the child count unchanged.
    shower.ProcessShower(t + 1, 0.01f);
    EXPECT_EQ(shower.MovingCount(), 0u);
    EXPECT_EQ(shower.medalsContainer->GetTransform().ChildCount(), made);
}
