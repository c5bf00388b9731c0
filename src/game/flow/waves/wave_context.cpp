/*
 * Answers the waves' questions by looking the manager up in Core on each call, and keeps no state
 * of its own, so an answer follows a manager that comes or goes. PopEnemy takes an object out of
 * its pool, while PooledStartHP only looks at one, so hit point totals can be worked out without
 * using up enemies.
 */
#include "game/flow/waves/wave_context.h"

#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy.h"
#include "game/flow/game/game_manager.h"

namespace wave_context {

int DifficultyLevel() {
    const SaveData::cSaveDataManager* manager = Core::SaveDataManager.Get();
    return manager ? manager->SaveData().GetDifficultyLevel() : 0;
}

int MissionIndex() {
    const SaveData::cSaveDataManager* manager = Core::SaveDataManager.Get();
    return manager ? manager->GetMissionIndex() : 0;
}

bool IsABActive(cABManager::eABs ab) {
    const cABManager* manager = Core::ABManager.Get();
    return manager && manager->IsABActive(ab);
}

const cSettings* Settings() { return Core::Settings.Get(); }

bool InGameplay() {
    const cGameManager* manager = Core::GameManager.Get();
    return manager && manager->GetState() == cGameManager::eState::GAMEPLAY;
}

cEnemy* PopEnemy(Enums::eEnemyType type) {
    cObjectPool* pool = cPoolingManager::GetEnemyPool(type);
    engine::Object* object = pool ? pool->Pop() : nullptr;
    return object ? object->GetComponent<cEnemy>() : nullptr;
}

// A kind without a pool gives 0, which leaves the wave's m_TotalWaveHP as it was.
int PooledStartHP(Enums::eEnemyType type) {
    const cObjectPool* pool = cPoolingManager::GetEnemyPool(type);
    const engine::Object* object = pool ? pool->PeekOrTemplate() : nullptr;
    const cEnemy* enemy = object ? object->GetComponent<cEnemy>() : nullptr;
    return enemy ? enemy->m_StartHP : 0;
}

}  // namespace wave_context
