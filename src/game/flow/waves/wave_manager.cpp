#include "game/flow/waves/wave_manager.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/flow/stages/stage.h"
#include "game/flow/waves/wave.h"
#include "game/flow/waves/wave_data.h"

ENGINE_REGISTER_COMPONENT(cWaveManager)

void cWaveManager::Describe(engine::Fields<cWaveManager>&) {}

cWaveManager::cWaveManager() = default;
cWaveManager::~cWaveManager() = default;

void cWaveManager::SetStage(cStage&) {
    // SKELETON
}

void cWaveManager::AddWave(std::shared_ptr<cWaveData>, const sStageDifficulty&) {
    // SKELETON
}

void cWaveManager::TryStartSpawning() {
    // SKELETON
}

void cWaveManager::EnemyDied(cEnemy&) {
    // SKELETON
}

cEnemy* cWaveManager::SpawnAdditionalEnemy(Enums::eEnemyType) {
    return nullptr;  // SKELETON
}

cEnemy* cWaveManager::SpawnAdditionalEnemy(cEnemy&, Enums::eEnemyType) {
    return nullptr;  // SKELETON
}

void cWaveManager::RegisterStructure(cStructure&) {
    // SKELETON
}

void cWaveManager::StructureHit() {
    // SKELETON
}

void cWaveManager::CheckLevelResolution(bool) {
    // SKELETON
}

void cWaveManager::RefreshProgressBar() {
    // SKELETON
}

void cWaveManager::KillAllEnemies() {
    // SKELETON
}

void cWaveManager::DisableUnlimitedWaves() {
    // SKELETON
}

void cWaveManager::CompleteAllWaves() {
    // SKELETON
}

void cWaveManager::TryRespawnBossPlane(cBossPlane&) {
    // SKELETON
}

void cWaveManager::StoreReviveState() {
    // SKELETON
}

void cWaveManager::Revive() {
    // SKELETON
}

void cWaveManager::LevelFailed() {
    // SKELETON
}

void cWaveManager::DespawnAllPickups() {
    // SKELETON
}

void cWaveManager::PickupDespawned(cPickup&) {
    // SKELETON
}

void cWaveManager::ReinitialiseWaves() {
    // SKELETON
}

bool cWaveManager::PassedConvoyLevel() const {
    return false;  // SKELETON
}

float cWaveManager::GetConvoyTotalDamagePercentage() const {
    return 0;  // SKELETON
}

float cWaveManager::GetHelicopterTotalDamagePercentage() const {
    return 0;  // SKELETON
}

float cWaveManager::GetCannonsStructuresDestroyed() const {
    return 0;  // SKELETON
}

float cWaveManager::GetVehicleStructuresDestroyed() const {
    return 0;  // SKELETON
}

float cWaveManager::GetBuildingStructuresDestroyed() const {
    return 0;  // SKELETON
}

void cWaveManager::SpawnPickup(Enums::eObjectType, engine::Vec3) {
    // SKELETON
}

int cWaveManager::NbEnemies() const {
    return 0;  // SKELETON
}

float cWaveManager::ProgressBarValue() const {
    return 0;  // SKELETON
}

void cWaveManager::OnCreate() {
    // SKELETON
}

void cWaveManager::OnFrame() {
    // SKELETON
}

void cWaveManager::OnDestroy() {
    // SKELETON
}

cLevelData* cWaveManager::LevelData() const {
    return nullptr;  // SKELETON
}
