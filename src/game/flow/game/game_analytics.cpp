// Level and item analytics, sent through the publisher SDK. Until the SDK
// has started, events wait on a stack and then go out newest first.
#include <nlohmann/json.hpp>

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "game/common/crew_members.h"
#include "game/common/object_type.h"
#include "game/common/player_weapon.h"
#include "game/common/secondary_weapon.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/player/player.h"
#include "game/player/weapons/player_weapon_manager.h"
#include "game/ui/bullets/special_bullets_screen.h"
#include "quenlo/quenlo.h"

namespace {
// An enum member's name, or its number when it has none (the analytics
// enums leave the later zones and level types unnamed on purpose).
template <typename E>
std::string MemberName(E value) {
    // For an enum type without NamedEnum the lookup is not even compiled, and the number is used
    // directly.
    if constexpr (engine::NamedEnum<E>) {
        std::string_view name = engine::EnumName(value);
        if (!name.empty()) return std::string(name);
    }
    return std::to_string(int(value));
}

// Differs from MemberName in its fallback, which stays a JSON number instead of becoming a string.
// The field's JSON type therefore depends on whether the value has a name.
template <typename E>
engine::Json EnumValue(E value) {
    if constexpr (engine::NamedEnum<E>) {
        std::string_view name = engine::EnumName(value);
        if (!name.empty()) return std::string(name);
    }
    return int(value);
}

void SendStarted(const cGameManager::sAnalyticsEvent& e) {
    std::string level = std::to_string(e.m_Level);
    // The level goes out in three forms: for level 3 these are the string "3", the number 3 and
    // "level_3".
    engine::Json parameters = {{"level", level},
                               {"ordinal", e.m_Level},
                               {"levelDefinitionID", "level_" + level},
                               {"progression", EnumValue(e.m_ProgressionType)},
                               {"gameMode", EnumValue(e.m_GameModeType)},
                               {"eventProperties",
                                {{"difficulty", e.m_Difficulty},
                                 {"player_weapon", MemberName(e.m_PlayerWeapon)},
                                 {"secondary_weapon", MemberName(e.m_SecondaryWeapon)},
                                 {"crew_member", MemberName(e.m_CrewMember)}}}};
    quenlo::Quenlo::OnGameStarted(parameters);
}

void SendFinished(const cGameManager::sAnalyticsEvent& e) {
    std::string level = std::to_string(e.m_Level);
    // nbInGameBoostersUsed is a flag rather than a tally: 0 when the special bullet type is -1 and
    // 1 for any other type.
    engine::Json parameters = {{"level", level},
                               {"status", e.m_Success},
                               {"levelDefinitionID", "level_" + level},
                               {"egpsRvUsed", e.m_Revives},
                               {"nbInGameBoostersUsed", int(e.m_SpecialBullet) != -1 ? 1 : 0}};
    quenlo::Quenlo::OnGameFinished(parameters);
}

void SendItemTransaction(const cGameManager::sAnalyticsEvent& e) {
    // The item's name is sent as its enum number, while its type, the transaction and the currency
    // go by name where they have one.
    engine::Json parameters = {{"level", std::to_string(e.m_Level)},
                               {"item", {{"name", int(e.m_ItemNameType)}, {"type", EnumValue(e.m_ItemType)}}},
                               {"unitCost", e.m_ItemCost},
                               {"transactionType", EnumValue(e.m_TransactionType)},
                               {"currencyUsed", EnumValue(e.m_ItemCurrencyType)},
                               {"balance", e.m_Balance},
                               {"eventContextProperties", {{"item_id", e.m_ItemTypeId}}}};
    quenlo::Quenlo::OnItemTransaction(parameters);
}
}  // namespace

// Until the SDK has started, an event is kept when canQueue is true and dropped otherwise.
// Afterwards it is sent at once and canQueue has no effect.
void cGameManager::RegisterAnalyticsEvent(const sAnalyticsEvent& newEvent, bool canQueue) {
    if (!m_AnalyticsInitialised) {
        if (canQueue) m_QueuedEvents.push(newEvent);
        return;
    }
    switch (newEvent.m_Type) {
        case eEventType::STARTED:
            SendStarted(newEvent);
            break;
        case eEventType::FINISHED:
            SendFinished(newEvent);
            break;
        case eEventType::ITEM_TRANSACTION:
            SendItemTransaction(newEvent);
            break;
    }
}

void cGameManager::FlushAnalyticsQueue() {
    // Must come before the loop: with the flag still false, RegisterAnalyticsEvent would take its
    // early return and, as canQueue is false below, lose each event just popped.
    m_AnalyticsInitialised = true;
    while (!m_QueuedEvents.empty()) {
        // A copy is needed because top() returns a reference to the very element that pop()
        // destroys.
        sAnalyticsEvent next = m_QueuedEvents.top();
        m_QueuedEvents.pop();
        RegisterAnalyticsEvent(next, false);
    }
}

cGameManager::sAnalyticsEvent cGameManager::MakeLevelStartedEvent() const {
    sAnalyticsEvent e;
    e.m_Type = eEventType::STARTED;
    // The index counts from zero, so the first mission is reported as level 1.
    e.m_Level = SaveData::MissionIndex() + 1;
    if (auto* level = Core::Level.Get()) {
        // The game's zone and level type are carried over by number, so the analytics enums must
        // keep the same numbering. A value they do not name still goes out, as its number.
        e.m_ProgressionType = Enums::ProgressionType(int(level->m_Zone));
        e.m_GameModeType = Enums::GameModeType(int(level->GetLevelType()));
    }
    e.m_Difficulty = 0;
    // Without a weapon manager the three equipment fields keep the defaults of sAnalyticsEvent,
    // and the event is still made.
    if (auto* weapons = Core::PlayerWeaponManager.Get()) {
        e.m_PlayerWeapon = Enums::ePlayerWeapon(weapons->GetEquippedPlayerWeaponType());
        e.m_SecondaryWeapon = Enums::eSecondaryWeapon(weapons->GetEquippedSecondaryWeaponType());
        e.m_CrewMember = Enums::eCrewMembers(weapons->GetEquippedCrewMemberType());
    }
    return e;
}

cGameManager::sAnalyticsEvent cGameManager::MakeLevelFinishedEvent(bool success) const {
    sAnalyticsEvent e;
    e.m_Type = eEventType::FINISHED;
    // Read at the time of the call, so the event has to be made before the mission index moves on,
    // or it would name the following level.
    e.m_Level = SaveData::MissionIndex() + 1;
    e.m_Success = success;
    if (auto* player = Core::Player.Get()) e.m_Revives = player->ReviveCount();
    if (auto* bullets = cSpecialBulletsScreen::Instance.Get())
        e.m_SpecialBullet = Enums::eObjectType(bullets->GetBulletType());
    return e;
}

// Headshot events do not pass through RegisterAnalyticsEvent: they are neither queued nor held
// back by m_AnalyticsInitialised, but handed to the SDK straight away.
void cGameManager::RegisterHSAnalyticsEvent(const std::string& eventName, const engine::Json* properties) {
    // Works on a copy, so the fields added below do not show up in the caller's object.
    engine::Json sent = properties ? *properties : engine::Json::object();
    // Named fields need an object. Anything else, such as an array, is replaced by an empty object
    // and its content is not sent.
    if (!sent.is_object()) sent = engine::Json::object();
    // Both times go out as -1 when there is no save manager to read them from.
    int start = -1, end = -1;
    if (auto* save = Core::SaveDataManager.Get()) {
        start = save->SaveData().headshotEventSaveData.eventStartTime;
        end = save->SaveData().headshotEventSaveData.eventEndTime;
    }
    // Values given by the caller win over the standard ones: properties with "level" set to 7 keep
    // 7, whatever the current mission is.
    if (!sent.contains("level")) sent["level"] = SaveData::MissionIndex() + 1;
    if (!sent.contains("eventStartTime")) sent["eventStartTime"] = start;
    if (!sent.contains("eventEndTime")) sent["eventEndTime"] = end;
    // A standard exception from sending ends as a warning here and does not reach the game code
    // that raised the event. The success line is logged only if the call returned normally.
    try {
        quenlo::Quenlo::TrackCustomEvent(eventName, &sent);
        Core::Log("HS event sent " + eventName);
    } catch (const std::exception& error) {
        engine::log::Warning("Failed to send Headshot event Analytics event named {}\nException: {}", eventName,
                             error.what());
    }
}

// With null properties the event carries just the level and the two event times.
void cGameManager::RegisterHSStarted() { RegisterHSAnalyticsEvent("hs_event_start", nullptr); }

void cGameManager::RegisterHSEnded(int prize) {
    engine::Json properties = {{"prize", prize}};
    // Passing the address of a local is enough, since the callee copies the properties and sends
    // them before it returns.
    RegisterHSAnalyticsEvent("hs_event_end", &properties);
}

void cGameManager::RegisterHSRankUp(int rank) {
    engine::Json properties = {{"rank", rank}};
    RegisterHSAnalyticsEvent("hs_event_rank_up", &properties);
}

void cGameManager::RegisterHSWidgetClick(const std::string& widgetType) {
    engine::Json properties = {{"widgetType", widgetType}};
    RegisterHSAnalyticsEvent("hs_event_widget_click", &properties);
}
