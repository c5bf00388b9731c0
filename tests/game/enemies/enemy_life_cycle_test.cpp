// Every enemy kind through one life and the next, on its real template: it
// arrives from its pool, moves, hurts a player who never fires, takes the
// player's real bullets, dies, comes back from the pool as good as new, and
// leaves when it gets past.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/bosses/boss_plane.h"
#include "game/enemies/enemy_world.h"
#include "game/player/combat/bullet.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/structures/weak_point.h"

namespace {

using Enums::eEnemyType;

struct sKind {
    eEnemyType type;
    engine::Vec3 spawn;
    engine::Vec3 target;
    bool moves;        // some stand where they are put
    bool hurts;        // the jeep itself fires nothing
    float hurtWithin;  // seconds
    // How far behind the player it must be to leave; 0 for those that never
    // leave by themselves (the helicopter only reports it).
    float leaveBehind = 10;
};

const sKind kKinds[] = {
    {eEnemyType::BASIC, {0, 0, 40}, {0, 0, 0}, true, true, 20},
    {eEnemyType::BIG, {0, 0, 40}, {0, 0, 0}, true, true, 20},
    {eEnemyType::FAST, {0, 0, 40}, {0, 0, 0}, true, true, 10},
    {eEnemyType::PARATROOPER, {0, 0, 40}, {0, 0, 0}, true, true, 30},
    {eEnemyType::ROCKET_LAUNCHER, {0, 0, 40}, {0, 0, 40}, false, true, 40},
    {eEnemyType::SHOOTER, {0, 0, 90}, {0, 0, 0}, true, true, 40},
    {eEnemyType::MOTORCYCLE, {0, 0, 90}, {0, 0, 0}, true, true, 15},
    {eEnemyType::CAR, {0, 0, 90}, {0, 0, 0}, true, true, 15},
    {eEnemyType::TANK, {0, 0, 90}, {0, 0, 40}, true, true, 40},
    {eEnemyType::HUMMER, {0, 0, 90}, {0, 0, 0}, true, false, 0},
    {eEnemyType::TROOP_TRUCK, {0, 0, 90}, {0, 0, 40}, true, true, 40},
    {eEnemyType::HELICOPTER, {0, 0, 90}, {0, 0, 40}, true, true, 30, 0},
    {eEnemyType::AIRFIGHT_HELICOPTER, {0, 0, 90}, {0, 0, 40}, true, true, 30, 0},
    {eEnemyType::SHOOTER_DRONE, {-4, 0, 70}, {0, 0, 30}, true, true, 30},
    {eEnemyType::PLANE, {0, 0, 250}, {0, 0, 0}, true, true, 20},
    {eEnemyType::GUNNER, {0, 0, 40}, {0, 0, 40}, false, false, 0, 0},
    {eEnemyType::BOSS_TANK, {0, 0, 80}, {0, 0, 20}, true, true, 30},
    {eEnemyType::BOSS_HELICOPTER, {0, 0, 120}, {0, 0, 50}, true, true, 30, 60},
    {eEnemyType::BOSS_PLANE, {0, 0, 300}, {0, 0, 0}, true, true, 30, 0},
};

class EnemyLifeCycleTest : public EnemyWorld {
protected:
    // Where a player aims to hurt it: the middle of its body, or a bomber's engine.
    static engine::Vec3 AimPoint(cEnemy& enemy) {
        if (auto* plane = dynamic_cast<cBossPlane*>(&enemy))
            if (!plane->m_Engines.empty() && plane->m_Engines[0]) return plane->m_Engines[0]->GetTransform().Position();
        if (auto* collider = enemy.GetObject().GetComponent<engine::Collider>())
            return collider->WorldBounds().Center();
        return enemy.GetTransform().Position();
    }
    static float Health(cEnemy& enemy) {
        if (auto* plane = dynamic_cast<cBossPlane*>(&enemy)) return plane->GetEngineHPPercentage();
        return float(enemy.m_HP->GetHP()) / float(enemy.m_StartHP);
    }
    // One bullet of the player's, fired from where the player stands at the
    // aim point, and flown until it lands.
    void Shoot(cEnemy& enemy) {
        engine::Object* object = combat::PopObject(Enums::eObjectType::PLAYER_BULLET);
        ASSERT_NE(object, nullptr);
        engine::Vec3 at = AimPoint(enemy);
        engine::Vec3 from = m_Player->GetTransform().Position() + engine::Vec3(0, 1.75f, 0);
        engine::Vec3 direction = glm::normalize(at - from);
        object->GetComponent<cBullet>()->Spawn(from, engine::math::LookRotation(direction), 5, 1, nullptr, nullptr,
                                               nullptr, nullptr);
        RunUntil(0.5f, [&] { return !object->ActiveSelf(); });
    }
    // A bomber falls only when its engines are gone.
    static void Kill(cEnemy& enemy) {
        if (auto* plane = dynamic_cast<cBossPlane*>(&enemy))
            for (auto& engine : plane->m_Engines) engine->Hit(100000, true);
        if (enemy.IsAlive()) enemy.Hit(100000, false, true);
    }
};

// What a fresh life must look like, the first time and after reuse.
void ExpectNew(cEnemy& enemy, eEnemyType type) {
    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_FALSE(enemy.Dead());
    EXPECT_FALSE(enemy.InPool());
    EXPECT_EQ(enemy.m_EnemyType, type);
    ASSERT_TRUE(enemy.m_HP);
    EXPECT_EQ(enemy.m_HP->GetHP(), enemy.m_StartHP);
    EXPECT_EQ(enemy.m_HP->m_Enemy.Get(), &enemy);  // else its bar would be the player's
    std::vector<cWeapon*> weapons;
    enemy.GetObject().GetComponentsInChildren(weapons, true);
    for (cWeapon* weapon : weapons) {  // else its shots count as ours; a rider's gun is the rider's
        if (weapon->GetObject().GetComponentInParent<cEnemy>() == &enemy) {
            EXPECT_EQ(weapon->m_Enemy.Get(), &enemy);
        }
    }
    std::vector<engine::Collider*> colliders;
    enemy.GetObject().GetComponents(colliders);
    for (engine::Collider* collider : colliders) EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(enemy.GetObject().Layer(), 10);
}

TEST_F(EnemyLifeCycleTest, EveryKindLivesDiesAndComesBackAsNew) {
    for (const sKind& kind : kKinds) {
        SCOPED_TRACE(engine::EnumName(kind.type));
        m_Game->SetState(cGameManager::eState::GAMEPLAY);
        m_Player->m_HP->Spawn(m_Settings->m_PlayerHP);
        cEnemy& enemy = Spawn(kind.type, kind.spawn, kind.target);
        ExpectNew(enemy, kind.type);
        engine::Vec3 arrived = enemy.GetTransform().Position();

        Run(1);
        float moved = glm::length(enemy.GetTransform().Position() - arrived);
        if (kind.moves) {
            EXPECT_GT(moved, 1);
        } else {
            EXPECT_LT(moved, 0.01f);
        }
        if (kind.hurts) {
            EXPECT_TRUE(RunUntil(kind.hurtWithin, [&] { return PlayerHP() < m_Settings->m_PlayerHP; }));
        }

        // Shots land on it: no part of it lets them through.
        if (enemy.IsAlive()) {
            float before = Health(enemy);
            Shoot(enemy);
            EXPECT_LT(Health(enemy), before);
        }
        Kill(enemy);
        EXPECT_TRUE(enemy.Dead());
        EXPECT_FALSE(enemy.IsAlive());
        enemy.Hit(5, false, true);  // a corpse takes nothing
        EXPECT_TRUE(enemy.GetObject().ActiveSelf());
        EXPECT_TRUE(RunUntil(3.5f, [&] { return enemy.InPool(); }));
        EXPECT_FALSE(enemy.GetObject().ActiveSelf());
        enemy.Hit(5, false, true);  // nor does a pooled enemy
        EXPECT_FALSE(enemy.Dead() && enemy.GetObject().ActiveSelf());

        cEnemy& again = Spawn(kind.type, kind.spawn, kind.target);
        ASSERT_EQ(&again, &enemy);  // the pool gives back the one it took last
        ExpectNew(again, kind.type);
        EXPECT_EQ(again.GetTransform().Position(), arrived);

        // Past the player it leaves at once, alive and uncounted.
        Run(0.1f);
        if (kind.leaveBehind == 0) {
            again.Despawn();
            continue;
        }
        again.GetTransform().SetPosition({0, arrived.y, kPlayerZ - kind.leaveBehind});
        EXPECT_TRUE(RunUntil(0.1f, [&] { return again.InPool(); }));
        EXPECT_TRUE(again.Despawned());
        EXPECT_FALSE(again.Dead());
        again.Hit(100000, false, true);  // back in its pool, alive: a late hit must not kill it
        EXPECT_FALSE(again.Dead());
        EXPECT_EQ(again.m_HP->GetHP(), again.m_StartHP);
    }
}

}  // namespace
