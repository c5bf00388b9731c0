// The watch-tower boss: a tower of destructible structures whose controller
// commands the rocket soldiers they send out, firing one of them at a time
// at random intervals, and brings in extra enemies of set kinds at set spawn
// points for as long as the fight lasts. It has no hit points of its own:
// the fight ends when its structures fall.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/enemy_type.h"

class cEnemyRocketLauncher;
class cEnemySpawnPoint;

class cBossWatchTower : public engine::Component {
    ENGINE_COMPONENT(cBossWatchTower)
public:
    // A kind of enemy the tower keeps bringing in.
    struct sBossWatchTowerEnemy {
        Enums::eEnemyType EnemyType = Enums::eEnemyType::BASIC;
        engine::Ref<cEnemySpawnPoint> Spawnpoint;
        engine::Vec2 SpawnRate{0, 0};  // spawns per second
        engine::IVec2 CountPerSpawn{1, 1};

        static void Describe(engine::Fields<sBossWatchTowerEnemy>& fields);
    };

    static void Describe(engine::Fields<cBossWatchTower>& fields);

    void RegisterRocketLauncher(cEnemyRocketLauncher& rl);
    void UnregisterRocketLauncher(cEnemyRocketLauncher& rl);
    // After a player revive: the structures' new soldiers register again.
    void Revive();

    engine::Vec2 m_RocketLauncherFireRate{0, 0};  // shots per second
    float m_RocketLauncherFireTimer = 0;
    std::vector<engine::Ref<cEnemyRocketLauncher>> m_ActiveRocketLaunchers;
    std::vector<sBossWatchTowerEnemy> m_WatchtowerEnemies;
    std::vector<float> m_WatchtowerEnemySpawnTimers;

    // One frame of the tower over dt scaled seconds; the frame hook runs it
    // in GAMEPLAY only.
    void Step(float dt);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SpawnExtra(const sBossWatchTowerEnemy& record);
};
