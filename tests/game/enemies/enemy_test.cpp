/*
 * Follows single enemies through spawning, hits, fire, ice, death and removal, and checks the
 * timers and hit points that result. Settings are written before the effect that reads them is
 * started, and Run then moves the time on which corpses, burning and thawing depend. The last test
 * needs no enemy at all: it asks the static questions about which kinds belong to which group.
 */
#include "game/enemies/enemy.h"

#include "game/player/combat/combat_world.h"

namespace {

using Enums::eEnemyType;
using EnemyTest = CombatWorld;

TEST_F(EnemyTest, EverySpawnTakesANewIdentity) {
    cEnemyBasic& first = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 0});
    cEnemyBasic& second = SpawnSoldier({4, 1.75f, 20}, {4, 1.75f, 0});
    EXPECT_EQ(second.ID(), first.ID() + 1);
    first.Despawn();
    first.Spawn({0, 1.75f, 20}, {0, 1.75f, 0});
    // The identity belongs to a life and not to the object: with n for the first spawn and n + 1
    // for the second, the reused soldier gets n + 2.
    EXPECT_EQ(first.ID(), second.ID() + 1);
}

TEST_F(EnemyTest, DespawnIsNoKillAndLeavesAtOnce) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 0});
    soldier.Despawn();
    EXPECT_FALSE(soldier.Dead());
    EXPECT_TRUE(soldier.Despawned());
    EXPECT_FALSE(soldier.GetObject().ActiveSelf());
    EXPECT_FALSE(soldier.IsAlive());
}

TEST_F(EnemyTest, CorpseStaysThreeSecondsOfScaledTime) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 0});
    soldier.Hit(50, false, true);
    ASSERT_TRUE(soldier.Dead());
    engine::Time::SetScale(0);
    // Five seconds of frames would outlast the corpse if it counted unscaled time.
    Run(5);
    EXPECT_TRUE(soldier.GetObject().ActiveSelf());  // paused: the corpse stays
    engine::Time::SetScale(1);
    Run(2.9f, 0.1f);
    EXPECT_TRUE(soldier.GetObject().ActiveSelf());
    // 2.9 + 0.2 = 3.1 s of scaled time, just past the three seconds; the pause added nothing.
    Run(0.2f, 0.1f);
    EXPECT_FALSE(soldier.GetObject().ActiveSelf());
}

TEST_F(EnemyTest, FireRestartsAndBurnsAtItsRateHoweverFramesAreCut) {
    m_Settings->m_FireDamage = 1;
    m_Settings->m_FireDuration = 5;
    cEnemyBasic& a = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    cEnemyBasic& b = SpawnSoldier({6, 1.75f, 20}, {6, 1.75f, 20});
    a.SetOnFire();
    b.SetOnFire();
    Run(2, 0.02f);
    a.SetOnFire();  // restarts, does not add
    // About 3 s were left of the first fire, so adding up would give 8.
    EXPECT_FLOAT_EQ(a.OnFireTimer(), 5);
    Run(1, 0.02f);
    // Three seconds at 1 point a second, from 10 to 7. Soldier b was not lit again and has lost as
    // much, so a restart neither skips nor repeats damage.
    EXPECT_EQ(a.m_HP->GetHP(), 7);
    EXPECT_EQ(b.m_HP->GetHP(), 7);
    for (int i = 0; i < 7; ++i) m_World.Frame(1.0f / 7.0f);  // the same second, cut otherwise
    EXPECT_EQ(a.m_HP->GetHP(), 6);
}

TEST_F(EnemyTest, FreezeThawsWhenItsTimerEnds) {
    m_Settings->m_IceDuration = 1;
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    soldier.SetFrozen(true);
    Run(0.6f);
    soldier.SetFrozen(true);  // restarts
    Run(0.6f);
    // 1.2 s after the first freeze, but 0.6 s after the second: about 0.4 s remain, which the next
    // 0.5 s use up.
    EXPECT_GT(soldier.IceTimer(), 0);
    Run(0.5f);
    EXPECT_EQ(soldier.IceTimer(), 0);
}

TEST_F(EnemyTest, HeadshotMultipliesTheDamage) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    // Room for the hit: the soldier has to survive 7 * 3 = 21 points for the remainder to be read.
    soldier.m_HP->SetMaxHP(100);
    soldier.Hit(7, true, true);
    EXPECT_EQ(soldier.m_HP->GetHP(), 100 - 21);
}

TEST_F(EnemyTest, SurvivedHitPulsesAndFades) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    soldier.Hit(1, false, true);
    // Read before any frame runs, while the pulse is at its peak; 0.3 s later both values are back
    // at rest.
    EXPECT_FLOAT_EQ(soldier.MeshHolderScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(soldier.EmissionValue(), 0.5f);
    Run(0.3f, 0.05f);
    EXPECT_FLOAT_EQ(soldier.MeshHolderScaleX(), 1);
    EXPECT_FLOAT_EQ(soldier.EmissionValue(), 0);
}

TEST_F(EnemyTest, KindSetsFollowTheTable) {
    struct Row {
        eEnemyType type;
        bool soldier, vehicle, boss, ground;
    };
    // The groups do not follow from one another: HUMMER is a vehicle but no ground unit, CAR and
    // TROOP_TRUCK are the reverse, and AIRFIGHT_HELICOPTER counts as ground while HELICOPTER does
    // not.
    const Row rows[] = {
        {eEnemyType::BASIC, true, false, false, true},
        {eEnemyType::FAST, true, false, false, true},
        {eEnemyType::HELICOPTER, false, false, false, false},
        {eEnemyType::TANK, false, true, false, true},
        {eEnemyType::HUMMER, false, true, false, false},
        {eEnemyType::GUNNER, true, false, false, true},
        {eEnemyType::BOSS_TANK, false, false, true, true},
        {eEnemyType::BOSS_PLANE, false, false, true, false},
        {eEnemyType::TROOP_TRUCK, false, false, false, true},
        {eEnemyType::AIRFIGHT_HELICOPTER, false, false, false, true},
        {eEnemyType::CAR, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.type));
        EXPECT_EQ(cEnemy::IsSoldierUnit(row.type), row.soldier);
        EXPECT_EQ(cEnemy::IsVehicleUnit(row.type), row.vehicle);
        EXPECT_EQ(cEnemy::IsBoss(row.type), row.boss);
        EXPECT_EQ(cEnemy::IsGroundUnit(row.type), row.ground);
    }
}

}  // namespace
