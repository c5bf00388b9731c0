// Runs the enemy waves of the current stage: builds them when a stage is
// activated (seeded, so a mission always gets the same waves), starts them
// in turn as enough of each dies, keeps the kill and hit-point tallies and
// the HUD bar, ends the stage by the rule of the level type, drops pickups
// on kills and keeps a boss's snapshot across a revive. It belongs to the
// running level and is reached through Core::WaveManager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/enemy_type.h"
#include "game/common/level_type.h"
#include "game/common/object_type.h"
#include "game/flow/level/level_data.h"

class cWave;
class cWaveData;
class cStage;
class cEnemy;
class cStructure;
class cPickup;
class cBossPlane;
class cBossWatchTower;
namespace engine {
template <typename T>
class Fields;
}

class cWaveManager : public engine::Component {
    ENGINE_COMPONENT(cWaveManager)
public:
    ENGINE_NESTED_ENUM(eWaveManagerState, NONE = 0, SPAWNING = 1)

    static void Describe(engine::Fields<cWaveManager>& fields);

    cWaveManager();
    ~cWaveManager() override;

    void SetStage(cStage& stage);
    void AddWave(std::shared_ptr<cWaveData> waveData, const sStageDifficulty& stageDifficulty);
    void TryStartSpawning();
    void EnemyDied(cEnemy& enemy);
    cEnemy* SpawnAdditionalEnemy(Enums::eEnemyType newEnemyType);
    cEnemy* SpawnAdditionalEnemy(cEnemy& spawningEnemy, Enums::eEnemyType newEnemyType);
    void RegisterStructure(cStructure& structure);
    void StructureHit();
    void CheckLevelResolution(bool force);
    void RefreshProgressBar();
    void KillAllEnemies();
    void DisableUnlimitedWaves();
    void CompleteAllWaves();
    void TryRespawnBossPlane(cBossPlane& enemy);
    void StoreReviveState();
    const std::vector<int>& GetReviveState() const { return m_ReviveState; }
    void Revive();
    void LevelFailed();
    void DespawnAllPickups();
    void PickupDespawned(cPickup& pickup);
    void ReinitialiseWaves();
    bool PassedConvoyLevel() const;
    float GetConvoyTotalDamagePercentage() const;
    float GetHelicopterTotalDamagePercentage() const;
    float GetCannonsStructuresDestroyed() const;
    float GetVehicleStructuresDestroyed() const;
    float GetBuildingStructuresDestroyed() const;
    void DebugForceCompleteConvoy() { m_TotalHPKilled = m_TotalHP; }
    void SpawnPickup(Enums::eObjectType type, engine::Vec3 position);

    int NbEnemies() const;
    // The value the HUD bar gets now.
    float ProgressBarValue() const;
    // True once the current stage has been resolved; SetStage and Revive
    // open it again.
    bool IsStageResolved() const { return m_StageResolved; }

    eWaveManagerState m_State = eWaveManagerState::NONE;
    Enums::eLevelType m_LevelType = Enums::eLevelType::NORMAL;
    std::vector<std::unique_ptr<cWave>> m_Waves;
    std::vector<engine::Ref<cStructure>> m_Structures;
    int m_StageIndex = 0;
    int m_TotalEnemies = 0;
    int m_TotalShooterEnemies = 0;
    int m_TotalEnemiesKilled = 0;
    int m_TotalHP = 0;
    int m_TotalHPKilled = 0;
    float m_ProgressBarStagePercentage = 1;
    std::vector<int> m_ReviveState;
    engine::Ref<cBossWatchTower> m_BossWatchTower;
    std::vector<engine::Ref<cPickup>> m_ActivePickups;
    float m_FireRatePickupTimer = 0;  // s

    // Test seams: where the level's data and stage come from when there is
    // no running level, and how a wave's enemy pool is reached.
    std::shared_ptr<cLevelData> m_LevelDataOverride;

    // One frame of spawning over frameTime scaled seconds (the frame hook
    // runs it in GAMEPLAY).
    void Step(float frameTime);
    // Where a pickup dropped at position lands, by the level type's rule.
    engine::Vec3 PickupPosition(engine::Vec3 playerPosition, engine::Vec3 playerForward, engine::Vec3 position) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    cLevelData* LevelData() const;
    int CurrentStageIndex() const;
    bool AddSpecialWaves(cStage& stage, const sStageDifficulty& row);
    bool StageRuleHolds() const;
    bool AllWavesComplete() const;
    bool AllStructuresDead() const;
    bool AnyStructureAheadStanding() const;
    float StructuresLeft() const;  // share of hit points left, 0 without any
    float CountDestroyed(bool (*matches)(const std::string&)) const;
    void MarkFinishedStructures();
    bool IsFinishedStructure(const engine::Ref<cStructure>& structure) const;
    void ReviveStructures();
    void ReinitialiseStructures();
    float BossBarValue() const;
    float HelicopterProgress() const;
    float ConvoyWinShare() const;
    void DropPickup(engine::Vec3 position);
    void BuildWatchTower();

    engine::Ref<cStage> m_Stage;
    bool m_StageResolved = false;
    bool m_CheckAfterRevive = false;
    float m_LastBarValue = 0;
    // Structures that fell in a stage already won.
    std::vector<engine::Ref<cStructure>> m_FinishedStructures;
};
