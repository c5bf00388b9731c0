// Small questions every enemy kind asks of the running game: which tests
// are on, how hard the run is, where the player stands, whether play is on.
// Each answers sensibly when the service is missing (tests, tools).
#pragma once

#include "engine/base/math.h"

class cExplosionTrigger;
class cPlayer;
class cPlayerWeapon;

namespace enemies {

bool HarderDifficulty();
bool SlowmoAndDestruction();
bool AlternativeProgression();
// SPLIT_PATHS is on and the current stage is its hard branch.
bool OnHardPathStage();
bool InGameplay();
float DifficultyLevel();
cPlayer* Player();
engine::Vec3 PlayerPosition();
cPlayerWeapon* StageWeapon();
// The time a timer runs down this frame: slowed while the enemy is frozen.
float TimerStep(float dt, bool frozen);
engine::Vec3 NormalisedOrZero(const engine::Vec3& v);
// An aim moved off its point: sideways by a draw in xRange to a random side,
// and up by a draw in yRange.
engine::Vec3 AimedOff(const engine::Vec3& aim, const engine::Vec2& xRange, const engine::Vec2& yRange);
// The riflemen's and rocket soldiers' miss: 2.5 to 4 sideways, -1 to 2 up.
engine::Vec3 SoldierMiss(const engine::Vec3& aim);

// Pops a blast volume at a point and arms it; never the player's own, so it
// hurts the player and every enemy inside. Null when the pool has none.
cExplosionTrigger* SpawnBlast(const engine::Vec3& position, float size, int damage);

}  // namespace enemies
