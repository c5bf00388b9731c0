// A countdown that runs on the update hub's scaled step: set the time, hand
// it a callback, and it calls back once when the time has run out, then
// leaves the hub.
#pragma once

#include <functional>

#include "game/core/time_receivers.h"

class cTimer : public IUpdateTime {
public:
    using TimerCallback = std::function<void()>;

    cTimer() = default;
    cTimer(const cTimer&) = delete;
    cTimer& operator=(const cTimer&) = delete;
    ~cTimer() override;

    void SetTimeRemaining(float timeRemaining);
    void ActivateTimer(TimerCallback onTimerFinished);
    void ProcessUpdate(float timePassed) override;
    void Finish();
    bool IsActive() const { return m_Time > 0; }
    // 0 at the start, 1 once run out; 0 without a maximum.
    float GetPorgress() const;

    float m_Time = 0;     // seconds left
    float m_MaxTime = 0;  // seconds, the last value set
    TimerCallback TimerFinished;
};
