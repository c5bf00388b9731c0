// The weekly headshot event's remote record, with the values used when the
// remote file has none. Times are UTC; weekdays run 0 Sunday to 6 Saturday.
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/fields.h"

namespace RemoteData {

struct HeadshotEventConfig {
    static constexpr std::string_view kRecordName = "HeadshotEventConfig";

    bool isEventEnabled = false;
    bool forceTutorialOpen = false;
    int fromLevel = 30;
    int previewLevel = 20;
    int startPrize = 50000;
    int botCount = 49;
    float minBotSpeed = 0.005f;  // medals per second
    float maxBotSpeed = 0.01f;
    int startDay = 5;
    int startTimerHour = 16;
    int startTimerMinute = 0;
    int startTimerSecond = 0;
    int raceStartDay = 5;
    int raceStartTimerHour = 20;
    int raceStartTimerMinute = 0;
    int raceStartTimerSecond = 0;
    int endDay = 0;
    int endTimerHour = 20;
    int endTimerMinute = 0;
    int endTimerSecond = 0;
    std::vector<float> placePercents = DefaultPlacePercents();
    std::vector<int> medals = DefaultMedals();
    std::vector<int> cashRewards = DefaultRewards();
    std::vector<int> prizeRewards = DefaultRewards();

    static std::vector<float> DefaultPlacePercents();
    static std::vector<int> DefaultMedals();   // 40 levels
    static std::vector<int> DefaultRewards();  // 50 x (level index + 1)
    static void Describe(engine::Fields<HeadshotEventConfig>& fields);
};

}  // namespace RemoteData
