/*
 * Holds the event's rules: which window is open, what each level needs and pays, and what share
 * each place gets. Setup checks the remote record and writes it into a runtime copy that the
 * queries then read, so it should run before them. Levels and places are numbered from 1 while the
 * lists start at 0. Dates are found in two steps, first the right weekday and then the time of day
 * set on it.
 */
#include "game/events/headshot/headshot_event_so.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"

ENGINE_REGISTER_DATA_ASSET(cHeadshotEventSO)

void cHeadshotEventLevelData::Describe(engine::Fields<cHeadshotEventLevelData>& fields) {
    fields.Add("medals", &cHeadshotEventLevelData::medals);
    fields.Add("cashReward", &cHeadshotEventLevelData::cashReward);
    fields.Add("prizeReward", &cHeadshotEventLevelData::prizeReward);
}

// A time of day: x is the hour, y the minute and z the second.
void sEventTime::Describe(engine::Fields<sEventTime>& fields) {
    fields.Add("x", &sEventTime::x);
    fields.Add("y", &sEventTime::y);
    fields.Add("z", &sEventTime::z);
}

void cHeadshotEventSO::HeadshotEventData::Describe(engine::Fields<HeadshotEventData>& fields) {
    using D = HeadshotEventData;
    fields.Add("eventActive", &D::eventActive);
    fields.Add("forceTutorialOpen", &D::forceTutorialOpen);
    fields.Add("fromLevel", &D::fromLevel);
    fields.Add("previewLevel", &D::previewLevel);
    fields.Add("startPrize", &D::startPrize);
    fields.Add("botCount", &D::botCount);
    fields.Add("botSpeed", &D::botSpeed);
    fields.Add("startDay", &D::startDay);
    fields.Add("startTime", &D::startTime);
    fields.Add("raceStartDay", &D::raceStartDay);
    fields.Add("raceStartTime", &D::raceStartTime);
    fields.Add("endDay", &D::endDay);
    fields.Add("endTime", &D::endTime);
    fields.Add("levels", &D::levels);
    fields.Add("placePercents", &D::placePercents);
}

void cHeadshotEventSO::Describe(engine::Fields<cHeadshotEventSO>& fields) {
    fields.Add("headshotEventData", &cHeadshotEventSO::headshotEventData);
    fields.Add("botSprites", &cHeadshotEventSO::botSprites);
    fields.Add("playerSprite", &cHeadshotEventSO::playerSprite);
    fields.Add("recalculate", &cHeadshotEventSO::recalculate);
}

// The copy is made on first use, so remote values never overwrite the authored data. Before Setup
// has run, the authored values are what callers see.
cHeadshotEventSO::HeadshotEventData& cHeadshotEventSO::RuntimeEventData() {
    if (!_runtimeEventData) _runtimeEventData = std::make_unique<HeadshotEventData>(headshotEventData);
    return *_runtimeEventData;
}

namespace {

bool ValidDay(int day) { return day >= 0 && day <= 6; }

bool ValidTime(int h, int m, int sec) { return h >= 0 && h <= 23 && m >= 0 && m <= 59 && sec >= 0 && sec <= 59; }

// A remote weekday outside 0..6 would make the day search run for ever, and
// an impossible time would build an impossible date: each falls back to its
// field's default, with a warning.
int CheckedDay(int day, int fallback, const char* field) {
    if (ValidDay(day)) return day;
    engine::log::Warning("HeadshotEventConfig: {} = {} is not a weekday 0-6; using {}", field, day, fallback);
    return fallback;
}

// The three parts are replaced together: 25:30:00 with a fallback of 16:00:00 becomes 16:00:00,
// not 16:30:00.
sEventTime CheckedTime(int h, int m, int sec, sEventTime fallback, const char* field) {
    if (ValidTime(h, m, sec)) return {h, m, sec};
    engine::log::Warning("HeadshotEventConfig: {} {}:{}:{} is not a time of day; using {}:{}:{}", field, h, m, sec,
                         fallback.x, fallback.y, fallback.z);
    return fallback;
}

}  // namespace

void cHeadshotEventSO::HeadshotEventData::Setup(const RemoteData::HeadshotEventConfig& config) {
    // A fresh record supplies the fallback for each rejected value below.
    const RemoteData::HeadshotEventConfig defaults;
    eventActive = config.isEventEnabled;
    forceTutorialOpen = config.forceTutorialOpen;
    fromLevel = config.fromLevel;
    previewLevel = config.previewLevel;
    startPrize = config.startPrize;
    // A negative count is treated as no bots.
    botCount = std::max(config.botCount, 0);
    botSpeed = engine::Vec2(config.minBotSpeed, config.maxBotSpeed);
    startDay = CheckedDay(config.startDay, defaults.startDay, "startDay");
    startTime =
        CheckedTime(config.startTimerHour, config.startTimerMinute, config.startTimerSecond,
                    {defaults.startTimerHour, defaults.startTimerMinute, defaults.startTimerSecond}, "startTimer");
    raceStartDay = CheckedDay(config.raceStartDay, defaults.raceStartDay, "raceStartDay");
    raceStartTime = CheckedTime(
        config.raceStartTimerHour, config.raceStartTimerMinute, config.raceStartTimerSecond,
        {defaults.raceStartTimerHour, defaults.raceStartTimerMinute, defaults.raceStartTimerSecond}, "raceStartTimer");
    endDay = CheckedDay(config.endDay, defaults.endDay, "endDay");
    endTime = CheckedTime(config.endTimerHour, config.endTimerMinute, config.endTimerSecond,
                          {defaults.endTimerHour, defaults.endTimerMinute, defaults.endTimerSecond}, "endTimer");
    placePercents = config.placePercents;

    // Levels: one per prize, cut to the shortest of the three lists. No
    // levels, or a level of under 2 medals (1 of 1 reads as "all done"),
    // takes the default ladder.
    const std::vector<int>* medals = &config.medals;
    const std::vector<int>* cash = &config.cashRewards;
    const std::vector<int>* prizes = &config.prizeRewards;
    // With 40 prizes, 40 medal entries and 38 cash entries, 38 levels remain. Medal or cash lists
    // longer than the prizes are cut without a warning.
    size_t count = std::min({medals->size(), cash->size(), prizes->size()});
    if (count < prizes->size())
        engine::log::Warning("HeadshotEventConfig: medals or cashRewards shorter than prizeRewards; {} levels kept",
                             count);
    // Looks only at the entries that will be kept; a bad value past the cut does not matter.
    const bool tooFewMedals =
        std::any_of(medals->begin(), medals->begin() + ptrdiff_t(count), [](int m) { return m < 2; });
    // One bad level replaces the whole ladder, since mixing remote and default levels would pair
    // medals with the wrong rewards.
    if (count == 0 || tooFewMedals) {
        engine::log::Warning("HeadshotEventConfig: no levels or a level under 2 medals; using the default ladder");
        medals = &defaults.medals;
        cash = &defaults.cashRewards;
        prizes = &defaults.prizeRewards;
        count = prizes->size();
    }
    // Emptied first, so running Setup again replaces the ladder instead of adding to it.
    levels.clear();
    for (size_t i = 0; i < count; ++i) {
        cHeadshotEventLevelData level;
        level.medals = (*medals)[i];
        level.cashReward = (*cash)[i];
        level.prizeReward = (*prizes)[i];
        levels.push_back(level);
    }
}

void cHeadshotEventSO::Setup(const RemoteData::HeadshotEventConfig& config) { RuntimeEventData().Setup(config); }

// An index outside the list picks a random portrait, which may differ from call to call, so a bot
// keeps its face only with a valid index. With no portraits the name is empty.
std::string cHeadshotEventSO::GetBotPortraitSpriteWithIndex(int index) const {
    if (botSprites.empty()) return {};
    if (index >= 0 && index < static_cast<int>(botSprites.size())) return botSprites[size_t(index)];
    return botSprites[size_t(engine::random::Range(0, static_cast<int>(botSprites.size())))];
}

// Level 1 reads entry 0. A level outside the ladder logs an error and pays nothing.
int cHeadshotEventSO::GetPrizeRewardForLevel(int level) {
    const auto& levels = RuntimeEventData().levels;
    if (level < 1 || level > static_cast<int>(levels.size())) {
        engine::log::Error("Bad level = {} to get headshot bank reward", level);
        return 0;
    }
    return levels[size_t(level - 1)].prizeReward;
}

int cHeadshotEventSO::GetBucksRewardForLevel(int level) {
    const auto& levels = RuntimeEventData().levels;
    if (level < 1 || level > static_cast<int>(levels.size())) {
        engine::log::Error("Bad level = {} to get headshot bucks reward", level);
        return 0;
    }
    return levels[size_t(level - 1)].cashReward;
}

// Takes a place, 1 being the winner, and returns a fraction: 0.1 is a tenth. Places beyond the
// list log an error and get 0.
float cHeadshotEventSO::GetPrizePercentForLevel(int place) {
    const auto& percents = RuntimeEventData().placePercents;
    if (place < 1 || place > static_cast<int>(percents.size())) {
        engine::log::Error("Bad place = {} to get headshot prize percent", place);
        return 0;
    }
    return percents[size_t(place - 1)];
}

int cHeadshotEventSO::GetTargetMedalsForLevel(int level) {
    const auto& levels = RuntimeEventData().levels;
    // Unchecked by design for callers; out of range reads as 0 rather than
    // past the list.
    if (level < 1 || level > static_cast<int>(levels.size())) return 0;
    return levels[size_t(level - 1)].medals;
}

// Finds the level in progress by taking each level's need off the total. With needs of 60 and 60,
// 100 medals leave 40 after level 1, giving level 2 at 40 of 60. Past the last level it returns
// that level's number with 1 of 1, which callers must test to tell a finished ladder from one in
// progress.
int cHeadshotEventSO::GetLevelForMedals(int medals, int& curLevelMedals, int& curLevelTargetMedals) {
    curLevelMedals = 1;
    curLevelTargetMedals = 1;
    const auto& levels = RuntimeEventData().levels;
    for (size_t n = 1; n <= levels.size(); ++n) {
        const int target = levels[n - 1].medals;
        // An exact fit stays on its level: 60 medals against 60 is level 1 at 60 of 60, and the
        // 61st moves on to level 2.
        if (medals <= target) {
            curLevelMedals = medals;
            curLevelTargetMedals = target;
            return static_cast<int>(n);
        }
        medals -= target;
    }
    return static_cast<int>(levels.size());
}

// Sums the prizes of levels `fromLevel` up to but not including `toLevel`, leaving out those
// already claimed. With level 2 claimed last, from 2 to 5 adds levels 3 and 4, which is 150 + 200
// = 350 on the default ladder. `toLevel` itself is still in progress and is not paid.
int cHeadshotEventSO::GetAddingPrize(SaveData::HeadshotEventMemberData& memberData, int fromLevel, int toLevel,
                                     bool setClaimed) {
    int sum = 0;
    for (int n = fromLevel; n < toLevel; ++n)
        if (n > memberData.lastClaimedLevelReward) sum += GetPrizeRewardForLevel(n);
    // Moves the mark so that the next call does not pay these levels again. Callers that only want
    // to show the sum pass false.
    if (setClaimed) memberData.lastClaimedLevelReward = toLevel - 1;
    return sum;
}

// The same sum for cash, with its own claim mark, so taking the prize share of a level leaves its
// cash still to be claimed.
int cHeadshotEventSO::GetAddingBucks(SaveData::HeadshotEventMemberData& memberData, int fromLevel, int toLevel,
                                     bool setClaimed) {
    int sum = 0;
    for (int n = fromLevel; n < toLevel; ++n)
        if (n > memberData.lastClaimedLevelRewardBucks) sum += GetBucksRewardForLevel(n);
    if (setClaimed) memberData.lastClaimedLevelRewardBucks = toLevel - 1;
    return sum;
}

// Works out the window around `date`. The stamps stay 0 when the event is off or the player is
// below the required mission; when the window is merely closed, start and end are still filled in
// but the race start is not.
bool cHeadshotEventSO::EventActiveForDate(const engine::DateTime& date, int& startTimestamp, int& endTimestamp,
                                          int& raceStartTimestamp, bool& raceActive) {
    startTimestamp = endTimestamp = raceStartTimestamp = 0;
    raceActive = false;
    HeadshotEventData& data = RuntimeEventData();
    auto* saves = Core::SaveDataManager.Get();
    // Without a save manager the mission counts as 0, which keeps the event shut for any
    // `fromLevel` above 0.
    const int missionIndex = saves ? saves->GetMissionIndex() : 0;
    if (!data.eventActive || missionIndex < data.fromLevel) return false;

    const engine::DateTime start =
        SetDateParams(DateTimeGetLastDay(date, data.startDay, data.startTime.x), data.startTime);
    const engine::DateTime lastEnd = SetDateParams(DateTimeGetLastDay(date, data.endDay, data.endTime.x), data.endTime);
    const engine::DateTime end = SetDateParams(DateTimeGetNextDay(date, data.endDay, data.endTime.x), data.endTime);
    // `end` is always the coming one, so the range test alone would pass on off days. With Friday
    // 16:00 to Sunday 20:00, on Monday the last start is Friday but the last end is Sunday, later
    // than it, so the window is closed. On Saturday the last end is a week old and it is open.
    const bool open = DateBetweenTwoDates(date, start, end) && start > lastEnd;
    startTimestamp = static_cast<int>(start.UnixSeconds());
    endTimestamp = static_cast<int>(end.UnixSeconds());
    if (!open) return false;

    // Searched from the window's start, not from `date`, so the race start stays fixed for the
    // whole window. With the default times it falls four hours after opening, and until then the
    // event is open with no race.
    const engine::DateTime raceStart =
        SetDateParams(DateTimeGetNextDay(start, data.raceStartDay, data.raceStartTime.x), data.raceStartTime);
    raceActive = DateBetweenTwoDates(date, raceStart, end);
    raceStartTimestamp = static_cast<int>(raceStart.UnixSeconds());
    return true;
}

// Measures to the next race start, not to the opening of the window. Once the race hour has come
// on race day, the search moves on to the following week.
double cHeadshotEventSO::TimeBeforeNextEvent() {
    HeadshotEventData& data = RuntimeEventData();
    const engine::DateTime raceStart = SetDateParams(
        DateTimeGetNextDay(engine::clock::UtcNow(), data.raceStartDay, data.raceStartTime.x), data.raceStartTime);
    return engine::SecondsBetween(raceStart, engine::clock::UtcNow());
}

// Length of the race itself. Any week gives the same answer, so the next one is used: Friday 20:00
// to Sunday 20:00 is 172800 seconds.
double cHeadshotEventSO::GetEventDuration() {
    HeadshotEventData& data = RuntimeEventData();
    const engine::DateTime raceStart = SetDateParams(
        DateTimeGetNextDay(engine::clock::UtcNow(), data.raceStartDay, data.raceStartTime.x), data.raceStartTime);
    const engine::DateTime end =
        SetDateParams(DateTimeGetNextDay(raceStart, data.endDay, data.endTime.x), data.endTime);
    return engine::SecondsBetween(end, raceStart);
}

// Finds the next given weekday, counting today only while its hour is below `hour`. Asked for
// Friday at 20, Friday 19:30 gives the same day and Friday 20:00 gives a week later. The result
// keeps the clock time of `date`, so callers set the wanted time afterwards.
engine::DateTime cHeadshotEventSO::DateTimeGetNextDay(const engine::DateTime& date, int day, int hour) {
    if (!ValidDay(day)) return date;  // no such weekday: the search would never end
    engine::DateTime result = date;
    if (date.Hour() >= hour) result = result.AddDays(1);
    while (static_cast<int>(result.DayOfWeek()) != day) result = result.AddDays(1);
    return result;
}

// The mirror search: today counts once its hour has reached `hour`. For Friday at 16, Friday 15:59
// goes back a week and Friday 16:00 stays on the day.
engine::DateTime cHeadshotEventSO::DateTimeGetLastDay(const engine::DateTime& date, int day, int hour) {
    if (!ValidDay(day)) return date;
    engine::DateTime result = date;
    if (date.Hour() < hour) result = result.AddDays(-1);
    while (static_cast<int>(result.DayOfWeek()) != day) result = result.AddDays(-1);
    return result;
}

// Both ends belong to the range, compared in whole seconds.
bool cHeadshotEventSO::DateBetweenTwoDates(const engine::DateTime& date, const engine::DateTime& from,
                                           const engine::DateTime& to) {
    const int64_t at = date.UnixSeconds();
    return from.UnixSeconds() <= at && at <= to.UnixSeconds();
}

// Keeps the calendar day and replaces the whole time of day.
engine::DateTime cHeadshotEventSO::SetDateParams(const engine::DateTime& date, int hours, int minutes, int seconds) {
    return engine::DateTime::FromParts(date.Year(), date.Month(), date.Day(), hours, minutes, seconds);
}

engine::DateTime cHeadshotEventSO::SetDateParams(const engine::DateTime& date, const sEventTime& time) {
    return SetDateParams(date, time.x, time.y, time.z);
}
