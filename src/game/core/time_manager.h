// The update hub and the game clock. Objects that want no frame call of
// their own register here for a scaled per-frame step, a call at an interval
// of their choosing, or global events delivered at the end of the frame.
// On START_GAME and on every return from the background the hub measures
// the time since the last save and pays offline earnings for it.
#pragma once

#include <set>
#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/time_receivers.h"

class cTimeManager : public engine::Component {
    ENGINE_COMPONENT(cTimeManager)
public:
    static void Describe(engine::Fields<cTimeManager>& fields);

    void RegisterForUpdate(IUpdateTime* receiver);
    void RemoveFromUpdate(IUpdateTime* receiver);
    // For a receiver that is not a component and goes away: it gets no more
    // steps from now on, and its address may register again at once.
    void ForgetUpdate(IUpdateTime* receiver);
    void RegisterForIntervals(IUpdateIntervals* receiver);
    void RemoveFromIntervals(IUpdateIntervals* receiver);
    void RegisterForResume(IResumeTime* receiver);
    void RemoveFromResume(IResumeTime* receiver);
    void RegisterEvent(IGlobalEvent* target, Enums::eGlobalEvents type);
    void RemoveEvent(IGlobalEvent* target, Enums::eGlobalEvents type);
    void TriggerEvent(Enums::eGlobalEvents type);

    // The game state machine calls this once, on START_GAME.
    void StartGame();
    void ResumeGame(bool newSession);
    void GenerateOfflineEarnings(double totalHours);

    bool IsRunning() const { return m_Running; }

    float m_TimeMultiplier = 1;

private:
    // A receiver, with a weak reference to it when it is a component.
    template <typename T>
    struct Entry {
        T* receiver = nullptr;
        engine::Ref<engine::Component> component;
        bool isComponent = false;
        bool forgotten = false;
        bool Alive() const { return !forgotten && (!isComponent || component.Get() != nullptr); }
    };
    template <typename T>
    static Entry<T> MakeEntry(T* receiver);

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void ApplyRemovals();
    void StepIntervals(float step);
    void DeliverEvents();
    int OfflinePerHour() const;

    std::vector<Entry<IUpdateTime>> m_UpdateReceivers;
    std::vector<Entry<IResumeTime>> m_ResumeReceivers;
    std::vector<Entry<IUpdateIntervals>> m_IntervalReceivers;
    std::vector<float> m_IntervalTimers;
    std::set<IUpdateTime*> m_UpdateForRemoval;
    std::set<IUpdateIntervals*> m_IntervalForRemoval;
    std::set<IUpdateTime*> m_ReceiversRegistered;
    std::set<IGlobalEvent*> m_RegisteredEvents;
    std::vector<Entry<IGlobalEvent>> m_GlobalEvents;
    std::vector<Enums::eGlobalEvents> m_GlobalEventsType;
    std::vector<Entry<IGlobalEvent>> m_MarkedForTrigger;
    std::vector<Enums::eGlobalEvents> m_TriggerType;
    bool m_Running = false;
    int m_LifecycleListener = 0;
};
