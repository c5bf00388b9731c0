// Which variants run for this player. The set is built once per start from
// the remote records: each flag that is on switches on one test, and saves
// made fresh by this version add a few of their own unless a control cohort
// is on. It then answers IsABActive wherever the game chooses a variant.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/ab/remote_records.h"

class cABManager : public engine::Component {
    ENGINE_COMPONENT(cABManager)
public:
    ENGINE_NESTED_ENUM(eABs, HARDER_DIFFICULTY = 0, STAGE_VARIETY = 2, RELOAD = 3, BOSS_LEVELS = 4, AMMO_LIMIT = 6,
                       SLOWMO_AND_DESTRUCTION = 7, META_ARMORY_AND_SHOP = 8, EXPENSIVE_META = 9,
                       EQUIP_UNLOCK_FREQUENCY = 10, PERFORMANCE_BASED_CRATES = 11, BOSS_LEVELS_REVIVE = 12,
                       TAP_TIMING_RV = 13, XP_PROMOTION_SYSTEM = 14, SPLIT_PATHS = 15, GRINDY_META = 16,
                       FS_AFTER_RESUTS = 17, LATE_GAME_DIFFICULTY = 18, LEAGUE_SYSTEM = 19, LIGHT_NARRATIVE = 20,
                       COUNTER_CONTROL_1_5 = 21, ALTERNATIVE_PROGRESSION = 22, ANDROID_SPECIAL_BULLETS = 23,
                       COUNTER_CONTROL_1_6 = 24, HEADSHOT_EVENT = 25, DRONE = 26, COUNTER_CONTROL_1_7 = 27,
                       DIORAMA_STANDARD = 28, DIORAMA_LONG = 29, DIORAMA_FAST = 30)

    static constexpr int kOrder = -900;  // before the scene objects that read it

    // Builds the set; once per start, when the publisher SDK is ready.
    // headshotEventEnabled is the weekly event's remote switch.
    void InitialiseData(bool headshotEventEnabled = false);
    bool IsABActive(eABs ab) const { return m_ActiveAbsRef.count(ab) != 0; }
    bool IsDioramaPresent() const;
    const RemoteData::AdsConfig& GetAdsConfig() const { return m_AdsConfig; }
    std::string GetActiveABsNumeric() const;
    std::string GetActiveABsText() const;

    RemoteData::AdsConfig m_AdsConfig;

private:
    void OnCreate() override;
    void Add(eABs ab);

    std::vector<eABs> m_PyletABs;  // in the order they were switched on
    std::set<eABs> m_ActiveAbsRef;
};

// Whether the variant runs for this player, asked of the game's manager;
// none runs where there is no manager (tools, tests that make none).
bool ABActive(cABManager::eABs ab);

// Sets its object active exactly when (test AB is on) equals Enable.
class cABEnableDisable : public engine::Component {
    ENGINE_COMPONENT(cABEnableDisable)
public:
    static void Describe(engine::Fields<cABEnableDisable>& fields);
    cABManager::eABs AB = cABManager::eABs::HARDER_DIFFICULTY;
    bool Enable = false;

private:
    void OnCreate() override;
};

// Hides its object when (test ab is on) equals exists; else leaves it alone.
class cABTurnOff : public engine::Component {
    ENGINE_COMPONENT(cABTurnOff)
public:
    static void Describe(engine::Fields<cABTurnOff>& fields);
    cABManager::eABs ab = cABManager::eABs::HARDER_DIFFICULTY;
    bool exists = false;

private:
    void OnCreate() override;
};
