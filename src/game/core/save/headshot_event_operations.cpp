// The operations that rebuild the running weekly event and count the bots'
// medals.
#include <cmath>

#include "engine/base/random.h"
#include "game/core/random/shuffle_bag.h"
#include "game/core/save/headshot_event_records.h"

namespace SaveData {

void HeadshotEventMemberData::Reset() {
    medals = 0;
    cachedMedals = 0;
    lastClaimedLevelReward = 0;
    lastClaimedLevelRewardBucks = 0;
    curLevelMedals = 0;
}

// Moves the pending medals into the total. Clearing the cache makes a second call add nothing.
void HeadshotEventMemberData::ApplyCachedMedals() {
    medals += cachedMedals;
    cachedMedals = 0;
}

// Hides the base Reset, which is not virtual, so the base part is called by name. The id, portrait
// and speed stay.
void HeadshotEventBotData::Reset() {
    HeadshotEventMemberData::Reset();
    recalculateTime = 0;
}

void HeadshotEventBotData::Recalculate(int timestamp) {
    const int elapsed = timestamp - recalculateTime;
    if (elapsed < 0) return;
    // Whole medals only, halves to the even neighbour: the fraction is lost
    // at every recalculation.
    const float gain = speed * static_cast<float>(elapsed);
    // At speed 0.5, 5 seconds give 2.5 and so 2 medals, while 7 seconds give 3.5 and so 4.
    cachedMedals += static_cast<int>(std::nearbyint(gain));
    // Moved on so that the same seconds are not counted twice.
    recalculateTime = timestamp;
}

void HeadshotEventSaveData::ResetEvent() {
    eventStartTime = eventEndTime = raceStartTime = -1;
    eventActive = raceActive = tutorialShown = isPlayed = isClaimed = false;
    prizePool = 0;
    player.Reset();
    bots.clear();
}

// Overwrites every field except isPlayedAtLeastOnce, so no ResetEvent is needed first.
void HeadshotEventSaveData::StartNewEvent(int timestamp, int raceStartTimestamp, int endTimestamp, int botCount,
                                          engine::Vec2 botSpeed, int startPrize, bool raceIsActive,
                                          int availablePortraitsCount) {
    eventStartTime = timestamp;
    eventEndTime = endTimestamp;
    raceStartTime = raceStartTimestamp;
    tutorialShown = isPlayed = isClaimed = false;
    eventActive = true;
    raceActive = raceIsActive;
    prizePool = startPrize;
    player.Reset();
    bots.clear();
    // The event is already running at this point; without bots only the dealing of portraits is
    // skipped.
    if (botCount <= 0) return;

    cShuffleBag<int> portraits(availablePortraitsCount);
    for (int i = 0; i < availablePortraitsCount; ++i) portraits.Add(i);
    bots.reserve(size_t(botCount));
    for (int i = 0; i < botCount; ++i) {
        HeadshotEventBotData bot;
        bot.id = i;
        bot.portraitIndex = portraits.GetNext(false);
        bot.speed = engine::random::Range(botSpeed.x, botSpeed.y);
        // Bots earn from the start of the race, not of the event: Recalculate with an earlier time
        // returns at once.
        bot.recalculateTime = raceStartTimestamp;
        bots.push_back(bot);
    }
}

}  // namespace SaveData
