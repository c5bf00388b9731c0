/*
 * Drives registered receivers from one place each frame and works out what the time away from the
 * game is worth. OnFrame applies pending removals, runs the update receivers, steps the interval
 * receivers and finally delivers queued events, in that order. Removals and events are queued so
 * that callbacks can ask for them while the lists are being walked. The component stays disabled
 * until StartGame goes through ResumeGame, which also runs on each later return to the foreground.
 * There the saved time stamp is compared with the current time, resume receivers are told the
 * elapsed seconds, and offline earnings are granted.
 */
#include "game/core/time_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/platform/lifecycle.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/ui/offline/offline_earnings_screen.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cTimeManager)

void cTimeManager::Describe(engine::Fields<cTimeManager>& fields) {
    fields.Add("m_TimeMultiplier", &cTimeManager::m_TimeMultiplier);
}

template <typename T>
cTimeManager::Entry<T> cTimeManager::MakeEntry(T* receiver) {
    Entry<T> entry;
    entry.receiver = receiver;
    // A cross-cast from the interface to the component side; it gives null for a receiver that is
    // a plain object, whose entry then stays marked as no component.
    if (auto* component = dynamic_cast<engine::Component*>(receiver)) {
        entry.component = component;
        entry.isComponent = true;
    }
    return entry;
}

void cTimeManager::OnCreate() {
    Core::TimeManager = this;
    // Starting capacity, not a limit; the lists grow beyond 64 when needed.
    m_GlobalEvents.reserve(64);
    m_GlobalEventsType.reserve(64);
    m_MarkedForTrigger.reserve(64);
    m_TriggerType.reserve(64);
    SetEnabled(false);  // idle until START_GAME
    // The callback captures this, so OnDestroy has to remove it. The m_Running test keeps a return
    // to the foreground from starting the game ahead of StartGame.
    m_LifecycleListener = engine::lifecycle::AddListener([this](bool background) {
        if (!background && m_Running) ResumeGame(false);
    });
}

void cTimeManager::OnDestroy() {
    if (m_LifecycleListener) engine::lifecycle::RemoveListener(m_LifecycleListener);
}

void cTimeManager::RegisterForUpdate(IUpdateTime* receiver) {
    if (!receiver) return;
    // The set filters out duplicates. Registering again while a removal is pending cancels that
    // removal, and the receiver keeps its old place in the list.
    if (m_ReceiversRegistered.insert(receiver).second)
        m_UpdateReceivers.push_back(MakeEntry(receiver));
    else
        m_UpdateForRemoval.erase(receiver);
}

// Only marks the receiver. The entry goes at the start of the next OnFrame, so a receiver removed
// during the walk may still get its update this frame.
void cTimeManager::RemoveFromUpdate(IUpdateTime* receiver) { m_UpdateForRemoval.insert(receiver); }

// Takes effect at once, unlike RemoveFromUpdate. The entry is flagged rather than erased because
// erasing inside the walk in OnFrame would shift the indices and skip a receiver.
void cTimeManager::ForgetUpdate(IUpdateTime* receiver) {
    m_UpdateForRemoval.erase(receiver);
    if (!m_ReceiversRegistered.erase(receiver)) return;
    for (auto& entry : m_UpdateReceivers)
        if (entry.receiver == receiver) entry.forgotten = true;
}

void cTimeManager::RegisterForIntervals(IUpdateIntervals* receiver) {
    if (!receiver) return;
    auto same = [receiver](const Entry<IUpdateIntervals>& entry) { return entry.receiver == receiver; };
    if (std::any_of(m_IntervalReceivers.begin(), m_IntervalReceivers.end(), same)) return;
    m_IntervalReceivers.push_back(MakeEntry(receiver));
    // Timers and receivers share their index, so an insertion or erasure must be made in both
    // lists.
    m_IntervalTimers.push_back(0);
}

void cTimeManager::RemoveFromIntervals(IUpdateIntervals* receiver) { m_IntervalForRemoval.insert(receiver); }

void cTimeManager::RegisterForResume(IResumeTime* receiver) {
    if (!receiver) return;
    for (const auto& entry : m_ResumeReceivers)
        if (entry.receiver == receiver) return;
    m_ResumeReceivers.push_back(MakeEntry(receiver));
}

void cTimeManager::RemoveFromResume(IResumeTime* receiver) {
    // Registration refuses duplicates, so the first match is the sole one and the search can stop
    // there.
    for (size_t i = m_ResumeReceivers.size(); i-- > 0;) {
        if (m_ResumeReceivers[i].receiver != receiver) continue;
        m_ResumeReceivers.erase(m_ResumeReceivers.begin() + ptrdiff_t(i));
        return;
    }
}

// One target may listen to several types. Registering the same pair twice yields two deliveries,
// and a single RemoveEvent takes both away.
void cTimeManager::RegisterEvent(IGlobalEvent* target, Enums::eGlobalEvents type) {
    if (!target) return;
    m_RegisteredEvents.insert(target);
    m_GlobalEvents.push_back(MakeEntry(target));
    m_GlobalEventsType.push_back(type);
}

void cTimeManager::RemoveEvent(IGlobalEvent* target, Enums::eGlobalEvents type) {
    if (!m_RegisteredEvents.count(target)) return;
    bool others = false;
    // Walking backwards keeps the remaining indices valid after an erase. The target leaves
    // m_RegisteredEvents only when no other type of it is left.
    for (size_t i = m_GlobalEvents.size(); i-- > 0;) {
        if (m_GlobalEvents[i].receiver != target) continue;
        if (m_GlobalEventsType[i] != type) {
            others = true;
            continue;
        }
        m_GlobalEvents.erase(m_GlobalEvents.begin() + ptrdiff_t(i));
        m_GlobalEventsType.erase(m_GlobalEventsType.begin() + ptrdiff_t(i));
    }
    if (!others) m_RegisteredEvents.erase(target);
}

void cTimeManager::TriggerEvent(Enums::eGlobalEvents type) {
    for (size_t i = 0; i < m_GlobalEvents.size(); ++i) {
        if (m_GlobalEventsType[i] != type) continue;
        // The entry is copied into the queue, so a RemoveEvent made before delivery does not call
        // this event back.
        m_MarkedForTrigger.push_back(m_GlobalEvents[i]);
        m_TriggerType.push_back(type);
    }
}

void cTimeManager::OnFrame() {
    float step = engine::Time::Delta() * m_TimeMultiplier;
    ApplyRemovals();
    // The length is read anew: a receiver added during the walk runs this frame.
    for (size_t i = 0; i < m_UpdateReceivers.size(); ++i) {
        // A copy, because ProcessUpdate may register a receiver and make the vector reallocate,
        // which would leave a reference dangling.
        Entry<IUpdateTime> entry = m_UpdateReceivers[i];
        if (entry.Alive()) entry.receiver->ProcessUpdate(step);
    }
    StepIntervals(step);
    DeliverEvents();
}

void cTimeManager::ApplyRemovals() {
    // A destroyed component receiver is dropped unasked, marked or not.
    for (size_t i = m_UpdateReceivers.size(); i-- > 0;) {
        const auto& entry = m_UpdateReceivers[i];
        if (entry.Alive() && !m_UpdateForRemoval.count(entry.receiver)) continue;
        // A forgotten entry has already left the set. Erasing its address again could strike out a
        // newer receiver registered at the same address. This has to precede the erase below,
        // since entry refers into the vector.
        if (!entry.forgotten) m_ReceiversRegistered.erase(entry.receiver);
        m_UpdateReceivers.erase(m_UpdateReceivers.begin() + ptrdiff_t(i));
    }
    m_UpdateForRemoval.clear();
    for (size_t i = m_IntervalReceivers.size(); i-- > 0;) {
        Entry<IUpdateIntervals> entry = m_IntervalReceivers[i];
        bool alive = entry.Alive();
        if (alive && !m_IntervalForRemoval.count(entry.receiver)) continue;
        m_IntervalReceivers.erase(m_IntervalReceivers.begin() + ptrdiff_t(i));
        m_IntervalTimers.erase(m_IntervalTimers.begin() + ptrdiff_t(i));
        // Called once the entry is gone, so a receiver may register again from inside the
        // callback: it is appended behind the backward walk and stays.
        if (alive) entry.receiver->RemovedFromIntervals();
    }
    m_IntervalForRemoval.clear();
}

void cTimeManager::StepIntervals(float step) {
    for (size_t i = 0; i < m_IntervalReceivers.size(); ++i) {
        Entry<IUpdateIntervals> entry = m_IntervalReceivers[i];
        if (!entry.Alive()) continue;
        m_IntervalTimers[i] += step;
        float interval = entry.receiver->GetInterval();
        // The timer must exceed the interval, and at most one interval is handled per frame. With
        // an interval of 1, a timer at 1.2 fires and keeps 0.2; at 2.5 it fires, keeps 1.5 and
        // fires again next frame.
        if (m_IntervalTimers[i] <= interval) continue;
        m_IntervalTimers[i] -= interval;
        entry.receiver->ProcessInterval();
    }
}

// The length is read on each pass, so an event triggered by a receiver during delivery is appended
// and still goes out before the queues are cleared.
void cTimeManager::DeliverEvents() {
    for (size_t i = 0; i < m_MarkedForTrigger.size(); ++i) {
        Entry<IGlobalEvent> entry = m_MarkedForTrigger[i];
        if (entry.Alive()) entry.receiver->EventTriggered(m_TriggerType[i]);
    }
    m_MarkedForTrigger.clear();
    m_TriggerType.clear();
}

void cTimeManager::StartGame() { ResumeGame(false); }

void cTimeManager::ResumeGame(bool) {
    SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    if (saves) {
        engine::log::Info("Resume game: {}", saves->GetTimeStamp());
        if (saves->GetTimeStamp().empty()) {
            saves->CreateTimeStamp();
            engine::log::Error("[harmless] Resume game, timestamp null or empty: {}", saves->GetTimeStamp());
            saves->TriggerDelayedAutoSave();
        }
        engine::DateTime now = Core::GetTimeNow();
        engine::DateTime stamp = now;
        if (!engine::DateTime::Parse(saves->GetTimeStamp(), &stamp)) {
            // A stamp that cannot be parsed counts as now, giving an elapsed time of 0: receivers
            // are still called, but no earnings follow.
            stamp = now;
            engine::log::Error("Resume game: parsing timestamp failed!");
        }
        double elapsed = engine::SecondsBetween(now, stamp);
        // On a first run neither the resume receivers nor the earnings are touched.
        if (!saves->IsFirstRun()) {
            for (size_t i = 0; i < m_ResumeReceivers.size(); ++i)
                if (m_ResumeReceivers[i].Alive()) m_ResumeReceivers[i].receiver->ResumeGame(elapsed);
            cSettings* settings = Core::Settings.Get();
            // A clock set back pays nothing and leaves the unclaimed hours alone.
            if (settings && settings->m_OfflineEarningsEnabled && saves->GetMissionIndex() >= 1 && elapsed > 0)
                GenerateOfflineEarnings(elapsed / 3600.0);
        }
    }
    // Reached without a save manager too, so the frame loop starts even when nothing can be
    // resumed.
    m_Running = true;
    SetEnabled(true);
}

int cTimeManager::OfflinePerHour() const {
    const cSettings* settings = Core::Settings.Get();
    const SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    if (!settings || !saves) return 0;
    // Summed in 64 bits so that a high upgrade level cannot overflow the product; the result is
    // then clamped to the int range.
    int64_t perHour =
        int64_t(settings->m_OfflineEarningsBaseCoins) +
        int64_t(saves->SaveData().m_IncrementalOfflineEarnings_Level) * settings->m_OfflineEarningsIncreaseCoins;
    return int(std::clamp<int64_t>(perHour, INT32_MIN, INT32_MAX));
}

void cTimeManager::GenerateOfflineEarnings(double totalHours) {
    SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    cSettings* settings = Core::Settings.Get();
    if (!saves || !settings) return;
    // Includes the hours still unclaimed from earlier absences. The sum replaces the stored figure
    // further down, so adding it there would count the old hours twice.
    double hours = saves->SaveData().GetOfflineEarningsHours() + totalHours;
    // The same capped amount that the offline-earnings page pays.
    int amount = cOfflineEarningsScreen::Earnings(hours, OfflinePerHour(), settings->m_OfflineEarningsMaxHours);
    engine::log::Warning("OFFLINE EARNINGS (hours: {}): {}", hours, amount);
    if (amount >= settings->m_OfflineEarningsPoupupTrigger) {
        // The offline-earnings page pays these hours when it is claimed.
        saves->SaveData().SetOfflineEarningsHours(hours);
        // Saved before the page is requested, so the hours are kept even if no page can be shown.
        saves->SaveGame();
        // During start-up the pages may not exist yet; the next return asks again.
        if (cUIManager* pages = Core::UIManager.Get()) pages->ShowPage(cPage::ePage::OFFLINE_EARNINGS_SCREEN, true);
    } else if (amount >= 1) {
        saves->AddCurrency(Enums::eCurrency::CASH, amount);
        saves->SaveGame();
    }
}
