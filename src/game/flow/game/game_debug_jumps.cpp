// Debug jumps over the level sequence: they replay the seeding of the
// levels skipped and pay roughly what playing them would have paid.
#include "game/flow/game/game_manager.h"

void cGameManager::DebugToLevel(int) {
    // SKELETON
}

void cGameManager::DebugNextLevel() {
    // SKELETON
}
