/*
 * Drives tanks, and one jeep, through a simulated enemy world and checks how they aim, shell, stop
 * and die. A test spawns its vehicle, steps the world with Run or RunUntil, then reads the
 * vehicle's own state or counts the live shells in the shared object pool. Vehicles approach along
 * falling z, so a smaller z means nearer the player's end. Shells depend on three things together:
 * the game state, the attack timer and the turret's alignment.
 */
#include "game/enemies/vehicles/enemy_tank.h"

#include "game/enemies/enemy_world.h"
#include "game/enemies/vehicles/enemy_hummer.h"

namespace {

using Enums::eEnemyType;

class EnemyTankTest : public EnemyWorld {
protected:
    cEnemyTank& Tank(const engine::Vec3& at = {0, 0, 90}, const engine::Vec3& target = {0, 0, 40}) {
        return Spawn<cEnemyTank>(eEnemyType::TANK, at, target);
    }
    // Counts only active children of the rocket holder, because a pooled shell may stay there
    // switched off. A missing holder gives 0.
    int Shells() const {
        engine::Transform* holder = Core::ObjectDataManager->m_Pool.Holder(Enums::eObjectType::ENEMY_ROCKET);
        int count = 0;
        if (holder)
            for (engine::Transform* child : holder->Children()) count += child->GetObject().ActiveSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(EnemyTankTest, TheFirstShellAlwaysGoesWide) {
    for (int seed = 0; seed < 5; ++seed) {
        engine::random::Seed(seed);
        cEnemyTank& tank = Tank({float(seed) * 12 - 24, 0, 90}, {float(seed) * 12 - 24, 0, 40});
        // Even at this accuracy the first aim point has to lie 3 or more to one side of the
        // player. Five seeds cover misses to either side.
        tank.m_AttackAccuracy = 1;
        Run(0.02f);
        engine::Vec3 miss = tank.TankAimPosition() - m_Player->GetTransform().Position();
        EXPECT_GE(std::abs(miss.x), 3);
        tank.Despawn();
    }
}

TEST_F(EnemyTankTest, ItShellsOnlyInPlayAndSkipsAShellWhileItsTurretTurns) {
    cEnemyTank& tank = Tank({30, 0, 90}, {30, 0, 60});
    tank.m_TurretTurnSpeed = 1;                       // far from aligned for a long while
    m_Game->SetState(cGameManager::eState::LOADING);  // a state that changes nothing else
    Run(6);
    EXPECT_EQ(Shells(), 0);
    // Running the remaining time plus 0.1 s carries the timer just past its expiry, so exactly the
    // skipped shot is observed.
    float attack = tank.AttackTimer();
    m_Game->SetState(cGameManager::eState::GAMEPLAY);
    Run(attack + 0.1f);
    EXPECT_EQ(Shells(), 0);
    EXPECT_GT(tank.AttackTimer(), 1);  // the shell was skipped, the timer restarted
    tank.m_TurretTurnSpeed = 720;
    EXPECT_TRUE(RunUntil(10, [&] { return Shells() > 0; }));
}

TEST_F(EnemyTankTest, AtTheAttackVolumeItStopsForGoodAndShellsItsTarget) {
    cEnemyTank& tank = Tank({0, 0, 40}, {0, 0, 0});
    ASSERT_TRUE(RunUntil(10, [&] { return tank.AttackingTarget() != nullptr; }));
    EXPECT_EQ(tank.AttackingTarget(), &m_Player->GetTransform());
    float z = tank.GetTransform().Position().z;
    Run(2);
    EXPECT_FLOAT_EQ(tank.GetTransform().Position().z, z);
    EXPECT_FLOAT_EQ(tank.AttackTimer(), 1 / tank.AppliedFireRate().y);
}

TEST_F(EnemyTankTest, ADeadTankTakesNothingAndItsWreckLandsOnLayerSeventeen) {
    cEnemyTank& tank = Tank();
    tank.Hit(10000, false, true);
    EXPECT_EQ(tank.GetObject().Layer(), 17);
    EXPECT_EQ(tank.SoundEngineId(), -1);
    // Read after the death, so the second hit is compared with the wreck's glow and not with a
    // living tank's.
    float glow = tank.EmissionValue();
    tank.Hit(5, false, true);
    EXPECT_FLOAT_EQ(tank.EmissionValue(), glow);
    EXPECT_FLOAT_EQ(tank.MeshHolderScaleX(), 1);
}

TEST_F(EnemyTankTest, TheJeepTakesItsTargetAsItStands) {
    // A target beyond its spawn: it drives away and never reaches the line.
    auto& jeep = Spawn<cEnemyHummer>(eEnemyType::HUMMER, {0, 0, 60}, {0, 0, 90});
    Run(1);
    EXPECT_GT(jeep.GetTransform().Position().z, 62);
    EXPECT_GT(jeep.Direction().z, 0);
    // A tank pulls the same target in front of itself.
    cEnemyTank& tank = Tank({10, 0, 60}, {10, 0, 90});
    // The target at z 90 lies behind the spawn at 60, so it is pulled to 60 - 0.1 = 59.9.
    EXPECT_FLOAT_EQ(tank.TargetPosition().z, 59.9f);
}

}  // namespace
