// The weekly headshot event's saved records, kept inside the save data.
// Times are whole Unix seconds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"

namespace SaveData {

struct HeadshotEventMemberData {
    int medals = 0;
    int cachedMedals = 0;
    int lastClaimedLevelReward = 0;
    int lastClaimedLevelRewardBucks = 0;
    int curLevelMedals = 0;

    void Reset();
    void ApplyCachedMedals();
    static void Describe(engine::Fields<HeadshotEventMemberData>& fields);
};

struct HeadshotEventBotData : HeadshotEventMemberData {
    int id = 0;
    int portraitIndex = 0;
    float speed = 0;
    int recalculateTime = 0;

    void Reset();
    // Counts the medals earned from recalculateTime up to timestamp; an
    // earlier timestamp changes nothing.
    void Recalculate(int timestamp);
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

    // No event: stamps -1, flags and bank cleared, no bots. Whether the
    // player ever joined is kept.
    void ResetEvent();
    // Begins an event with fresh bots; portraits are dealt so that no two
    // bots share one until every portrait has been used.
    void StartNewEvent(int timestamp, int raceStartTimestamp, int endTimestamp, int botCount, engine::Vec2 botSpeed,
                       int startPrize, bool raceIsActive, int availablePortraitsCount);
    static void Describe(engine::Fields<HeadshotEventSaveData>& fields);
};

struct HeadshotEventHistoryData {
    int64_t endTime = 0;
    int medals = 0;
    int place = 0;

    static void Describe(engine::Fields<HeadshotEventHistoryData>& fields);
};

}  // namespace SaveData
