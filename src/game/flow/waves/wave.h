// A wave at run time, built by the wave manager from its data: it fixes how
// many enemies each entry spawns, spawns them over time from the weighted
// points of its spawn group, tracks which are alive and knows when enough
// have died for the next wave and when it is complete.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "game/common/enemy_type.h"
#include "game/common/level_type.h"
#include "game/core/random/shuffle_bag.h"
#include "game/flow/level/level_data.h"

class cEnemy;
class cWaveData;
class cEnemySpawnPoint;
class cStage;

class cWave {
public:
    // One entry of the wave.
    class cWaveEnemy {
    public:
        Enums::eEnemyType m_EnemyType = Enums::eEnemyType::BASIC;
        int m_CurrentSpawnCount = 0;
        int m_TargetSpawnCount = 0;  // follows the spawned count when unlimited
        bool m_Unlimited = false;
        engine::Vec2 m_SpawnCooldown{0};  // s between bursts, range
        float m_Cooldown = 0;             // s to the next burst
        engine::IVec2 m_CountPerSpawn{1, 1};
    };

    // Spawn points come from the stage's group for this wave; the level type
    // decides formation and the boss watch tower's endless wave.
    cWave(std::shared_ptr<cWaveData> data, const sStageDifficulty& difficulty, cStage* stage,
          Enums::eLevelType levelType);

    void Reset();
    void TryStartSpawning();
    void UpdateWave(float frameTime);
    cEnemySpawnPoint* GetEnemySpawnPoint(Enums::eEnemyType enemyType);
    bool IsWaveEnemy(const cEnemy& enemy) const;
    void AddAdditionalEnemy(cEnemy& enemy);
    bool TryRemoveEnemy(const cEnemy& enemy);
    bool TryRemoveAdditionalEnemy(const cEnemy& enemy);
    bool PassedWaveThreshold() const;
    bool IsWaveActive() const;
    void DisableUnlimitedWaves();
    void ForceCompleteWave();
    std::string GetDebugInfo(int number) const;
    // Live enemies of limited entries.
    int LiveCount() const;

    bool m_IsSpawning = false;
    bool m_IsComplete = false;
    bool m_IsUnlimited = false;
    bool m_SpawnInFormation = false;
    std::shared_ptr<cWaveData> m_WaveData;
    std::vector<cWaveEnemy> m_WaveEnemies;
    int m_CurrentTotalSpawnCount = 0;
    int m_TargetTotalSpawnCount = 0;
    int m_TotalWaveHP = 0;
    cShuffleBag<engine::Ref<cEnemySpawnPoint>> m_EnemySpawnPointBag;
    std::vector<engine::Ref<cEnemy>> m_Enemies;
    std::vector<engine::Ref<cEnemy>> m_AdditionalEnemies;
    float m_WavePassedThreshold = 0;
    Enums::eLevelType m_LevelType = Enums::eLevelType::NORMAL;
    engine::Ref<cStage> m_Stage;

private:
    void CheckComplete();
    cEnemySpawnPoint* AnyStagePoint(Enums::eEnemyType enemyType);

    bool m_WarnedNoPoint = false;
};
