// What the update hub calls. A component that implements one of these is
// tracked by reference: once it is destroyed the hub drops it unasked.
#pragma once

#include "game/common/global_events.h"

class IUpdateTime {
public:
    virtual ~IUpdateTime() = default;
    virtual void ProcessUpdate(float timePassed) = 0;  // seconds of scaled time
};

class IUpdateIntervals {
public:
    virtual ~IUpdateIntervals() = default;
    virtual void ProcessInterval() = 0;
    virtual float GetInterval() = 0;  // seconds, asked every frame
    virtual void RemovedFromIntervals() = 0;
};

class IResumeTime {
public:
    virtual ~IResumeTime() = default;
    virtual void ResumeGame(double secondsPassed) = 0;  // negative when the clock was set back
};

class IGlobalEvent {
public:
    virtual ~IGlobalEvent() = default;
    virtual void EventTriggered(Enums::eGlobalEvents type) = 0;
};
