/*
 * Pins down calendar arithmetic and the adjustable process clock by comparing results with dates
 * worked out by hand. The DateTime tests are plain value checks in UTC. The ClockTest cases change
 * state shared by the whole process, the clock override and the TZ variable, so they run on a
 * fixture that resets the clock after each test.
 */
#include "engine/base/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

TEST(DateTime, PartsTextAndParsing) {
    DateTime t = DateTime::FromParts(2027, 1, 8, 21, 5, 9);
    EXPECT_EQ(t.ToText(), "01/08/2027 21:05:09");
    EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(t.UnixSeconds(), 1799442309);
    DateTime back;
    ASSERT_TRUE(DateTime::Parse("01/08/2027 21:05:09", &back));
    EXPECT_EQ(back, t);
    ASSERT_TRUE(DateTime::Parse("02/29/2024 00:00:00", &back));
    // One fault per string: empty, no zero padding, seconds left out, month 13, a leap day in a
    // common year, hour 24, a T separator, letters for digits.
    for (const char* bad : {"", "1/8/2027 21:05:09", "01/08/2027 21:05", "13/01/2027 00:00:00", "02/29/2023 00:00:00",
                            "01/08/2027 24:00:00", "01/08/2027T21:05:09", "ab/08/2027 21:05:09"}) {
        EXPECT_FALSE(DateTime::Parse(bad, &back)) << bad;
    }
}

TEST(DateTime, ArithmeticAndWeekdays) {
    DateTime t = DateTime::FromParts(2026, 12, 31, 23, 59, 59);
    DateTime next = t.AddSeconds(1);
    EXPECT_EQ(next.Year(), 2027);
    EXPECT_EQ(next.Month(), 1);
    EXPECT_EQ(next.Day(), 1);
    EXPECT_EQ(next.Hour(), 0);
    EXPECT_EQ(SecondsBetween(next, t), 1.0);
    EXPECT_EQ(SecondsBetween(t, next), -1.0);
    EXPECT_EQ(t.Date().ToText(), "12/31/2026 00:00:00");
    EXPECT_EQ(t.AddDays(2).DayOfWeek(), DayOfWeek::Saturday);  // Thursday + 2
    DateTime old = DateTime::FromParts(1969, 12, 31, 23, 0, 0);
    // Day and hour must be split by flooring: -3600 s is day -1 plus 82800 s, hence Wednesday at
    // 23. Truncation would give day 0, a Thursday, and a negative hour.
    EXPECT_EQ(old.UnixSeconds(), -3600);
    EXPECT_EQ(old.DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(old.Hour(), 23);
}

TEST(DateTime, Iso8601) {
    DateTime t;
    ASSERT_TRUE(DateTime::ParseIso8601("2027-01-08T21:00:00Z", &t));
    EXPECT_EQ(t, DateTime::FromParts(2027, 1, 8, 21));
    ASSERT_TRUE(DateTime::ParseIso8601("2027-01-08T21:00:00+02:00", &t));
    // An offset east of UTC is subtracted: 21:00 less 2 h is 19:00.
    EXPECT_EQ(t, DateTime::FromParts(2027, 1, 8, 19));
    // Without Z or an offset the text names no definite instant, so parsing fails.
    EXPECT_FALSE(DateTime::ParseIso8601("2027-01-08T21:00:00", &t));
    EXPECT_FALSE(DateTime::ParseIso8601("2027-02-30T21:00:00Z", &t));
}

class ClockTest : public testing::Test {
protected:
    void TearDown() override {
        clock::Reset();
        if (m_HadZone)
            setenv("TZ", m_Zone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void UseZone(const char* zone) {
        const char* old = std::getenv("TZ");
        m_HadZone = old != nullptr;
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (old) m_Zone = old;
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    bool m_HadZone = false;
    std::string m_Zone;
};

TEST_F(ClockTest, SetFrozenShiftAndReset) {
    DateTime target = DateTime::FromParts(2027, 1, 8, 21);
    clock::Set(target, true);
    EXPECT_EQ(clock::UtcNow(), target);
    clock::Shift(90);
    EXPECT_EQ(clock::UnixSeconds(), target.UnixSeconds() + 90);
    // Shifts add up: 21:01:30 on the 8th less a day falls on the 7th.
    clock::Shift(-3600 * 24);
    EXPECT_EQ(clock::UtcNow().Day(), 7);
    clock::Reset();
    EXPECT_NEAR(static_cast<double>(clock::UnixSeconds()), static_cast<double>(std::time(nullptr)), 2.0);
}

TEST_F(ClockTest, RunningClockKeepsItsOffset) {
    DateTime target = DateTime::FromParts(2030, 6, 1, 12);
    clock::Set(target);
    EXPECT_NEAR(SecondsBetween(clock::UtcNow(), target), 0.0, 2.0);
}

TEST_F(ClockTest, LocalTimeFollowsTheProcessZone) {
    UseZone("UTC-3");  // POSIX sign: three hours east
    clock::Set(DateTime::FromParts(2027, 1, 8, 21, 30), true);
    EXPECT_EQ(clock::LocalNow().ToText(), "01/09/2027 00:30:00");
    // Two separate readings can be compared exactly because the clock is frozen.
    EXPECT_EQ(clock::ToUtc(clock::LocalNow()), clock::UtcNow());
}

}  // namespace
}  // namespace engine
