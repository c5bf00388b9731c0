// What the waves read of the rest of the game: the save's difficulty level
// and mission index, the A/B tests, the tuning, the game state and the
// enemy pools. Each reading has a harmless answer when its manager is not
// there (tests, a level being torn down).
#pragma once

#include "game/common/enemy_type.h"
#include "game/core/ab/ab_manager.h"

class cEnemy;
class cSettings;

namespace wave_context {

int DifficultyLevel();
int MissionIndex();
bool IsABActive(cABManager::eABs ab);
const cSettings* Settings();
bool InGameplay();
// An enemy of the kind from its pool, or null (no pool, or not an enemy).
cEnemy* PopEnemy(Enums::eEnemyType type);
// The start hit points of the enemy on top of the kind's pool; 0 without one.
int PooledStartHP(Enums::eEnemyType type);

}  // namespace wave_context
