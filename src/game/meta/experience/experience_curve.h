// The arithmetic the experience system and the leagues share: XP of one
// mission, XP a level needs, and a level's reward amount, all in single
// precision as the tuning was made.
#pragma once

#include <vector>

namespace experience_curve {

// ceil(base x increase^level); a lost mission pays ceil(failShare x that).
int ExpForMission(float base, float increase, float failShare, int level, bool complete);
// Inside the missions table: one won mission's XP x the table entry; past
// it, ceil(expBase x multiplier^level).
int RequiredExperience(const std::vector<int>& missionsToNextLevel, float expBase, float multiplier, int level,
                       int wonMissionExp);
// ceil((1 + increase x block) x base).
int RewardAmount(float increase, int block, int base);

}  // namespace experience_curve
