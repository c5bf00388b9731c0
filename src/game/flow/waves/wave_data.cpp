#include "game/flow/waves/wave_data.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_DATA_ASSET(cWaveData)

void cWaveData::sWaveEnemy::Describe(engine::Fields<sWaveEnemy>& fields) {
    fields.Add("EnemyType", &sWaveEnemy::EnemyType);
    fields.Add("SpawnCount", &sWaveEnemy::SpawnCount);
    fields.Add("m_MaxSpawnCount", &sWaveEnemy::m_MaxSpawnCount);
    fields.Add("Unlimited", &sWaveEnemy::Unlimited);
    fields.Add("InitialSpawnDelay", &sWaveEnemy::InitialSpawnDelay);
    fields.Add("SpawnRate", &sWaveEnemy::SpawnRate);
    fields.Add("MaxSpawnRate", &sWaveEnemy::MaxSpawnRate);
    fields.Add("CountPerSpawn", &sWaveEnemy::CountPerSpawn);
}

void cWaveData::Describe(engine::Fields<cWaveData>& fields) {
    fields.Add("WaveEnemies", &cWaveData::WaveEnemies);
    fields.Add("WavePassedThreshold", &cWaveData::WavePassedThreshold);
    fields.Add("m_WavePassedMaxLimitCurve", &cWaveData::m_WavePassedMaxLimitCurve);
    fields.Add("m_SpecialWaveType", &cWaveData::m_SpecialWaveType);
}

int cWaveData::sWaveEnemy::GetMaxSpawnCount() const {
    return 0;  // SKELETON
}

float cWaveData::GetWavePassedThreshold() {
    return WavePassedThreshold.x;  // SKELETON
}

bool cWaveData::ContainsEnemy(int) const {
    return false;  // SKELETON
}
