#include "game/enemies/soldiers/enemy_rocket_launcher.h"

#include "game/enemies/enemy_world.h"
#include "game/enemies/soldiers/enemy_paratrooper.h"

namespace {

using Enums::eEnemyType;
using StandingSoldierTest = EnemyWorld;

TEST_F(StandingSoldierTest, ARocketSoldierNeverMovesAndFrozenFiresAtTheSlowedRate) {
    m_Settings->m_IceSlowdown = 0.5f;
    m_Settings->m_IceDuration = 100;
    auto& soldier = Spawn<cEnemyRocketLauncher>(eEnemyType::ROCKET_LAUNCHER, {0, 0, 40}, {6, 0, 0});
    soldier.m_FireRate = {1, 1};
    engine::Vec3 at = soldier.GetTransform().Position();
    Run(0.1f);
    soldier.m_HP->SetMaxHP(100);
    soldier.Hit(1, false, true);
    soldier.SetFrozen(true);
    float timer = soldier.AttackTimer();
    Run(0.5f);
    EXPECT_NEAR(soldier.AttackTimer(), timer - 0.25f, 0.02f);  // half the frame time while frozen
    EXPECT_EQ(soldier.GetTransform().Position(), at);
    EXPECT_TRUE(soldier.Attacking());
}

TEST_F(StandingSoldierTest, AReusedRocketSoldierWaitsOutWhatWasLeftOfItsInterval) {
    auto& soldier = Spawn<cEnemyRocketLauncher>(eEnemyType::ROCKET_LAUNCHER, {0, 0, 40}, {0, 0, 40});
    soldier.m_FireRate = {0.25f, 0.25f};
    ASSERT_TRUE(RunUntil(5, [&] { return soldier.AttackTimer() > 3; }));  // it has fired once
    Run(1);
    float left = soldier.AttackTimer();
    soldier.Despawn();
    auto& again = Spawn<cEnemyRocketLauncher>(eEnemyType::ROCKET_LAUNCHER, {0, 0, 40}, {0, 0, 40});
    ASSERT_EQ(&again, &soldier);
    EXPECT_FLOAT_EQ(again.AttackTimer(), left);
}

TEST_F(StandingSoldierTest, AParatrooperDropsStraightDownAndLandsSafelyUnshot) {
    auto& trooper = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {5, 0, 50}, {0, 0, 0});
    EXPECT_FLOAT_EQ(trooper.GetTransform().Position().y, 101.75f);
    Run(1);
    trooper.m_HP->SetMaxHP(100);
    trooper.Hit(1, false, true);  // in the air a hit lights it but does not stop its fall
    EXPECT_FLOAT_EQ(trooper.HitRecoilTimer(), 0);
    EXPECT_FLOAT_EQ(trooper.EmissionValue(), 0.5f);
    ASSERT_TRUE(RunUntil(15, [&] { return trooper.OnGround(); }));
    EXPECT_TRUE(trooper.IsAlive());
    EXPECT_NEAR(trooper.GetTransform().Position().x, 5, 1e-3f);
    EXPECT_NEAR(trooper.GetTransform().Position().z, 50, 1e-3f);
    EXPECT_LT(trooper.Direction().z, 0);  // it turns to its target and runs
    trooper.Hit(1, false, true);
    EXPECT_FLOAT_EQ(trooper.HitRecoilTimer(), 0.5f);
}

TEST_F(StandingSoldierTest, AFrozenParatrooperFallsMoreSlowly) {
    m_Settings->m_IceSlowdown = 0.5f;
    m_Settings->m_IceDuration = 100;
    auto& warm = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {-10, 0, 50}, {0, 0, 0});
    auto& frozen = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {10, 0, 50}, {0, 0, 0});
    frozen.SetFrozen(true);
    Run(2);
    EXPECT_GT(frozen.GetTransform().Position().y, warm.GetTransform().Position().y + 5);
}

}  // namespace
