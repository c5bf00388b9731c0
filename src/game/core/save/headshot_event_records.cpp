/*
 * Lists which members of the event's records are stored and under which names. The bot record
 * builds on the member record, and the event record nests both, as a list of bots and one player.
 * The strings are the stored keys, so a renamed one no longer matches data saved before.
 */
#include "game/core/save/headshot_event_records.h"

namespace SaveData {

void HeadshotEventMemberData::Describe(engine::Fields<HeadshotEventMemberData>& fields) {
    fields.Add("medals", &HeadshotEventMemberData::medals);
    fields.Add("cachedMedals", &HeadshotEventMemberData::cachedMedals);
    fields.Add("lastClaimedLevelReward", &HeadshotEventMemberData::lastClaimedLevelReward);
    fields.Add("lastClaimedLevelRewardBucks", &HeadshotEventMemberData::lastClaimedLevelRewardBucks);
    fields.Add("curLevelMedals", &HeadshotEventMemberData::curLevelMedals);
}

void HeadshotEventBotData::Describe(engine::Fields<HeadshotEventBotData>& fields) {
    // Brings in the medal fields shared with the player; without it a bot would be stored without
    // its medals.
    fields.Extends<HeadshotEventMemberData>();
    fields.Add("id", &HeadshotEventBotData::id);
    fields.Add("portraitIndex", &HeadshotEventBotData::portraitIndex);
    fields.Add("speed", &HeadshotEventBotData::speed);
    fields.Add("recalculateTime", &HeadshotEventBotData::recalculateTime);
}

void HeadshotEventSaveData::Describe(engine::Fields<HeadshotEventSaveData>& fields) {
    using S = HeadshotEventSaveData;
    fields.Add("isPlayedAtLeastOnce", &S::isPlayedAtLeastOnce);
    fields.Add("eventActive", &S::eventActive);
    fields.Add("eventStartTime", &S::eventStartTime);
    fields.Add("eventEndTime", &S::eventEndTime);
    fields.Add("raceStartTime", &S::raceStartTime);
    fields.Add("raceActive", &S::raceActive);
    fields.Add("tutorialShown", &S::tutorialShown);
    fields.Add("isPlayed", &S::isPlayed);
    fields.Add("isClaimed", &S::isClaimed);
    fields.Add("prizePool", &S::prizePool);
    // Bots and player are nested records, laid out by their own Describe above.
    fields.Add("bots", &S::bots);
    fields.Add("player", &S::player);
}

void HeadshotEventHistoryData::Describe(engine::Fields<HeadshotEventHistoryData>& fields) {
    // The end time also identifies the record: cSaveData refuses a second one with the same value.
    fields.Add("endTime", &HeadshotEventHistoryData::endTime);
    fields.Add("medals", &HeadshotEventHistoryData::medals);
    fields.Add("place", &HeadshotEventHistoryData::place);
}

}  // namespace SaveData
