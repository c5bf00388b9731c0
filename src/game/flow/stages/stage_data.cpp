/*
 * Publishes the designer's stage data by field name, from the stage down to its special wave sets
 * and their variants.
 */
#include "game/flow/stages/stage_data.h"

ENGINE_REGISTER_DATA_ASSET(cStageData)

void sSpecialWaves::Describe(engine::Fields<sSpecialWaves>& fields) {
    fields.Add("SpecialWaves", &sSpecialWaves::SpecialWaves);
}

void sSpecialWaveSet::Describe(engine::Fields<sSpecialWaveSet>& fields) {
    fields.Add("SpecialWaveType", &sSpecialWaveSet::SpecialWaveType);
    fields.Add("SpecialWavesSets", &sSpecialWaveSet::SpecialWavesSets);
}

void cStageData::Describe(engine::Fields<cStageData>& fields) {
    fields.Add("m_ForceStageScene", &cStageData::m_ForceStageScene);
    fields.Add("m_ForceStageSceneName", &cStageData::m_ForceStageSceneName);
    fields.Add("Onboarding", &cStageData::Onboarding);
    fields.Add("WaveCount", &cStageData::WaveCount);
    fields.Add("Waves", &cStageData::Waves);
    fields.Add("LastWave", &cStageData::LastWave);
    fields.Add("SpecialWaves", &cStageData::SpecialWaves);
    // This flag decides whether cStage looks at the two sets below. When it is on, one of them
    // replaces the random choice, and an empty one means no obstacles.
    fields.Add("ForceObstacleSet", &cStageData::ForceObstacleSet);
    fields.Add("ObstacleSet", &cStageData::ObstacleSet);
    fields.Add("ObstacleSet_DestructibleAB", &cStageData::ObstacleSet_DestructibleAB);
}
