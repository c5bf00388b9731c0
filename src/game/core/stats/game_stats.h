// The counters of the current play: shots per level and over the run, and
// the kills, hits and headshots that charge the secondary weapon. They live
// in memory only and start at zero on every start of the app.
#pragma once

#include <array>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

class cPlayerSecondaryWeapon;

class cGameStats : public engine::Component {
    ENGINE_COMPONENT(cGameStats)
public:
    ENGINE_NESTED_ENUM(eStat, AMMO_USED_CURRENT_LEVEL = 0, AMMO_USED_LAST_LEVEL = 1, AMMO_USED_TOTAL = 2,
                       AMMO_USAGE_LOWEST_LEVEL = 3, AMMO_USAGE_LOWEST_AMOUNT = 4, AMMO_USAGE_HIGHEST_LEVEL = 5,
                       AMMO_USAGE_HIGHEST_AMOUNT = 6, LEVELS_COMPLETE = 7, SECONDARY_ATTACK_KILLS = 8,
                       SECONDARY_ATTACK_HITS = 9, SECONDARY_ATTACK_HEADSHOTS = 10, COUNT = 11)

    static void Describe(engine::Fields<cGameStats>&) {}

    void IncreaseStat(eStat stat, int amount);
    int GetStat(eStat stat) const;
    void ResetStat(eStat stat);
    void ResetStats();

    void LevelStart();
    void LevelComplete();
    // Counts toward the secondary weapon's charge, shows it, and activates
    // the weapon once it is full; an amount of 0 only refreshes the display.
    void IncreaseSecondaryAttackStat(eStat stat, int amount);
    // Not capped at 1.
    float GetSecondaryAttackProgress() const;

private:
    void OnCreate() override;
    static bool Valid(eStat stat) { return int(stat) >= 0 && stat < eStat::COUNT; }
    void ShowProgress(float progress) const;
    // The rules under which kills and hits do not count toward the charge.
    static bool ChargeBlocked();
    // The secondary weapon the current stage's gun carries, or null.
    static cPlayerSecondaryWeapon* StageSecondaryWeapon();

    std::array<int, size_t(eStat::COUNT)> m_Stats{};
};
