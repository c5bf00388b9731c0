// Drives the weekly headshot event: applies the remote record to the
// settings once, and on each check compares the saved event with this
// week's window, starting, continuing or completing it (settling levels into
// the bank, paying the player's level cash, recording the place). It also
// queues the event pages on the title state and counts the player's medals.
// All event state lives in the save data.
#pragma once

#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/events/headshot/headshot_event_so.h"

class cEventManager : public engine::Component {
    ENGINE_COMPONENT(cEventManager)
public:
    static void Describe(engine::Fields<cEventManager>& fields);

    cHeadshotEventSO* HeadshotEventSo() const { return headshotEventSo.Get(); }

    void InitialiseData();
    void CheckEvents();
    void CheckEventsData();
    void CheckHeadshotEventData();
    void CheckPopups();
    void HeadshotEventIncrementPlayerCounter();
    void SetHeadshotEventPlayed();
    void HeadshotEventTutorialShown();
    void HeadshotEventLevelComplete();

    engine::DataRef<cHeadshotEventSO> headshotEventSo;

private:
    void OnCreate() override;
    void CompleteEvent();
};
