#include "game/events/headshot/event_manager.h"

#include "engine/content/templates.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cEventManager)

void cEventManager::Describe(engine::Fields<cEventManager>& fields) {
    fields.Add("headshotEventSo", &cEventManager::headshotEventSo);
}

void cEventManager::OnCreate() {
    Core::EventManager = this;
    InitialiseData();
    CheckHeadshotEventData();
}

void cEventManager::InitialiseData() {
    // SKELETON
}

void cEventManager::CheckEvents() {
    CheckHeadshotEventData();
    CheckPopups();
}

void cEventManager::CheckEventsData() { CheckHeadshotEventData(); }

void cEventManager::CheckHeadshotEventData() {
    // SKELETON
}

void cEventManager::CompleteEvent() {
    // SKELETON
}

void cEventManager::CheckPopups() {
    // SKELETON
}

void cEventManager::HeadshotEventIncrementPlayerCounter() {
    // SKELETON
}

void cEventManager::SetHeadshotEventPlayed() {
    // SKELETON
}

void cEventManager::HeadshotEventTutorialShown() {
    // SKELETON
}

void cEventManager::HeadshotEventLevelComplete() {
    // SKELETON
}
