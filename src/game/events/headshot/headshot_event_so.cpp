#include "game/events/headshot/headshot_event_so.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_DATA_ASSET(cHeadshotEventSO)

void cHeadshotEventLevelData::Describe(engine::Fields<cHeadshotEventLevelData>& fields) {
    fields.Add("medals", &cHeadshotEventLevelData::medals);
    fields.Add("cashReward", &cHeadshotEventLevelData::cashReward);
    fields.Add("prizeReward", &cHeadshotEventLevelData::prizeReward);
}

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

cHeadshotEventSO::HeadshotEventData& cHeadshotEventSO::RuntimeEventData() {
    if (!_runtimeEventData) _runtimeEventData = std::make_unique<HeadshotEventData>(headshotEventData);
    return *_runtimeEventData;
}

void cHeadshotEventSO::HeadshotEventData::Setup(const RemoteData::HeadshotEventConfig&) {
    // SKELETON
}

void cHeadshotEventSO::Setup(const RemoteData::HeadshotEventConfig& config) { RuntimeEventData().Setup(config); }

std::string cHeadshotEventSO::GetBotPortraitSpriteWithIndex(int) const {
    return {};  // SKELETON
}

int cHeadshotEventSO::GetPrizeRewardForLevel(int) {
    return 0;  // SKELETON
}

int cHeadshotEventSO::GetBucksRewardForLevel(int) {
    return 0;  // SKELETON
}

float cHeadshotEventSO::GetPrizePercentForLevel(int) {
    return 0;  // SKELETON
}

int cHeadshotEventSO::GetTargetMedalsForLevel(int) {
    return 0;  // SKELETON
}

int cHeadshotEventSO::GetLevelForMedals(int, int& curLevelMedals, int& curLevelTargetMedals) {
    curLevelMedals = curLevelTargetMedals = 1;  // SKELETON
    return 0;
}

int cHeadshotEventSO::GetAddingPrize(SaveData::HeadshotEventMemberData&, int, int, bool) {
    return 0;  // SKELETON
}

int cHeadshotEventSO::GetAddingBucks(SaveData::HeadshotEventMemberData&, int, int, bool) {
    return 0;  // SKELETON
}

bool cHeadshotEventSO::EventActiveForDate(const engine::DateTime&, int& startTimestamp, int& endTimestamp,
                                          int& raceStartTimestamp, bool& raceActive) {
    startTimestamp = endTimestamp = raceStartTimestamp = 0;  // SKELETON
    raceActive = false;
    return false;
}

double cHeadshotEventSO::TimeBeforeNextEvent() {
    return 0;  // SKELETON
}

double cHeadshotEventSO::GetEventDuration() {
    return 0;  // SKELETON
}

engine::DateTime cHeadshotEventSO::DateTimeGetLastDay(const engine::DateTime& date, int, int) {
    return date;  // SKELETON
}

engine::DateTime cHeadshotEventSO::DateTimeGetNextDay(const engine::DateTime& date, int, int) {
    return date;  // SKELETON
}

bool cHeadshotEventSO::DateBetweenTwoDates(const engine::DateTime&, const engine::DateTime&, const engine::DateTime&) {
    return false;  // SKELETON
}

engine::DateTime cHeadshotEventSO::SetDateParams(const engine::DateTime& date, int, int, int) {
    return date;  // SKELETON
}

engine::DateTime cHeadshotEventSO::SetDateParams(const engine::DateTime& date, const sEventTime& time) {
    return SetDateParams(date, time.x, time.y, time.z);
}
