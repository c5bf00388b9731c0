#include "game/flow/stages/stage.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/flow/waves/wave_data.h"

ENGINE_REGISTER_COMPONENT(cStage)

void cStage::sSpawnPointGroup::Describe(engine::Fields<sSpawnPointGroup>& fields) {
    fields.Add("GroupWeighting", &sSpawnPointGroup::GroupWeighting);
    fields.Add("EnemySpawnPoints", &sSpawnPointGroup::EnemySpawnPoints);
}

bool cStage::sSpawnPointGroup::CanGroupSpawnEnemy(Enums::eEnemyType) const {
    return false;  // SKELETON
}

void cStage::Describe(engine::Fields<cStage>& fields) {
    fields.Add("m_StartAttach", &cStage::m_StartAttach);
    fields.Add("m_EndAttach", &cStage::m_EndAttach);
    fields.Add("m_PlayerTarget", &cStage::m_PlayerTarget);
    fields.Add("m_CameraTargetAnchor_X", &cStage::m_CameraTargetAnchor_X);
    fields.Add("m_CameraTargetAnchor_Y", &cStage::m_CameraTargetAnchor_Y);
    fields.Add("m_CameraTarget", &cStage::m_CameraTarget);
    // SKELETON: m_HelpersManager and m_ScrollingTerrain are authored once cHelpersManager and
    // cScrollingTerrain land
    fields.Add("m_FlattenPickupPositions", &cStage::m_FlattenPickupPositions);
    fields.Add("m_SpawnPointGroups", &cStage::m_SpawnPointGroups);
    fields.Add("m_ObstacleSetHolder", &cStage::m_ObstacleSetHolder);
    fields.Add("m_ObstacleSets", &cStage::m_ObstacleSets);
    fields.Add("m_ObstacleSets_DestructibleAB", &cStage::m_ObstacleSets_DestructibleAB);
    fields.Add("m_WatchtowerHolder", &cStage::m_WatchtowerHolder);
    fields.Add("m_WatchtowerBossDisableObjects", &cStage::m_WatchtowerBossDisableObjects);
    fields.Add("m_SupportedSpecialWaves", &cStage::m_SupportedSpecialWaves);
    fields.Add("m_vehicleSpawnPoint", &cStage::m_vehicleSpawnPoint);
}

void cStage::OnCreate() {
    // SKELETON
}

void cStage::Spawn(engine::Vec3, std::shared_ptr<cStageData> data, int stageIndex) {
    m_StageData = std::move(data);  // SKELETON
    m_StageIndex = stageIndex;
}

void cStage::ActivateStage() {
    // SKELETON
}

cPlayerWeapon* cStage::GetPlayerWeapon() const {
    return nullptr;  // SKELETON
}

const cStage::sSpawnPointGroup* cStage::GetSpawnPointGroup(const cWaveData&) {
    return nullptr;  // SKELETON
}

void cStage::SetCameraTargets() {
    // SKELETON
}

void cStage::PlaceObstacleSet() {
    // SKELETON
}

void cStage::HookCameraAnchor() {
    // SKELETON
}
