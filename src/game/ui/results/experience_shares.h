// How the results page splits a mission's experience between kills and
// headshots for display, a headshot weighing three kills. A completed level
// takes the ceiling of each share; a failed one cuts the fraction off and
// caps each share at its own tally. The banked amount is the experience
// system's, not this split.
#pragma once

namespace results {

struct sExperienceShares {
    int m_Kills = 0;
    int m_Headshots = 0;
    bool m_HeadshotShown = true;  // off in helicopter-like levels
    bool m_Register = true;       // whether the mission experience is banked
};

// kills: the kill count (destroyed structures in helicopter levels);
// experience: the mission experience of the system.
sExperienceShares ExperienceShares(int kills, int headshots, int experience, bool complete, bool airLevel);

}  // namespace results
