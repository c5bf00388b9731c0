/*
 * Counts down one timer for the rocket soldiers and one for each enemy record, all in Step.
 * Soldiers enter and leave the active list through the register calls, and Step picks one of them
 * at random to shoot. OnCreate has to run before Step, because it fills the spawn timers that are
 * matched to the records by index.
 */
#include "game/enemies/bosses/boss_watch_tower.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_context.h"
#include "game/enemies/soldiers/enemy_rocket_launcher.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/flow/waves/wave_manager.h"

namespace {
// A rate of 0.25 per second gives a wait of 4 seconds. The default rate of {0, 0} gives an
// infinite wait, so that timer never runs out.
float Interval(const engine::Vec2& rate) { return 1 / engine::random::Range(rate.x, rate.y); }
}  // namespace

ENGINE_REGISTER_COMPONENT(cBossWatchTower)

void cBossWatchTower::sBossWatchTowerEnemy::Describe(engine::Fields<sBossWatchTowerEnemy>& fields) {
    fields.Add("EnemyType", &sBossWatchTowerEnemy::EnemyType);
    fields.Add("Spawnpoint", &sBossWatchTowerEnemy::Spawnpoint);
    fields.Add("SpawnRate", &sBossWatchTowerEnemy::SpawnRate);
    fields.Add("CountPerSpawn", &sBossWatchTowerEnemy::CountPerSpawn);
}

void cBossWatchTower::Describe(engine::Fields<cBossWatchTower>& fields) {
    fields.Add("m_RocketLauncherFireRate", &cBossWatchTower::m_RocketLauncherFireRate);
    fields.Add("m_WatchtowerEnemies", &cBossWatchTower::m_WatchtowerEnemies);
}

void cBossWatchTower::OnCreate() {
    m_RocketLauncherFireTimer = Interval(m_RocketLauncherFireRate);
    // Cleared first so that there is one timer for each record, at the same index.
    m_WatchtowerEnemySpawnTimers.clear();
    for (const sBossWatchTowerEnemy& record : m_WatchtowerEnemies)
        m_WatchtowerEnemySpawnTimers.push_back(Interval(record.SpawnRate));
}

void cBossWatchTower::OnFrame() {
    if (enemies::InGameplay()) Step(engine::Time::Delta());
}

void cBossWatchTower::Step(float dt) {
    m_RocketLauncherFireTimer -= dt;
    if (m_RocketLauncherFireTimer <= 0) {
        // Reloaded even when no soldier is registered. The turn is lost and not saved up, so a
        // soldier who registers just afterwards does not fire at once.
        m_RocketLauncherFireTimer = Interval(m_RocketLauncherFireRate);
        if (!m_ActiveRocketLaunchers.empty()) {
            // The upper bound is excluded: with three soldiers the draw is 0, 1 or 2.
            int pick = engine::random::Range(0, int(m_ActiveRocketLaunchers.size()));
            if (cEnemyRocketLauncher* soldier = m_ActiveRocketLaunchers[size_t(pick)].Get()) soldier->Shoot();
        }
    }
    // The second bound guards the index, since the timers are filled only in OnCreate and the
    // record list can be changed from outside.
    for (size_t i = 0; i < m_WatchtowerEnemies.size() && i < m_WatchtowerEnemySpawnTimers.size(); ++i) {
        const sBossWatchTowerEnemy& record = m_WatchtowerEnemies[i];
        float& timer = m_WatchtowerEnemySpawnTimers[i];
        timer -= dt;
        // The added 1 makes the authored maximum reachable: {1, 3} gives 1, 2 or 3 enemies.
        if (timer > 0) continue;
        // A draw of none leaves the timer run out: the record tries again next frame.
        int count = engine::random::Range(record.CountPerSpawn.x, record.CountPerSpawn.y + 1);
        for (int n = 0; n < count; ++n) {
            // Drawn again for each enemy of the group, so the last draw is the wait that counts;
            // the waits do not add up.
            timer = Interval(record.SpawnRate);
            SpawnExtra(record);
        }
    }
}

void cBossWatchTower::SpawnExtra(const sBossWatchTowerEnemy& record) {
    cWaveManager* waves = Core::WaveManager.Get();
    const cEnemySpawnPoint* point = record.Spawnpoint.Get();
    // Tested before an enemy is asked for, so that none is taken from the waves without a place to
    // put it.
    if (!waves || !point) return;
    cEnemy* enemy = waves->SpawnAdditionalEnemy(record.EnemyType);
    if (!enemy) return;
    // With the point at y 2 and a spawn height of 1.5, the enemy starts at y 3.5.
    engine::Vec3 position{point->GetSpawnX(), point->GetSpawnY() + enemy->GetSpawnHeight(), point->GetSpawnZ()};
    // The target stays at the spawn point's own height.
    engine::Vec3 target{point->GetTargetX(), point->GetSpawnY(), point->GetTargetZ()};
    enemy->Spawn(position, target);
}

void cBossWatchTower::RegisterRocketLauncher(cEnemyRocketLauncher& rl) {
    engine::Ref<cEnemyRocketLauncher> ref(&rl);
    // A soldier listed twice would be picked twice as often and would need only one call to vanish
    // from both places.
    if (std::find(m_ActiveRocketLaunchers.begin(), m_ActiveRocketLaunchers.end(), ref) == m_ActiveRocketLaunchers.end())
        m_ActiveRocketLaunchers.push_back(ref);
}

void cBossWatchTower::UnregisterRocketLauncher(cEnemyRocketLauncher& rl) {
    engine::Ref<cEnemyRocketLauncher> ref(&rl);
    // Does nothing for a soldier who is not listed, for instance after Revive has emptied the
    // list.
    std::erase(m_ActiveRocketLaunchers, ref);
}

void cBossWatchTower::Revive() { m_ActiveRocketLaunchers.clear(); }
