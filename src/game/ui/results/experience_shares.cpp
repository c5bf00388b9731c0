/*
 * Splits a level's experience between kills and headshots, one headshot weighing as much as three
 * kills, and rounds differently for completed and failed levels.
 */
#include "game/ui/results/experience_shares.h"

#include <algorithm>
#include <cmath>

namespace results {

// Worked in single precision, as the amounts are everywhere else.
sExperienceShares ExperienceShares(int kills, int headshots, int experience, bool complete, bool airLevel) {
    sExperienceShares shares;
    float x = float(experience);
    if (airLevel) {
        shares.m_HeadshotShown = false;
        if (complete) {
            shares.m_Kills = experience;
        } else if (kills <= 0) {
            shares.m_Register = false;
        } else {
            shares.m_Kills = experience;
        }
        return shares;
    }
    int weight = kills + 3 * headshots;
    if (!complete) shares.m_Register = kills >= 1;
    // Prevents a division by zero; both shares keep their defaults.
    if (weight == 0) return shares;
    float w = float(weight);
    if (complete) {
        // Both shares round up: 1 kill, 1 headshot and 10 experience give 7.5 and 2.5, stored as 8
        // and 3.
        shares.m_Headshots = int(std::ceil(3.0f * float(headshots) / w * x));
        shares.m_Kills = int(std::ceil(float(kills) / w * x));
    } else {
        // Rounded down, then capped at the count: 2 kills, no headshots and 10 experience give 2,
        // not 10.
        shares.m_Kills = std::min(int(std::trunc(float(kills) / w * x)), kills);
        shares.m_Headshots = std::min(int(std::trunc(3.0f * float(headshots) / w * x)), headshots);
    }
    return shares;
}

}  // namespace results
