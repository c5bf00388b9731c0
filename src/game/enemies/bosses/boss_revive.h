// What the helicopter and tank bosses share about their hit points: the
// snapshot kept across a player revive, and when a hit still counts. A boss
// that leaves, or whose points are gone, clears the field while it is still
// in its wave; the clearing hit must not end it a second time.
#pragma once

#include <vector>

class cEnemy;
class cHP;

namespace BossRevive {
std::vector<int> HitPoints(const cHP* hp);
// Sets the points from a one-element snapshot and shows them on the boss
// bar; a snapshot of another shape is refused with an error.
void RestoreHitPoints(cHP* hp, const std::vector<int>& state);
// At spawn: the snapshot the wave manager kept, if any.
void ApplyStored(cEnemy& boss);
bool TakesHits(cEnemy& boss);
// The end of a tank or helicopter boss, killed or gone: the unlimited waves
// stop and every wave enemy falls.
void ClearTheField();
}  // namespace BossRevive
