/*
 * Tests cTimeManager as the hub that calls per-frame and interval receivers, and as the place
 * where starting the game pays for time spent away. Receivers register with the hub, and each
 * world frame drives them; they may remove themselves during their own call or be destroyed while
 * registered. The offline tests save, shift the clock and then start a new hub, whose StartGame
 * compares the saved time with the current one. It either pays cash at once or leaves hours in the
 * save data for the earnings page.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/core/settings/settings.h"
#include "game/core/time_manager.h"
#include "game/ui/offline/offline_earnings_screen.h"
#include "game_fixture.h"

namespace {

struct Stepper : IUpdateTime {
    // Runs inside the hub's update pass, which lets a test register and remove receivers while the
    // hub is going through them.
    std::function<void(Stepper&)> onStep;
    int steps = 0;
    void ProcessUpdate(float) override {
        // Counted before the callback, so the step in which a receiver removes itself is included.
        ++steps;
        if (onStep) onStep(*this);
    }
};

// An interval receiver that is also a component, so it can be destroyed.
class cIntervalProbe : public engine::Component, public IUpdateIntervals {
    ENGINE_COMPONENT(cIntervalProbe)
public:
    float interval = 1;
    int fired = 0;
    int removed = 0;
    void ProcessInterval() override { ++fired; }
    float GetInterval() override { return interval; }
    void RemovedFromIntervals() override { ++removed; }
};

}  // namespace

class TimeManagerTest : public GameFixture {
protected:
    // StartGame also settles offline earnings, so the offline tests must prepare the save data and
    // the clock before calling this.
    cTimeManager& MakeHub() {
        auto& hub = engine::CreateObject("TimeManager").AddComponent<cTimeManager>();
        hub.StartGame();
        return hub;
    }
    // A quarter second has an exact binary value, so sums such as 0.25 + 0.25 equal 0.5 precisely
    // and the tests can check the boundary itself.
    void Frames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) m_World.Frame(seconds);
    }
};

TEST_F(TimeManagerTest, PerFrameReceiversLeaveOnTheNextFrameOrKeepTheirPlace) {
    cTimeManager& hub = MakeHub();
    Stepper leaver, stayer;
    leaver.onStep = [&](Stepper& self) { hub.RemoveFromUpdate(&self); };
    // Registering again within the same step cancels the removal, so the receiver misses no frame.
    stayer.onStep = [&](Stepper& self) {
        hub.RemoveFromUpdate(&self);
        hub.RegisterForUpdate(&self);
    };
    hub.RegisterForUpdate(&leaver);
    hub.RegisterForUpdate(&stayer);
    hub.RegisterForUpdate(&stayer);
    Frames(3);
    EXPECT_EQ(leaver.steps, 1);
    // Three steps in three frames: the double registration did not make a second entry, which
    // would have given six.
    EXPECT_EQ(stayer.steps, 3);
}

TEST_F(TimeManagerTest, IntervalsFireOncePerFrameAndKeepTheRemainder) {
    cTimeManager& hub = MakeHub();
    auto& probe = engine::CreateObject("Probe").AddComponent<cIntervalProbe>();
    probe.interval = 0.5f;
    hub.RegisterForIntervals(&probe);
    hub.RegisterForIntervals(&probe);  // one entry
    Frames(1);
    Frames(1);  // exactly 0.5: not yet
    EXPECT_EQ(probe.fired, 0);
    Frames(1);  // 0.75 > 0.5, keeps 0.25
    EXPECT_EQ(probe.fired, 1);

    // A long step fires once and leaves a remainder for the next frames.
    hub.m_TimeMultiplier = 7.5f;  // 0.25 s frames become 1.875 s steps
    probe.fired = 0;
    Frames(1);
    EXPECT_EQ(probe.fired, 1);  // 0.25 + 1.875 = 2.125 -> 1.625 left
    // No new time is added from here on, so the calls that follow can come only from the
    // remainder: three steps of 0.5 fit before 0.125 is left.
    hub.m_TimeMultiplier = 0;
    Frames(4);
    EXPECT_EQ(probe.fired, 4);  // 1.625 -> 1.125 -> 0.625 -> 0.125, and no more
}

TEST_F(TimeManagerTest, ADestroyedIntervalReceiverIsDroppedWithoutACall) {
    cTimeManager& hub = MakeHub();
    auto& alive = engine::CreateObject("Alive").AddComponent<cIntervalProbe>();
    engine::Object& doomedObject = engine::CreateObject("Doomed");
    auto& doomed = doomedObject.AddComponent<cIntervalProbe>();
    hub.RegisterForIntervals(&alive);
    hub.RegisterForIntervals(&doomed);
    Frames(1);
    // Removal is only marked here and carried out in a later pass. By then this receiver is freed,
    // so the hub must notice that and not call RemovedFromIntervals on it.
    hub.RemoveFromIntervals(&doomed);  // it unregisters as it goes
    hub.RemoveFromIntervals(&alive);
    engine::Destroy(doomedObject);
    Frames(2);  // freed at the end of the first, removal pass in the second
    // The living receiver gets its notice exactly once. The counter of the destroyed one can no
    // longer be read.
    EXPECT_EQ(alive.removed, 1);
}

class OfflineEarningsTest : public TimeManagerTest {
protected:
    void SetUp() override {
        TimeManagerTest::SetUp();
        StartSaves();  // the first start
        engine::clock::Set(engine::DateTime::FromParts(2027, 1, 8, 12), true);
        m_Saves = &StartSaves();  // the second: not a first run
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
        m_Settings->m_OfflineEarningsEnabled = true;
        // Mission index 0 earns nothing offline, so the tests start from 1.
        m_Saves->SaveData().m_Level = 1;
    }
    // Saved now, back after `hours`.
    void Away(double hours) {
        // The save has to come before the shift, because it records the moment of leaving. A
        // negative number of hours sets the clock back.
        m_Saves->SaveGame();
        engine::clock::Shift(hours * 3600);
    }
    SaveData::cSaveDataManager* m_Saves = nullptr;
    cSettings* m_Settings = nullptr;
};

TEST_F(OfflineEarningsTest, PaysSmallAmountsAndOffersLargerOnesCapped) {
    struct Case {
        double hours;
        int cash;          // paid at once
        double unclaimed;  // left for the page
        int claim;         // what the page pays
    };
    // The figures fit 20 cash an hour: 0.45 h is 9 and is paid directly, while 0.5 h reaches 10
    // and is left for the page. 11.99 h is 239.8 and is cut to 239. The cap applies to the claim
    // alone, so 30 unclaimed hours stay stored as 30.
    const Case cases[] = {
        {0.1, 2, 0, 0},         {0.45, 9, 0, 0},  {0.5, 0, 0.5, 10},  // 10 is the page's trigger
        {11.99, 0, 11.99, 239}, {12, 0, 12, 240}, {30, 0, 30, 240},   // the claim is capped at 12 h
    };
    const auto& page = engine::CreateObject("OfflineEarnings").AddComponent<cOfflineEarningsScreen>();
    for (const Case& c : cases) {
        // Cash and unclaimed hours are cleared for each row, since the page's claim is only
        // calculated here and never collected.
        m_Saves->SaveData().m_CurrencyCoins = 0;
        m_Saves->SaveData().SetOfflineEarningsHours(0);
        Away(c.hours);
        cTimeManager& hub = MakeHub();
        EXPECT_EQ(m_Saves->GetCurrency(Enums::eCurrency::CASH), c.cash) << c.hours;
        EXPECT_NEAR(m_Saves->SaveData().GetOfflineEarningsHours(), c.unclaimed, 1e-6) << c.hours;
        EXPECT_EQ(page.CalculateEarnings(), c.claim) << c.hours;
        // Destruction takes effect at the end of a frame, so one frame is run to have the old hub
        // gone before the next row makes its own.
        engine::Destroy(hub.GetObject());
        m_World.Frame(0.016f);
    }
}

TEST_F(OfflineEarningsTest, ClockSetBackFirstRunAndMissionZeroPayNothing) {
    m_Saves->SaveData().SetOfflineEarningsHours(3);
    Away(-5);
    MakeHub();
    EXPECT_EQ(m_Saves->GetCurrency(Enums::eCurrency::CASH), 0);
    EXPECT_DOUBLE_EQ(m_Saves->SaveData().GetOfflineEarningsHours(), 3);  // left as it was

    m_Saves->SaveData().m_Level = 0;
    Away(5);
    MakeHub();
    EXPECT_DOUBLE_EQ(m_Saves->SaveData().GetOfflineEarningsHours(), 3);

    // Removing the preferences makes this count as a first session again, while the save file
    // stays, which is why the 3 hours are still there. Mission 4 rules out the mission index as
    // the reason for paying nothing.
    engine::file::Remove(File("preferences.json"));
    ReopenPreferences();
    m_Saves = &StartSaves();  // the first session again
    m_Saves->SaveData().m_Level = 4;
    Away(5);
    MakeHub();
    EXPECT_EQ(m_Saves->GetCurrency(Enums::eCurrency::CASH), 0);
    EXPECT_DOUBLE_EQ(m_Saves->SaveData().GetOfflineEarningsHours(), 3);
}

TEST_F(OfflineEarningsTest, AnUnparsableStampIsLoggedAndCountsAsNow) {
    m_Saves->SaveData().m_TimeStamp = "yesterday";
    // Covers both starts. The two messages differ, so the second check cannot be met by the first
    // start.
    engine::log::Capture capture;
    MakeHub();
    EXPECT_TRUE(capture.Contains("Resume game: parsing timestamp failed!"));
    EXPECT_EQ(m_Saves->GetCurrency(Enums::eCurrency::CASH), 0);

    m_Saves->SaveData().m_TimeStamp.clear();
    MakeHub();
    EXPECT_TRUE(capture.Contains("[harmless] Resume game, timestamp null or empty: "));
    // Starting the game asks for a delayed save even when there was no usable time stamp.
    EXPECT_TRUE(m_Saves->IsDelayedSavePending());
}
