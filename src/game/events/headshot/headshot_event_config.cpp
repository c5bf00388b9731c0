/*
 * Builds the fallback ladder and prize shares that fill a fresh record, and binds the record's
 * field names to its members. The three ladder lists come out equally long, so none of them
 * shortens the others when the settings combine them.
 */
#include "game/events/headshot/headshot_event_config.h"

namespace RemoteData {

std::vector<float> HeadshotEventConfig::DefaultPlacePercents() {
    // Index 0 is place 1. These four give 0.32; the bands add 0.18, 0.2, 0.15, 0.1 and 0.05.
    std::vector<float> percents{0.1f, 0.09f, 0.08f, 0.05f};
    // Places 5-10, 11-20, 21-30, 31-40 and 41-50; the fifty shares add up to 1.
    const std::pair<int, float> bands[] = {{6, 0.03f}, {10, 0.02f}, {10, 0.015f}, {10, 0.01f}, {10, 0.005f}};
    for (auto [count, share] : bands) percents.insert(percents.end(), size_t(count), share);
    return percents;
}

std::vector<int> HeadshotEventConfig::DefaultMedals() {
    std::vector<int> medals;
    medals.reserve(40);
    // Each entry is what that level alone needs, not a running total. Steps are five levels wide:
    // indices 0 to 4 take 60, since the formula would give 0 there, 5 to 9 take 120, and 35 to 39
    // take 840.
    for (int i = 0; i < 40; ++i) medals.push_back(i < 5 ? 60 : 120 * (i / 5));
    return medals;
}

std::vector<int> HeadshotEventConfig::DefaultRewards() {
    std::vector<int> rewards;
    rewards.reserve(40);
    // Runs from 50 at level 1 to 2000 at level 40.
    for (int i = 0; i < 40; ++i) rewards.push_back(50 * (i + 1));
    return rewards;
}

void HeadshotEventConfig::Describe(engine::Fields<HeadshotEventConfig>& fields) {
    using C = HeadshotEventConfig;
    fields.Add("isEventEnabled", &C::isEventEnabled);
    fields.Add("forceTutorialOpen", &C::forceTutorialOpen);
    fields.Add("fromLevel", &C::fromLevel);
    fields.Add("previewLevel", &C::previewLevel);
    fields.Add("startPrize", &C::startPrize);
    fields.Add("botCount", &C::botCount);
    fields.Add("minBotSpeed", &C::minBotSpeed);
    fields.Add("maxBotSpeed", &C::maxBotSpeed);
    fields.Add("startDay", &C::startDay);
    fields.Add("startTimerHour", &C::startTimerHour);
    fields.Add("startTimerMinute", &C::startTimerMinute);
    fields.Add("startTimerSecond", &C::startTimerSecond);
    fields.Add("raceStartDay", &C::raceStartDay);
    fields.Add("raceStartTimerHour", &C::raceStartTimerHour);
    fields.Add("raceStartTimerMinute", &C::raceStartTimerMinute);
    fields.Add("raceStartTimerSecond", &C::raceStartTimerSecond);
    fields.Add("endDay", &C::endDay);
    fields.Add("endTimerHour", &C::endTimerHour);
    fields.Add("endTimerMinute", &C::endTimerMinute);
    fields.Add("endTimerSecond", &C::endTimerSecond);
    fields.Add("placePercents", &C::placePercents);
    fields.Add("medals", &C::medals);
    fields.Add("cashRewards", &C::cashRewards);
    fields.Add("prizeRewards", &C::prizeRewards);
}

}  // namespace RemoteData
