// The operations that rebuild the running weekly event and count the bots'
// medals.
#include "game/core/save/headshot_event_records.h"

namespace SaveData {

void HeadshotEventMemberData::Reset() {
    // SKELETON
}

void HeadshotEventMemberData::ApplyCachedMedals() {
    // SKELETON
}

void HeadshotEventBotData::Reset() {
    // SKELETON
}

void HeadshotEventBotData::Recalculate(int) {
    // SKELETON
}

void HeadshotEventSaveData::ResetEvent() {
    // SKELETON
}

void HeadshotEventSaveData::StartNewEvent(int, int, int, int, engine::Vec2, int, bool, int) {
    // SKELETON
}

}  // namespace SaveData
