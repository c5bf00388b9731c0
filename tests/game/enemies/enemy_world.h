// A play world on the game's own content for enemy tests: the settings, the
// real pools (every enemy kind and its effects), the real player standing on
// ground at z = 8 in play, the attack volume in front of the player as a
// stage has it, and a wave manager with one wave still open, so that riders
// and gunners can be added to it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/stats/game_stats.h"
#include "game/core/time_manager.h"
#include "game/enemies/enemy.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level_data.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/flow/waves/wave.h"
#include "game/flow/waves/wave_data.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/attack_target_trigger.h"
#include "game/player/combat/hp.h"
#include "game/player/player.h"
#include "support/content_root.h"

class EnemyWorld : public testing::Test {
protected:
    static constexpr float kPlayerZ = 8;

    void SetUp() override {
        Core::ClearSlots();
        engine::Time::SetScale(1);
        engine::random::Seed(11);
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
        engine::CreateObject("Hub").AddComponent<cTimeManager>().SetEnabled(true);
        Core::GameStats = &engine::CreateObject("Stats").AddComponent<cGameStats>();
        m_Game = &engine::CreateObject("Game").AddComponent<cGameManager>();
        m_Game->SetState(cGameManager::eState::GAMEPLAY);

        engine::Object* pools = engine::Instantiate("core/pools");
        ASSERT_NE(pools, nullptr);
        pools->GetComponent<cObjectDataManager>()->StartGame();

        engine::Object& ground = engine::CreateObject("Ground");
        ground.SetLayer(11);
        ground.GetTransform().SetPosition({0, -0.5f, 40});
        ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 300});

        engine::Object* player = engine::Instantiate("player/player");
        ASSERT_NE(player, nullptr);
        player->GetTransform().SetPosition({0, 0, kPlayerZ});
        m_Player = player->GetComponent<cPlayer>();
        m_World.Frame(0.02f);  // the player starts with full hit points

        engine::Object& zone = engine::CreateObject("AttackZone");
        zone.SetLayer(19);
        zone.GetTransform().SetPosition({0, 1.5f, 18});
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.SetSize({70, 3, 10});
        box.SetTrigger(true);
        zone.AddComponent<cAttackTargetTrigger>();

        OpenWave();
    }
    void TearDown() override {
        Core::ClearSlots();
        engine::Time::SetScale(1);
    }

    // A wave that never spawns on its own and stays open, so that extra
    // enemies always find a home.
    void OpenWave() {
        m_Waves = &engine::CreateObject("Waves").AddComponent<cWaveManager>();
        m_Waves->m_LevelDataOverride = std::make_shared<cLevelData>();
        m_Waves->m_LevelDataOverride->m_StageDifficultyLevels = {{1, 1, 1}};
        auto* stage = &engine::CreateObject("Stage").AddComponent<cStage>();
        stage->m_StageData = std::make_shared<cStageData>();
        auto wave = std::make_shared<cWaveData>();
        cWaveData::sWaveEnemy entry;
        entry.SpawnCount = {1, 1};
        entry.InitialSpawnDelay = {1000, 1000};
        wave->WaveEnemies.push_back(entry);
        wave->m_WavePassedMaxLimitCurve = engine::Curve({{0, 1}});
        stage->m_StageData->Waves.emplace_back(wave);
        stage->m_StageData->Onboarding = true;
        auto& point = engine::CreateObject("Point", &stage->GetTransform()).AddComponent<cEnemySpawnPoint>();
        point.m_EnemiesTypes = {Enums::eEnemyType::BASIC};
        cStage::sSpawnPointGroup group;
        group.EnemySpawnPoints.emplace_back(point);
        stage->m_SpawnPointGroups.push_back(group);
        m_Waves->SetStage(*stage);
        m_Waves->m_Waves[0]->m_TargetTotalSpawnCount = 1;  // one spawn still to come: it stays open
    }

    // An enemy of the kind from its pool, spawned as a wave spawns one: both
    // points lifted by its spawn height.
    template <typename T = cEnemy>
    T& Spawn(Enums::eEnemyType type, const engine::Vec3& at, const engine::Vec3& target) {
        cObjectPool* pool = cPoolingManager::GetEnemyPool(type);
        EXPECT_NE(pool, nullptr) << engine::EnumName(type);
        engine::Object* object = pool ? pool->Pop() : nullptr;
        EXPECT_NE(object, nullptr);
        T* enemy = object->GetComponent<T>();
        EXPECT_NE(enemy, nullptr);
        engine::Vec3 lift{0, enemy->GetSpawnHeight(), 0};
        enemy->Spawn(at + lift, target + lift);
        return *enemy;
    }

    // Runs frames of dt seconds until the condition holds or the time is up.
    template <typename Condition>
    bool RunUntil(float seconds, Condition condition, float dt = 0.02f) {
        for (float t = 0; t < seconds; t += dt) {
            if (condition()) return true;
            m_World.Frame(dt);
        }
        return condition();
    }
    void Run(float seconds, float dt = 0.02f) {
        RunUntil(
            seconds, [] { return false; }, dt);
    }

    int PlayerHP() const { return m_Player->m_HP->GetHP(); }

    ScopedContentRoot m_Content{ScopedContentRoot::kGameContent};
    engine::World m_World;
    cSettings* m_Settings = nullptr;
    cGameManager* m_Game = nullptr;
    cPlayer* m_Player = nullptr;
    cWaveManager* m_Waves = nullptr;
};
