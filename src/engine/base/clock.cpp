/*
 * Turns milliseconds since 1970 into calendar parts and text and back, and keeps one clock for the
 * whole process. DateTime stores only the millisecond count; its getters work the parts out anew
 * through FloorDiv and CivilFromDays, and the parsers go through ReadDigits, ValidParts and
 * FromParts. The clock functions share one ClockState under a mutex, and all readings of the
 * present come from clock::UnixMilliseconds.
 */
#include "engine/base/clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

constexpr int64_t kDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end, and January and February
    // belong to the year before. 1970-01-01 becomes y 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Division rounds toward zero, so negative years are first shifted down to land in the right
    // 400-year era.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Counts the days before a month from March on: 0 for March, 31 for April, 61 for May.
    unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days, so that the era's last day, doe 146096, gives 145999 /
    // 365 = 399 and not 400.
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = static_cast<int64_t>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    unsigned d = doy - (153 * mp + 2) / 5 + 1;
    unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds down where C++ rounds toward zero, so times before 1970 land on the right day: -1 ms is
// in day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Reads exactly `count` digits.
bool ReadDigits(std::string_view text, size_t at, size_t count, int* out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    *out = value;
    return true;
}

// Month is tested before DaysInMonth uses it as an index. Hour, minute and second need no lower
// bound here because ReadDigits cannot yield a negative.
bool ValidParts(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour <= 23 &&
           minute <= 59 && second <= 59;
}

struct ClockState {
    std::mutex mutex;
    int64_t offset = 0;  // ms added to the system clock
    bool frozen = false;
    int64_t frozenAt = 0;
};

ClockState& State() {
    // Made on first use, so the clock can be read even while other globals are still being set up.
    static ClockState state;
    return state;
}

int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Checks no ranges; both parsers run ValidParts before calling it.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * kDay + ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) { return DateTime(seconds * 1000); }
DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) { return DateTime(milliseconds); }

int DateTime::Year() const { return CivilFromDays(FloorDiv(m_Milliseconds, kDay)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(m_Milliseconds, kDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(m_Milliseconds, kDay)).day; }
int DateTime::Hour() const {
    return static_cast<int>((m_Milliseconds - FloorDiv(m_Milliseconds, kDay) * kDay) / 3600000);
}
int DateTime::Minute() const {
    // Whole minutes less those in whole hours, both rounded down: -1 ms gives -1 - (-1 * 60) = 59.
    return static_cast<int>(FloorDiv(m_Milliseconds, 60000) - FloorDiv(m_Milliseconds, 3600000) * 60);
}
int DateTime::Second() const {
    return static_cast<int>(FloorDiv(m_Milliseconds, 1000) - FloorDiv(m_Milliseconds, 60000) * 60);
}
int DateTime::Millisecond() const { return static_cast<int>(m_Milliseconds - FloorDiv(m_Milliseconds, 1000) * 1000); }

engine::DayOfWeek DateTime::DayOfWeek() const {
    int64_t days = FloorDiv(m_Milliseconds, kDay);
    // 1970-01-01 was a Thursday.
    int64_t index = ((days + 4) % 7 + 7) % 7;
    // Sunday is 0. The + 7 above handles early dates: day -5 gives -1, then 6, a Saturday.
    return static_cast<engine::DayOfWeek>(index);
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(m_Milliseconds, kDay) * kDay); }
DateTime DateTime::AddMilliseconds(int64_t milliseconds) const { return DateTime(m_Milliseconds + milliseconds); }
DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(m_Milliseconds + static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

int64_t DateTime::UnixSeconds() const { return FloorDiv(m_Milliseconds, 1000); }

std::string DateTime::ToText() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

bool DateTime::Parse(std::string_view text, DateTime* out) {
    int month, day, year, hour, minute, second;
    // The size test comes first, so the fixed positions that follow lie within the text.
    bool shaped =
        text.size() == 19 && text[2] == '/' && text[5] == '/' && text[10] == ' ' && text[13] == ':' && text[16] == ':';
    if (!shaped || !ReadDigits(text, 0, 2, &month) || !ReadDigits(text, 3, 2, &day) || !ReadDigits(text, 6, 4, &year) ||
        !ReadDigits(text, 11, 2, &hour) || !ReadDigits(text, 14, 2, &minute) || !ReadDigits(text, 17, 2, &second)) {
        return false;
    }
    if (!ValidParts(year, month, day, hour, minute, second)) return false;
    *out = FromParts(year, month, day, hour, minute, second);
    return true;
}

bool DateTime::ParseIso8601(std::string_view text, DateTime* out) {
    int year, month, day, hour, minute, second;
    bool shaped = text.size() >= 20 && text[4] == '-' && text[7] == '-' && (text[10] == 'T' || text[10] == ' ') &&
                  text[13] == ':' && text[16] == ':';
    if (!shaped || !ReadDigits(text, 0, 4, &year) || !ReadDigits(text, 5, 2, &month) || !ReadDigits(text, 8, 2, &day) ||
        !ReadDigits(text, 11, 2, &hour) || !ReadDigits(text, 14, 2, &minute) || !ReadDigits(text, 17, 2, &second)) {
        return false;
    }
    if (!ValidParts(year, month, day, hour, minute, second)) return false;
    std::string_view zone = text.substr(19);
    int64_t offsetMinutes = 0;
    // Only a bare Z or a full +hh:mm or -hh:mm fits, so fractions of a second are refused.
    if (zone != "Z") {
        int zoneHours, zoneMinutes;
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' ||
            !ReadDigits(zone, 1, 2, &zoneHours) || !ReadDigits(zone, 4, 2, &zoneMinutes)) {
            return false;
        }
        // 21:00 at +02:00 gives 120 minutes, which are then subtracted to reach 19:00 UTC; the
        // sign covers hours and minutes both.
        offsetMinutes = (int64_t{zoneHours} * 60 + zoneMinutes) * (zone[0] == '-' ? -1 : 1);
    }
    *out = FromParts(year, month, day, hour, minute, second).AddMilliseconds(-offsetMinutes * 60000);
    return true;
}

double SecondsBetween(const DateTime& a, const DateTime& b) {
    return static_cast<double>(a.UnixMilliseconds() - b.UnixMilliseconds()) / 1000.0;
}

namespace clock {

int64_t UnixMilliseconds() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    // A frozen clock ignores the system clock and the offset, so its reading changes only through
    // Set, Shift or Reset.
    return state.frozen ? state.frozenAt : SystemMilliseconds() + state.offset;
}

int64_t UnixSeconds() { return DateTime::FromUnixMilliseconds(UnixMilliseconds()).UnixSeconds(); }
DateTime UtcNow() { return DateTime::FromUnixMilliseconds(UnixMilliseconds()); }
DateTime LocalNow() { return ToLocal(UtcNow()); }

DateTime ToLocal(const DateTime& utc) {
    std::time_t seconds = static_cast<std::time_t>(utc.UnixSeconds());
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // std::tm holds whole seconds, so the milliseconds are carried over from utc. UnixSeconds
    // rounds down, so the two still add up before 1970.
    return DateTime::FromParts(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                               parts.tm_sec, utc.Millisecond());
}

DateTime ToUtc(const DateTime& local) {
    std::tm parts{};
    parts.tm_year = local.Year() - 1900;
    parts.tm_mon = local.Month() - 1;
    parts.tm_mday = local.Day();
    parts.tm_hour = local.Hour();
    parts.tm_min = local.Minute();
    parts.tm_sec = local.Second();
    parts.tm_isdst = -1;  // let the zone decide
    // mktime reads the parts in the process's zone, undoing what localtime_r does in ToLocal.
    std::time_t seconds = std::mktime(&parts);
    return DateTime::FromUnixSeconds(seconds).AddMilliseconds(local.Millisecond());
}

void Set(const DateTime& utc, bool frozen) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.frozen = frozen;
    state.frozenAt = utc.UnixMilliseconds();
    // Asks SystemMilliseconds, since clock::UnixMilliseconds would lock the mutex already held
    // here a second time.
    state.offset = utc.UnixMilliseconds() - SystemMilliseconds();
}

void Shift(double seconds) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    int64_t delta = static_cast<int64_t>(std::llround(seconds * 1000.0));
    // Both values move, so a shift works alike whether the clock runs or stands frozen.
    state.offset += delta;
    state.frozenAt += delta;
}

void Reset() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.offset = 0;
    state.frozen = false;
    state.frozenAt = 0;
}

}  // namespace clock
}  // namespace engine
