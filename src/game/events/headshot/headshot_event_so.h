// The weekly headshot event's settings asset and the pure rules computed
// from them: the weekly window (opening, race start, end, all UTC), the
// ladder's levels and medals, the level prizes and cash, and the share of
// the bank each place wins. At start-up the remote record overwrites the
// working copy; only the portraits come from the asset itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "game/core/save/headshot_event_records.h"
#include "game/events/headshot/headshot_event_config.h"

struct cHeadshotEventLevelData {
    int medals = 0;
    int cashReward = 0;
    int prizeReward = 0;

    cHeadshotEventLevelData() = default;
    cHeadshotEventLevelData(const cHeadshotEventLevelData& other) = default;
    cHeadshotEventLevelData& operator=(const cHeadshotEventLevelData& other) = default;
    static void Describe(engine::Fields<cHeadshotEventLevelData>& fields);
};

// A time of day: x hours, y minutes, z seconds.
struct sEventTime {
    int x = 0;
    int y = 0;
    int z = 0;
    static void Describe(engine::Fields<sEventTime>& fields);
};

class cHeadshotEventSO : public engine::DataAsset {
    ENGINE_DATA_ASSET(cHeadshotEventSO)
public:
    struct HeadshotEventData {
        bool eventActive = false;
        bool forceTutorialOpen = false;
        int fromLevel = 30;
        int previewLevel = 20;
        int startPrize = 50000;
        int botCount = 50;
        engine::Vec2 botSpeed{1, 5};
        int startDay = 5;
        sEventTime startTime{0, 0, 0};
        int raceStartDay = 5;
        sEventTime raceStartTime{0, 0, 0};
        int endDay = 0;
        sEventTime endTime{0, 0, 0};
        std::vector<cHeadshotEventLevelData> levels;
        std::vector<float> placePercents;

        void Setup(const RemoteData::HeadshotEventConfig& config);
        static void Describe(engine::Fields<HeadshotEventData>& fields);
    };

    static void Describe(engine::Fields<cHeadshotEventSO>& fields);

    HeadshotEventData& RuntimeEventData();
    void Setup(const RemoteData::HeadshotEventConfig& config);

    std::string GetBotPortraitSpriteWithIndex(int index) const;
    int GetPrizeRewardForLevel(int level);
    int GetBucksRewardForLevel(int level);
    float GetPrizePercentForLevel(int place);
    int GetTargetMedalsForLevel(int level);
    int GetLevelForMedals(int medals, int& curLevelMedals, int& curLevelTargetMedals);
    int GetAddingPrize(SaveData::HeadshotEventMemberData& memberData, int fromLevel, int toLevel, bool setClaimed);
    int GetAddingBucks(SaveData::HeadshotEventMemberData& memberData, int fromLevel, int toLevel, bool setClaimed);
    bool EventActiveForDate(const engine::DateTime& date, int& startTimestamp, int& endTimestamp,
                            int& raceStartTimestamp, bool& raceActive);
    double TimeBeforeNextEvent();  // seconds
    double GetEventDuration();     // seconds

    // The weekly schedule; dates are UTC, weekdays 0 Sunday to 6 Saturday.
    static engine::DateTime DateTimeGetLastDay(const engine::DateTime& date, int day, int hour);
    static engine::DateTime DateTimeGetNextDay(const engine::DateTime& date, int day, int hour);
    static bool DateBetweenTwoDates(const engine::DateTime& date, const engine::DateTime& from,
                                    const engine::DateTime& to);
    static engine::DateTime SetDateParams(const engine::DateTime& date, int hours, int minutes, int seconds);
    static engine::DateTime SetDateParams(const engine::DateTime& date, const sEventTime& time);

    HeadshotEventData headshotEventData;
    std::vector<std::string> botSprites;
    std::string playerSprite;
    bool recalculate = false;

private:
    std::unique_ptr<HeadshotEventData> _runtimeEventData;
};
