/*
 * Moves the saved event through its life by comparing its start stamp with the window worked out
 * for the current time. The settings must be filled from the remote record before the first check,
 * which is why creation does both in that order. Checks change the save data in place and then
 * write it out, while popups are decided afterwards from the updated state.
 */
#include "game/events/headshot/event_manager.h"

#include <algorithm>
#include "engine/content/templates.h"

#include "engine/base/log.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/ui/pages/ui_manager.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(cEventManager)

void cEventManager::Describe(engine::Fields<cEventManager>& fields) {
    fields.Add("headshotEventSo", &cEventManager::headshotEventSo);
}

void cEventManager::OnCreate() {
    Core::EventManager = this;
    InitialiseData();
    CheckHeadshotEventData();
}

namespace {

bool EventTestOn() {
    cABManager* ab = Core::ABManager.Get();
    return ab && ab->IsABActive(cABManager::eABs::HEADSHOT_EVENT);
}

// Null when there is no save manager; callers test it before touching event data.
SaveData::HeadshotEventSaveData* EventSave() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? &saves->SaveData().headshotEventSaveData : nullptr;
}

void SaveGame() {
    if (auto* saves = Core::SaveDataManager.Get()) saves->SaveGame();
}

}  // namespace

void cEventManager::InitialiseData() {
    const auto config = quenlo::Quenlo::GetItemOrDefault<RemoteData::HeadshotEventConfig>();
    engine::log::Info("[Headshot] Setup headshotSO");
    if (cHeadshotEventSO* settings = HeadshotEventSo())
        settings->Setup(config);
    else
        engine::log::Error("cEventManager has no headshotEventSo");
}

void cEventManager::CheckEvents() {
    CheckHeadshotEventData();
    CheckPopups();
}

void cEventManager::CheckEventsData() { CheckHeadshotEventData(); }

// Safe to repeat: within one week the start stamp stays the same, so a later check continues the
// event instead of starting it over.
void cEventManager::CheckHeadshotEventData() {
    if (!EventTestOn()) return;
    cHeadshotEventSO* so = HeadshotEventSo();
    SaveData::HeadshotEventSaveData* save = EventSave();
    if (!so || !save) return;
    const engine::DateTime now = engine::clock::UtcNow();
    auto& settings = so->RuntimeEventData();
    const int portraits = static_cast<int>(so->botSprites.size());

    // Switching the event off remotely resets the saved event at once, without settling levels or
    // recording a place.
    if (!settings.eventActive) {
        engine::log::Info("[Headshot] event NOT active in config");
        save->ResetEvent();
        SaveGame();
        return;
    }
    engine::log::Info("[Headshot] event Active in config");
    int start = 0, end = 0, raceStart = 0;
    bool raceActive = false;
    const bool open = so->EventActiveForDate(now, start, end, raceStart, raceActive);
    // The start stamp identifies the week. Equal stamps mean the save already belongs to this
    // window.
    if (open && save->eventStartTime == start) {
        if (!save->eventActive)
            save->StartNewEvent(save->eventStartTime, raceStart, end, settings.botCount, settings.botSpeed,
                                settings.startPrize, raceActive, portraits);
        save->isClaimed = false;
        save->raceActive = raceActive;
        if (raceActive) {
            engine::log::Info("[Headshot] Event continued");
            const int stamp = static_cast<int>(now.UnixSeconds());
            // Bots have no live play; their state is brought up to the current second on each
            // check.
            for (auto& bot : save->bots) bot.Recalculate(stamp);
        } else {
            engine::log::Info("[Headshot] Event prestarting");
        }
    } else if (open) {
        // The window is open but the save carries another start, so a fresh event replaces it.
        save->StartNewEvent(start, raceStart, end, settings.botCount, settings.botSpeed, settings.startPrize,
                            raceActive, portraits);
        engine::log::Info("[Headshot] Event started");
    } else if (save->eventActive) {
        // Reached once the window is closed and the save is still marked active.
        CompleteEvent();
    } else {
        engine::log::Info("[Headshot] Event not active");
    }
    SaveGame();
}

// Closes the event, pays what was earned but not yet claimed, and records the player's place if
// they took part.
void cEventManager::CompleteEvent() {
    cHeadshotEventSO* so = HeadshotEventSo();
    auto* saves = Core::SaveDataManager.Get();
    if (!so || !saves) return;
    SaveData::HeadshotEventSaveData& save = saves->SaveData().headshotEventSaveData;
    engine::log::Info("[Headshot] Event completed");
    // Cleared so that the next check outside the window does not settle the same event again.
    save.eventActive = false;
    save.isClaimed = false;

    // Every member's levels are settled into the bank, bots first in their
    // saved order, then the player, who also gets the level cash.
    auto settle = [&](SaveData::HeadshotEventMemberData& member, bool isPlayer) {
        // Pending medals have to be merged first, because the level is computed from the merged
        // total.
        member.ApplyCachedMedals();
        int cur = 0, target = 0;
        int level = so->GetLevelForMedals(member.medals, cur, target);
        // The pair 1 of 1 marks a finished ladder. Rewards are summed up to but not including
        // `level`, so with 40 levels the value becomes 41 and level 40 is paid too.
        if (cur == 1 && target == 1) ++level;
        save.prizePool += so->GetAddingPrize(member, member.lastClaimedLevelReward, level, true);
        if (isPlayer)
            saves->AddCurrency(Enums::eCurrency::CASH,
                               so->GetAddingBucks(member, member.lastClaimedLevelRewardBucks, level, true));
    };
    for (auto& bot : save.bots) {
        // Uses the event's end and not the present time, so a check made days later gives bots no
        // extra medals.
        bot.Recalculate(save.eventEndTime);
        settle(bot, false);
    }
    settle(save.player, true);

    // Levels are settled for everyone above, but a player who never joined gets no result entry.
    if (!save.isPlayed) return;
    // More medals first; the player before bots with as many; between bots
    // the higher id first. The place is 1 + the number ranked above.
    const int medals = save.player.medals;
    // With 100 medals against bots on 120, 100 and 90, only the first is ahead and the place is 2.
    int place = 1;
    for (const auto& bot : save.bots)
        if (bot.medals > medals) ++place;
    saves->SaveData().AddHeadshotEventCompleteData(save.eventEndTime, medals, place);
}

void cEventManager::CheckPopups() {
    if (!EventTestOn()) return;
    cHeadshotEventSO* so = HeadshotEventSo();
    SaveData::HeadshotEventSaveData* save = EventSave();
    cUIManager* ui = Core::UIManager.Get();
    if (!so || !save || !ui) return;
    if (save->eventActive) {
        // Offered only while the race runs and until the player joins; the tutorial is queued
        // first so the ladder follows it.
        if (so->RuntimeEventData().forceTutorialOpen && save->raceActive && !save->isPlayed) {
            ui->QueuePage(cPage::ePage::HEADSHOT_EVENT_TUTORIAL, false);
            ui->QueuePage(cPage::ePage::HEADSHOT_EVENT_SCREEN, false);
        }
    } else if (save->isPlayed && !save->isClaimed) {
        // Queued on every check until the reward is claimed.
        ui->QueuePage(cPage::ePage::HEADSHOT_EVENT_REWARD_SCREEN, false);
    }
}

// Counts in memory only, without writing the save for every headshot; HeadshotEventLevelComplete
// writes the counters out.
void cEventManager::HeadshotEventIncrementPlayerCounter() {
    if (SaveData::HeadshotEventSaveData* save = EventSave()) {
        ++save->player.cachedMedals;
        ++save->player.curLevelMedals;
    }
}

void cEventManager::SetHeadshotEventPlayed() {
    if (SaveData::HeadshotEventSaveData* save = EventSave()) {
        save->isPlayed = true;
        save->isPlayedAtLeastOnce = true;
        SaveGame();
    }
}

void cEventManager::HeadshotEventTutorialShown() {
    if (SaveData::HeadshotEventSaveData* save = EventSave()) {
        save->tutorialShown = true;
        SaveGame();
    }
}

void cEventManager::HeadshotEventLevelComplete() { SaveGame(); }
