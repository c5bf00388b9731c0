// A small play world for combat tests: settings, the update hub, the game
// state and an object pool with the fixture's bullets, blasts, grenades,
// chain controllers and plain effects.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/core/pooling/pool_fixture.h"
#include "game/core/settings/settings.h"
#include "game/core/stats/game_stats.h"
#include "game/core/time_manager.h"
#include "game/enemies/soldiers/enemy_basic.h"
#include "game/flow/game/game_manager.h"
#include "game/player/combat/hp.h"
#include "support/content_root.h"

// Base fixture that tests drive by frames: they spawn objects through its helpers, call Run and
// read the state afterwards. GoogleTest builds a new fixture for each test, so no object carries
// over from one to the next.
class CombatWorld : public testing::Test {
protected:
    void SetUp() override {
        // The Core slots and the time scale are global and outlive a test, so both are reset here
        // as well as in TearDown.
        Core::ClearSlots();
        engine::Time::SetScale(1);
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
        m_Hub = &engine::CreateObject("Hub").AddComponent<cTimeManager>();
        m_Hub->SetEnabled(true);
        m_Stats = &engine::CreateObject("Stats").AddComponent<cGameStats>();
        // This has to come after ClearSlots, which would empty the slot again.
        Core::GameStats = m_Stats;
        MakePool();
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the slots are emptied while
        // the objects they refer to still exist.
        Core::ClearSlots();
        engine::Time::SetScale(1);
    }

    void MakePool() {
        // Only PLAYER_BULLET is stocked in advance, with the two bullets the reuse test counts on.
        // Tests pop types of size 0 as well, so the pool has to make those on demand. The plain
        // effects share one template, as tests look only at their number and place.
        const engine::Json list = engine::Json::parse(R"({"m_ObjectsList": [
            {"Type": "PLAYER_BULLET", "Template": "bullet", "PoolSize": 2},
            {"Type": "ENEMY_BULLET", "Template": "bullet", "PoolSize": 0},
            {"Type": "SECONDARY_WEAPON_ROCKET", "Template": "rocket", "PoolSize": 0},
            {"Type": "ENEMY_ROCKET", "Template": "enemy_rocket", "PoolSize": 0},
            {"Type": "PLAYER_BULLET_EXPLOSIVE", "Template": "explosive", "PoolSize": 0},
            {"Type": "EXPLOSION_TRIGGER", "Template": "blast", "PoolSize": 0},
            {"Type": "GRENADE", "Template": "grenade", "PoolSize": 0},
            {"Type": "CHAIN_LIGHTNING_CONTROLLER", "Template": "chain", "PoolSize": 0},
            {"Type": "CHAIN_LIGHTNING_FX", "Template": "effect", "PoolSize": 0},
            {"Type": "ROCKET_EXPLOSION", "Template": "effect", "PoolSize": 0},
            {"Type": "GRENADE_EXPLOSION", "Template": "effect", "PoolSize": 0},
            {"Type": "HEADSHOT_FX", "Template": "effect", "PoolSize": 0},
            {"Type": "ELECTRIC_SHOCK_FX", "Template": "effect", "PoolSize": 0},
            {"Type": "IMPACT_GROUND_FX", "Template": "effect", "PoolSize": 0},
            {"Type": "IMPACT_METAL_FX_NODECAL", "Template": "effect", "PoolSize": 0}]})");
        m_Pool = CreateObjectPool("Pools", list);
    }

    void SetGameState(cGameManager::eState state) {
        // The game manager is made on the first call and reused afterwards; a test that never sets
        // a state runs without one.
        if (!m_Game) m_Game = &engine::CreateObject("Game").AddComponent<cGameManager>();
        m_Game->SetState(state);
    }

    // Runs frames of dt seconds (physics steps run inside them).
    void Run(float seconds, float dt = 0.02f) {
        // Each frame lasts a full dt, so a span that is no multiple of it runs over: 0.15 s at
        // 0.02 gives 8 frames, or 0.16 s. The small margin keeps float rounding from adding a
        // frame to an exact multiple. Zero seconds runs nothing, and dt must be above zero or the
        // loop never ends.
        for (float t = 0; t < seconds - 1e-6f; t += dt) m_World.Frame(dt);
    }

    // The named template must carry a component of type T: "heavy" goes with cEnemyBig, for
    // example. The soldier comes straight from its template, not from m_Pool.
    template <typename T = cEnemyBasic>
    T& SpawnSoldier(const engine::Vec3& position, const engine::Vec3& target, const char* name = "soldier") {
        engine::Object* object = engine::Instantiate(name);
        EXPECT_NE(object, nullptr);
        T* soldier = object->GetComponent<T>();
        soldier->Spawn(position, target);
        return *soldier;
    }

    // A static wall on a layer, centred at a point.
    engine::Object& MakeWall(const engine::Vec3& centre, const engine::Vec3& size, int layer) {
        engine::Object& wall = engine::CreateObject("Wall");
        wall.SetLayer(layer);
        wall.GetTransform().SetPosition(centre);
        // The box extends half its size to each side of the centre, so a floor of height 1 centred
        // at y -0.5 has its top at y 0.
        wall.AddComponent<engine::BoxCollider>().SetSize(size);
        return wall;
    }

    // Members are destroyed in reverse order, so the world goes before the content root declared
    // above it.
    ScopedContentRoot m_Content{"game_combat"};
    engine::World m_World;
    cSettings* m_Settings = nullptr;
    cTimeManager* m_Hub = nullptr;
    cGameStats* m_Stats = nullptr;
    // Stays null until SetGameState is first called, unlike the pointers SetUp fills.
    cGameManager* m_Game = nullptr;
    cObjectDataManager* m_Pool = nullptr;
};
