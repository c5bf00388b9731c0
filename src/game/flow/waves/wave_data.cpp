/*
 * Ties the wave asset to its named data fields and works out the two values that depend on the
 * save's difficulty level: an entry's spawn cap and the wave's kill threshold. The curves are
 * evaluated at the moment of the call, so a wave built after the level has changed can get other
 * numbers from the same asset.
 */
#include "game/flow/waves/wave_data.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/flow/waves/wave_context.h"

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
    // Halves go to the even neighbour under the default rounding mode.
    return int(std::nearbyint(m_MaxSpawnCount.Evaluate(float(wave_context::DifficultyLevel()))));
}

float cWaveData::GetWavePassedThreshold() {
    if (m_WavePassedMaxLimitCurve.Empty()) {
        Core::LogError("Missing curve (got replaced with default curve...) -> " + AssetName());
        // The flat curve is stored in the asset itself, so the error is logged once and later
        // calls on the same asset use 0.95 without a message.
        m_WavePassedMaxLimitCurve = engine::Curve({{0, 0.95f}, {10, 0.95f}});
    }
    const float upper = m_WavePassedMaxLimitCurve.Evaluate(float(wave_context::DifficultyLevel()));
    return engine::random::Range(WavePassedThreshold.x, upper);
}

bool cWaveData::ContainsEnemy(int enemy) const {
    // Answered before the search, so -1 matches no entry whatever values the enum holds.
    if (enemy == -1) return false;
    for (const sWaveEnemy& entry : WaveEnemies)
        if (int(entry.EnemyType) == enemy) return true;
    return false;
}
