// The wall clock and its dates. The game stamps its saves with local time as
// "MM/dd/yyyy HH:mm:ss" and runs its weekly event on UTC Unix seconds; both
// read the one clock here, which tools can set, shift or freeze (playtest's
// --clock and `clock S`). The local zone is the process's (TZ).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek : uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day to the millisecond. It carries no zone:
// it is UTC or local wall time as the caller took it.
class DateTime {
public:
    DateTime() = default;  // 1970-01-01 00:00:00
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;

    DateTime Date() const;  // the same day at midnight
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddMilliseconds(int64_t{days} * 86400000); }
    DateTime AddMilliseconds(int64_t milliseconds) const;

    // Read as UTC. Whole seconds round toward the past.
    int64_t UnixSeconds() const;
    int64_t UnixMilliseconds() const { return m_Milliseconds; }

    // "MM/dd/yyyy HH:mm:ss", and its exact reading (false on anything else).
    std::string ToText() const;
    static bool Parse(std::string_view text, DateTime* out);
    // "2027-01-08T21:00:00Z" (the Z or a +hh:mm offset is required).
    static bool ParseIso8601(std::string_view text, DateTime* out);

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted comparison
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t milliseconds) : m_Milliseconds(milliseconds) {}
    int64_t m_Milliseconds = 0;  // since 1970-01-01 00:00:00 on this value's own calendar
};

// Seconds from b to a (negative when a is earlier).
double SecondsBetween(const DateTime& a, const DateTime& b);

namespace clock {

DateTime UtcNow();
DateTime LocalNow();
int64_t UnixSeconds();
int64_t UnixMilliseconds();

DateTime ToLocal(const DateTime& utc);
DateTime ToUtc(const DateTime& local);

// Moves the clock so that it reads `utc` now; a frozen clock then stands
// still except through Shift.
void Set(const DateTime& utc, bool frozen = false);
void Shift(double seconds);
// Back to the system clock.
void Reset();

}  // namespace clock
}  // namespace engine
