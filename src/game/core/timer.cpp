/*
 * ActivateTimer joins the hub, ProcessUpdate counts down on its steps, and reaching zero goes
 * through Finish, which calls back and leaves the hub.
 */
#include "game/core/timer.h"

#include "game/core/core.h"
#include "game/core/time_manager.h"

cTimer::~cTimer() {
    // The hub holds a plain pointer to a timer that is not a component.
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->ForgetUpdate(this);
}

void cTimer::SetTimeRemaining(float timeRemaining) {
    m_Time = timeRemaining;
    m_MaxTime = timeRemaining;
}

void cTimer::ActivateTimer(TimerCallback onTimerFinished) {
    TimerFinished = std::move(onTimerFinished);
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForUpdate(this);
}

void cTimer::ProcessUpdate(float timePassed) {
    // A timer that has run out or was not set ignores further steps.
    if (m_Time <= 0) return;
    m_Time -= timePassed;
    if (m_Time <= 0) Finish();
}

void cTimer::Finish() {
    m_Time = 0;
    if (TimerFinished) TimerFinished();
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
}

// With 3 of 10 seconds left this gives 0.7.
float cTimer::GetPorgress() const { return m_MaxTime <= 0 ? 0 : 1 - m_Time / m_MaxTime; }
