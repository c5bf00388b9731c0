/*
 * Registers the level asset and its per-stage difficulty factors with the engine's field system,
 * pairing each listed member with a name string.
 */
#include "game/flow/level/level_data.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_DATA_ASSET(cLevelData)

void sStageDifficulty::Describe(engine::Fields<sStageDifficulty>& fields) {
    fields.Add("WaveCountMultiplier", &sStageDifficulty::WaveCountMultiplier);
    fields.Add("SpawnCountMultiplier", &sStageDifficulty::SpawnCountMultiplier);
    fields.Add("SpawnRateMultiplier", &sStageDifficulty::SpawnRateMultiplier);
}

// The quoted name and the member pointer are independent, so a member can be renamed while its
// string stays. m_LevelTitle is listed too, although cLevelManager::GetLevelData overwrites it.
void cLevelData::Describe(engine::Fields<cLevelData>& fields) {
    fields.Add("m_LevelType", &cLevelData::m_LevelType);
    fields.Add("Onboarding", &cLevelData::Onboarding);
    fields.Add("StageCount", &cLevelData::StageCount);
    fields.Add("Stages", &cLevelData::Stages);
    fields.Add("m_StageDifficultyLevels", &cLevelData::m_StageDifficultyLevels);
    fields.Add("PickupSpawnTime", &cLevelData::PickupSpawnTime);
    fields.Add("PickupFireBulletsSpawnTime", &cLevelData::PickupFireBulletsSpawnTime);
    fields.Add("PickupGrenadeBoxSpawnTime", &cLevelData::PickupGrenadeBoxSpawnTime);
    fields.Add("EmptyObstacleChance", &cLevelData::EmptyObstacleChance);
    fields.Add("m_LevelTitle", &cLevelData::m_LevelTitle);
}
