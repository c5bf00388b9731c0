// The weekly event's schedule, ladder and settlement, its bots, and the
// life-cycle manager.
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "game/events/headshot/event_manager.h"
#include "game/meta/meta_fixture.h"

using engine::DateTime;

// Tests the configuration object directly, without pages. Setup has to come before any query,
// since it fills in the schedule and the ladder, and mission 30 is the lowest that opens the
// event. The manager is created only by the test that needs the whole life cycle.
class HeadshotEventTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartAB(R"({"HeadshotEventConfig": {"isEventEnabled": true}})", false, true);
        so = std::make_shared<cHeadshotEventSO>();
        so->botSprites = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        RemoteData::HeadshotEventConfig config;
        config.isEventEnabled = true;
        so->Setup(config);
        Save().m_Level = 30;
    }
    // Friday 2027-01-08 is the reference week.
    static DateTime At(int day, int hour, int minute = 0, int second = 0) {
        return DateTime::FromParts(2027, 1, day, hour, minute, second);
    }
    // Puts the outputs in the order the tests use. Note that the call itself takes the end before
    // the race start.
    bool Open(const DateTime& date, bool& race, int& start, int& end, int& raceStart) {
        return so->EventActiveForDate(date, start, end, raceStart, race);
    }
    std::shared_ptr<cHeadshotEventSO> so;
};

TEST_F(HeadshotEventTest, WeeklyWindowOpensFridayAndRacesToSunday) {
    struct Case {
        DateTime at;
        bool open, race;
    };
    const Case cases[] = {
        {At(8, 16), true, false},           // Friday 16:00:00, start bound inclusive
        {At(8, 17, 30), true, false},       // before the race
        {At(8, 20), true, true},            // the race starts
        {At(9, 10), true, true},            // Saturday
        {At(10, 19, 59, 59), true, true},   // Sunday just before the end
        {At(10, 20), false, false},         // the end itself is already closed
        {At(11, 12), false, false},         // Monday
        {At(8, 15, 59, 59), false, false},  // Friday before the opening
    };
    for (const Case& c : cases) {
        // Starts as true so that a false result has to be written by the call, even when the
        // window is closed.
        bool race = true;
        int start = 0, end = 0, raceStart = 0;
        EXPECT_EQ(Open(c.at, race, start, end, raceStart), c.open) << c.at.ToText();
        EXPECT_EQ(race, c.race) << c.at.ToText();
        if (c.open) {
            // The stamps are the same from any moment in the window: on Sunday the start is still
            // found two days back, on Friday.
            EXPECT_EQ(start, At(8, 16).UnixSeconds());
            EXPECT_EQ(end, At(10, 20).UnixSeconds());
            EXPECT_EQ(raceStart, At(8, 20).UnixSeconds());
        }
    }
    // One mission short of the event: closed, every stamp 0.
    Save().m_Level = 29;
    bool race = true;
    // Nonzero on entry, so the zeros below show that a refusal clears the stamps and does not
    // leave old values in them.
    int start = 1, end = 1, raceStart = 1;
    EXPECT_FALSE(Open(At(9, 10), race, start, end, raceStart));
    EXPECT_EQ(start + end + raceStart, 0);
}

TEST_F(HeadshotEventTest, RemoteRecordWithImpossibleDaysTimesOrLevelsFallsBack) {
    RemoteData::HeadshotEventConfig config;
    config.isEventEnabled = true;
    config.startDay = 9;  // would search for ever
    config.endTimerHour = 25;
    config.medals = {60, 1, 60};
    config.cashRewards = {10, 20};
    config.prizeRewards = {5, 6, 7};
    so->Setup(config);
    // Held by reference, so the checks after the second Setup see the new ladder.
    auto& data = so->RuntimeEventData();
    EXPECT_EQ(data.startDay, 5);
    EXPECT_EQ(data.endTime.x, 20);
    EXPECT_EQ(data.levels.size(), 40u);  // a 1-medal level: the default ladder
    config.medals = {60, 70, 80};
    so->Setup(config);
    // Three medal counts and three prizes meet two cash rewards, so only the first two levels are
    // complete enough to keep.
    ASSERT_EQ(data.levels.size(), 2u);  // cut to the shortest list
    EXPECT_EQ(data.levels[1].medals, 70);
    EXPECT_EQ(data.levels[1].cashReward, 20);
    EXPECT_EQ(data.levels[1].prizeReward, 6);
}

TEST_F(HeadshotEventTest, LadderLevelsAndSettlement) {
    struct Case {
        int medals, level, cur, target;
    };
    // A level includes its upper bound: 60 medals fill level 1 and the 61st is the first of level
    // 2. The whole ladder holds 17100. Past that the level stays at 40, and progress reads 1 of 1,
    // a full bar.
    const Case cases[] = {{0, 1, 0, 60}, {60, 1, 60, 60}, {61, 2, 1, 60}, {17100, 40, 840, 840}, {17101, 40, 1, 1}};
    for (const Case& c : cases) {
        int cur = 0, target = 0;
        EXPECT_EQ(so->GetLevelForMedals(c.medals, cur, target), c.level) << c.medals;
        EXPECT_EQ(cur, c.cur) << c.medals;
        EXPECT_EQ(target, c.target) << c.medals;
    }
    SaveData::HeadshotEventMemberData member;
    // Standing at level 4 pays for levels 1 to 3. The last claimed level is set to one below the
    // current level, which is why the next call, at level 3, pays nothing yet moves it back to 2.
    EXPECT_EQ(so->GetAddingPrize(member, 0, 4, true), 50 + 100 + 150);
    EXPECT_EQ(member.lastClaimedLevelReward, 3);
    EXPECT_EQ(so->GetAddingPrize(member, 3, 3, true), 0);
    EXPECT_EQ(member.lastClaimedLevelReward, 2);
    EXPECT_EQ(so->GetPrizePercentForLevel(1), 0.1f);
    // Places and levels past the end of their lists give zero, not an error.
    EXPECT_EQ(so->GetPrizePercentForLevel(51), 0.0f);
    EXPECT_EQ(so->GetBucksRewardForLevel(41), 0);
    float total = 0;
    for (float share : so->RuntimeEventData().placePercents) total += share;
    // The shares have to hand out the whole pool. The tolerance covers the rounding of adding many
    // small floats.
    EXPECT_NEAR(total, 1.0f, 1e-4);
}

TEST_F(HeadshotEventTest, BotsGainWholeMedalsAndShareNoPortraitWithinACycle) {
    struct Case {
        float speed;
        int elapsed, gain;
    };
    // The gain is speed times seconds, rounded to the nearest whole with halves going to even: 100
    // s give 0.5 and thus 0, 101 s give 0.505 and thus 1, 300 s give 1.5 and thus 2.
    const Case cases[] = {{0.005f, 99, 0},  {0.005f, 100, 0}, {0.005f, 101, 1}, {0.005f, 150, 1},
                          {0.005f, 300, 2}, {0.01f, 50, 0},   {0.01f, 51, 1},   {0.01f, -5, 0}};
    for (const Case& c : cases) {
        SaveData::HeadshotEventBotData bot;
        bot.speed = c.speed;
        bot.recalculateTime = 1000;
        bot.Recalculate(1000 + c.elapsed);
        EXPECT_EQ(bot.cachedMedals, c.gain) << c.speed << " " << c.elapsed;
        // The stamp moves on even when the gain is 0, but a clock that went backwards leaves it
        // alone.
        EXPECT_EQ(bot.recalculateTime, c.elapsed < 0 ? 1000 : 1000 + c.elapsed);
    }
    SaveData::HeadshotEventSaveData save;
    save.isPlayedAtLeastOnce = true;
    save.StartNewEvent(10, 20, 30, 49, {0.005f, 0.01f}, 50000, false, 10);
    ASSERT_EQ(save.bots.size(), 49u);
    // With 49 bots and ten pictures this covers four full cycles. The last nine bots form an
    // incomplete cycle and are not examined.
    for (size_t cycle = 0; cycle + 10 <= save.bots.size(); cycle += 10) {
        std::set<int> portraits;
        for (size_t i = cycle; i < cycle + 10; ++i) portraits.insert(save.bots[i].portraitIndex);
        EXPECT_EQ(portraits.size(), 10u);
    }
    for (const auto& bot : save.bots) {
        EXPECT_GE(bot.speed, 0.005f);
        EXPECT_LE(bot.speed, 0.01f);
        // Bots count from the second of the three times passed in, not from the event's start at
        // 10.
        EXPECT_EQ(bot.recalculateTime, 20);
    }
    // No bots and no pictures is a valid start, and the pool is still filled.
    save.StartNewEvent(10, 20, 30, 0, {1, 1}, 700, true, 0);
    EXPECT_TRUE(save.bots.empty());
    EXPECT_EQ(save.prizePool, 700);
    save.ResetEvent();
    // Resetting clears the week, with -1 for no start time, but keeps the record that the player
    // has once taken part.
    EXPECT_TRUE(save.isPlayedAtLeastOnce);
    EXPECT_EQ(save.eventStartTime, -1);
}

TEST_F(HeadshotEventTest, ManagerStartsContinuesAndCompletesTheWeek) {
    auto& manager = engine::CreateObject("Events").AddComponent<cEventManager>();
    manager.headshotEventSo = engine::DataRef<cHeadshotEventSO>(so);
    manager.InitialiseData();  // the remote record switches the event on
    // Refers into the save, so the later checks see what the manager changes without fetching it
    // again.
    auto& event = Save().headshotEventSaveData;

    engine::clock::Set(At(8, 21), true);
    manager.CheckHeadshotEventData();
    ASSERT_TRUE(event.eventActive);
    EXPECT_TRUE(event.raceActive);
    EXPECT_EQ(event.bots.size(), 49u);
    EXPECT_EQ(event.prizePool, 50000);

    manager.SetHeadshotEventPlayed();
    for (int i = 0; i < 1000; ++i) manager.HeadshotEventIncrementPlayerCounter();
    event.bots[0].speed = 0;
    event.bots[1].speed = 0;
    event.bots[1].cachedMedals = 1000;  // ties the player: the player ranks above it
    // At one medal a second, the 47 hours left of the race bring each of these bots more than
    // 160,000 medals.
    for (size_t i = 2; i < event.bots.size(); ++i) event.bots[i].speed = 1;  // far ahead
    const int cashBefore = Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH);

    engine::clock::Set(At(11, 9), true);  // Monday: the window has closed
    manager.CheckHeadshotEventData();
    EXPECT_FALSE(event.eventActive);
    // 1000 medals complete 10 levels (60 x 5 + 120 x 5) and stand 100 into level 11.
    EXPECT_EQ(Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH) - cashBefore, 50 * 55);
    ASSERT_EQ(Save().headshotEventHistory.size(), 1u);
    EXPECT_EQ(Save().headshotEventHistory[0].place, 48);  // 47 bots ahead, the tied one behind
    EXPECT_EQ(Save().headshotEventHistory[0].medals, 1000);

    // With the test off nothing changes.
    StartAB("{}");
    // This is the next Friday, inside the window that would otherwise open a new event.
    engine::clock::Set(At(15, 21), true);
    manager.CheckHeadshotEventData();
    EXPECT_FALSE(event.eventActive);
    // The end stamp is still last week's, so completing an event does not clear it and the
    // switched-off check has not overwritten it.
    EXPECT_EQ(event.eventEndTime, At(10, 20).UnixSeconds());
}
