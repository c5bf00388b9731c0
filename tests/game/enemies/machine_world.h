// A small play world of test templates for the machine kinds and the bosses: settings, the
// update hub, the game state, an object pool of bullets and plain effects,
// the enemy pools of the fixture's kinds and a wave manager on one stage.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pool_fixture.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/time_manager.h"
#include "game/enemies/enemy.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level_data.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/waves/wave.h"
#include "game/flow/waves/wave_data.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/hp.h"
#include "support/content_root.h"

// Builds a fresh scene for each test and resets the global state around it, so that a test only
// has to choose waves, spawn enemies and run frames. SetUp makes the pools before the wave
// manager, the stage and the game manager, and it leaves the stage without waves. UseWaves has to
// come before Spawn when an enemy should be counted, since Spawn looks its wave up in the wave
// manager by index. Enemies come from the pools made here, and Flying reads the shots back from
// the object pool's holders.
class MachineWorld : public testing::Test {
protected:
    void SetUp() override {
        // The Core slots and the time scale outlive a single test, so they are reset here as well
        // as in TearDown; each test starts from the same state whatever ran before it.
        Core::ClearSlots();
        engine::Time::SetScale(1);
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
        m_Hub = &engine::CreateObject("Hub").AddComponent<cTimeManager>();
        m_Hub->SetEnabled(true);
        MakeObjectPool();
        MakeEnemyPools();
        m_Waves = &engine::CreateObject("Waves").AddComponent<cWaveManager>();
        m_Waves->m_LevelDataOverride = std::make_shared<cLevelData>();
        m_Waves->m_LevelDataOverride->m_LevelType = Enums::eLevelType::BOSS;
        m_Stage = &engine::CreateObject("Stage").AddComponent<cStage>();
        // UseWaves writes into this data without a null check, so it has to exist before a test
        // calls it.
        m_Stage->m_StageData = std::make_shared<cStageData>();
        m_Game = &engine::CreateObject("Game").AddComponent<cGameManager>();
        m_Game->SetState(cGameManager::eState::GAMEPLAY);
    }
    void TearDown() override {
        // gtest destroys the fixture's members after TearDown, so the slots are emptied while the
        // world and its objects still exist.
        Core::ClearSlots();
        engine::Time::SetScale(1);
    }

    void MakeObjectPool() {
        engine::Json list = {{"m_ObjectsList", engine::Json::array()}};
        // The three projectile types share one template, as the explosions below share one effect,
        // so tests tell them apart by the holder of their type.
        for (const char* type : {"ENEMY_BULLET", "ENEMY_ROCKET", "ENEMY_BOMB"})
            list["m_ObjectsList"].push_back({{"Type", type}, {"Template", "bullet"}, {"PoolSize", 0}});
        list["m_ObjectsList"].push_back({{"Type", "EXPLOSION_TRIGGER"}, {"Template", "blast"}, {"PoolSize", 0}});
        for (const char* type : {"DRONE_EXPLOSION", "TANK_EXPLOSION", "HELICOPTER_EXPLOSION", "ELECTRIC_SHOCK_FX",
                                 "SCRAP_FX", "ENEMY_DEATH_FX", "ROCKET_EXPLOSION"})
            list["m_ObjectsList"].push_back({{"Type", type}, {"Template", "effect"}, {"PoolSize", 0}});
        m_Pool = CreateObjectPool("Pools", list);
    }

    void MakeEnemyPools() {
        engine::Object& pools = engine::CreateObject("EnemyPools");
        // The parent stays inactive until each pool has its fields. Whatever a pool does on
        // activation then finds its template and sizes already set.
        pools.SetActive(false);
        auto& manager = pools.AddComponent<cPoolingManager>();
        // The slot is a pointer to the manager's field to fill, and the name serves both as the
        // object's name and as its template.
        auto pool = [&](engine::Ref<cObjectPool> cPoolingManager::*slot, const char* name) {
            auto& made = engine::CreateObject(name, &pools.GetTransform()).AddComponent<cObjectPool>();
            engine::ReadContext context;
            const engine::Json settings = {
                {"m_InitialPoolSize", 0}, {"m_PooledObjectTemplate", name}, {"m_TrackActiveObjects", true}};
            // A failed assertion leaves only this lambda: that slot stays unset and the remaining
            // pools are still made.
            ASSERT_TRUE(engine::ReadFields(engine::FieldTableOf<cObjectPool>(), settings, &made, context));
            manager.*slot = made;
        };
        pool(&cPoolingManager::EnemyBasic, "soldier");
        pool(&cPoolingManager::EnemyGunner, "gunner");
        pool(&cPoolingManager::BossHelicopter, "boss_helicopter");
        pool(&cPoolingManager::BossTank, "boss_tank");
        pool(&cPoolingManager::BossPlane, "boss_plane");
        pool(&cPoolingManager::EnemyHelicopter, "helicopter");
        pool(&cPoolingManager::EnemyShooterDrone, "drone");
        pool(&cPoolingManager::EnemyPlane, "plane");
        pools.SetActive(true);
        Core::Pooling = manager;
    }

    // Puts waves of one kind each on the stage: the first wave holds `first`,
    // the rest each one enemy of their kind.
    void UseWaves(const std::vector<Enums::eEnemyType>& kinds) {
        // Waves are appended in the order of the list, one for each kind, so a second call adds to
        // the waves of the first.
        for (Enums::eEnemyType kind : kinds) {
            auto wave = std::make_shared<cWaveData>();
            cWaveData::sWaveEnemy entry;
            entry.EnemyType = kind;
            entry.SpawnCount = {1, 1};
            entry.SpawnRate = {100, 100};
            wave->WaveEnemies.push_back(entry);
            wave->WavePassedThreshold = {0, 0};
            wave->m_WavePassedMaxLimitCurve = engine::Curve({{0, 0}});
            m_Stage->m_StageData->Waves.emplace_back(wave);
        }
        m_Stage->m_StageData->Onboarding = true;
        // The stage is handed over last, when its data already holds the waves and the Onboarding
        // flag.
        m_Waves->SetStage(*m_Stage);
    }

    // Takes an enemy of the kind from its pool and spawns it, counted in
    // the given wave when there are waves.
    template <typename T>
    T& Spawn(Enums::eEnemyType kind, const engine::Vec3& position, const engine::Vec3& target, size_t wave = 0) {
        cObjectPool* pool = cPoolingManager::GetEnemyPool(kind);
        engine::Object* object = pool ? pool->Pop() : nullptr;
        cEnemy* enemy = object ? object->GetComponent<cEnemy>() : nullptr;
        EXPECT_NE(enemy, nullptr);
        if (wave < m_Waves->m_Waves.size()) {
            // Counted as spawned by the wave (the fixture draws no spawn counts).
            cWave& into = *m_Waves->m_Waves[wave];
            into.m_Enemies.emplace_back(*enemy);
            into.m_CurrentTotalSpawnCount++;
            // Keeps the target from falling below the count: from a target of 0 the second enemy
            // makes both 2, while a target of 5 stays 5.
            into.m_TargetTotalSpawnCount = std::max(into.m_TargetTotalSpawnCount, into.m_CurrentTotalSpawnCount);
        }
        // Runs after the counting, so the wave already lists the enemy while it spawns.
        enemy->Spawn(position, target);
        // T has to be the class that the kind's template carries, or a base of it.
        return *dynamic_cast<T*>(enemy);
    }
    // Bullets (and rockets and bombs) in flight.
    int Flying() const {
        int count = 0;
        // A type without a holder adds nothing, and inactive children of a holder are not in
        // flight.
        for (auto type :
             {Enums::eObjectType::ENEMY_BULLET, Enums::eObjectType::ENEMY_ROCKET, Enums::eObjectType::ENEMY_BOMB})
            if (engine::Transform* holder = m_Pool->m_Pool.Holder(type))
                for (engine::Transform* child : holder->Children()) count += child->GetObject().ActiveSelf() ? 1 : 0;
        return count;
    }

    // Runs frames of dt seconds (physics steps run inside them).
    void Run(float seconds, float dt = 0.02f) {
        // The margin keeps rounding in t from adding a frame: 0.1 s at 0.02 s gives five frames. A
        // span that is no multiple of dt is rounded up, so 0.05 s gives three.
        for (float t = 0; t < seconds - 1e-6f; t += dt) m_World.Frame(dt);
    }

    // Members are built in this order and destroyed in reverse, so the content root is in place
    // before the world exists and until it is gone.
    ScopedContentRoot m_Content{"game_enemies"};
    engine::World m_World;
    cSettings* m_Settings = nullptr;
    cTimeManager* m_Hub = nullptr;
    cGameManager* m_Game = nullptr;
    cObjectDataManager* m_Pool = nullptr;
    cWaveManager* m_Waves = nullptr;
    cStage* m_Stage = nullptr;
};
