// The weekly headshot event's saved records, kept inside the save data.
// Times are whole Unix seconds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/fields.h"

namespace SaveData {

struct HeadshotEventMemberData {
    int medals = 0;
    int cachedMedals = 0;
    int lastClaimedLevelReward = 0;
    int lastClaimedLevelRewardBucks = 0;
    int curLevelMedals = 0;

    static void Describe(engine::Fields<HeadshotEventMemberData>& fields);
};

struct HeadshotEventBotData : HeadshotEventMemberData {
    int id = 0;
    int portraitIndex = 0;
    float speed = 0;
    int recalculateTime = 0;

    static void Describe(engine::Fields<HeadshotEventBotData>& fields);
};

struct HeadshotEventSaveData {
    bool isPlayedAtLeastOnce = false;
    bool eventActive = false;
    int eventStartTime = -1;
    int eventEndTime = -1;
    int raceStartTime = -1;
    bool raceActive = false;
    bool tutorialShown = false;
    bool isPlayed = false;
    bool isClaimed = false;
    int prizePool = 0;
    std::vector<HeadshotEventBotData> bots;
    HeadshotEventMemberData player;

    static void Describe(engine::Fields<HeadshotEventSaveData>& fields);
};

struct HeadshotEventHistoryData {
    int64_t endTime = 0;
    int medals = 0;
    int place = 0;

    static void Describe(engine::Fields<HeadshotEventHistoryData>& fields);
};

}  // namespace SaveData
