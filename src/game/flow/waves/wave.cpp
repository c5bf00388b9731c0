#include "game/flow/waves/wave.h"

#include "game/flow/stages/stage.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/flow/waves/wave_data.h"

cWave::cWave(std::shared_ptr<cWaveData> data, const sStageDifficulty&, cStage* stage, Enums::eLevelType levelType)
    : m_WaveData(std::move(data)), m_LevelType(levelType), m_Stage(stage) {
    // SKELETON
}

void cWave::Reset() {
    // SKELETON
}

void cWave::TryStartSpawning() {
    // SKELETON
}

void cWave::UpdateWave(float) {
    // SKELETON
}

cEnemySpawnPoint* cWave::GetEnemySpawnPoint(Enums::eEnemyType) {
    return nullptr;  // SKELETON
}

bool cWave::IsWaveEnemy(const cEnemy&) const {
    return false;  // SKELETON
}

void cWave::AddAdditionalEnemy(cEnemy&) {
    // SKELETON
}

bool cWave::TryRemoveEnemy(const cEnemy&) {
    return false;  // SKELETON
}

bool cWave::TryRemoveAdditionalEnemy(const cEnemy&) {
    return false;  // SKELETON
}

bool cWave::PassedWaveThreshold() const {
    return false;  // SKELETON
}

bool cWave::IsWaveActive() const {
    return false;  // SKELETON
}

void cWave::DisableUnlimitedWaves() {
    // SKELETON
}

void cWave::ForceCompleteWave() {
    // SKELETON
}

std::string cWave::GetDebugInfo(int) const {
    return {};  // SKELETON
}

int cWave::LiveCount() const {
    return 0;  // SKELETON
}

void cWave::CheckComplete() {
    // SKELETON
}
