/*
 * Checks a troop truck together with the riflemen it carries: how they are seated, counted and
 * fired from, and what becomes of them when the truck dies, leaves or outlives them. Riders are
 * pooled shooters that the truck references in m_Shooters and the first wave lists as additional
 * enemies. The tests therefore follow three records at once: the seats, the pool and the wave
 * counters. Riders are collected before the truck is hit or despawned, so that they can still be
 * inspected afterwards.
 */
#include "game/enemies/vehicles/enemy_troop_truck.h"

#include "engine/physics/rigidbody.h"
#include "game/enemies/enemy_world.h"
#include "game/enemies/soldiers/enemy_shooter.h"
#include "game/flow/waves/wave.h"

namespace {

using Enums::eEnemyType;

class TroopTruckTest : public EnemyWorld {
protected:
    cEnemyTroopTruck& Truck(const engine::Vec3& at = {0, 0, 90}, const engine::Vec3& target = {0, 0, 40}) {
        return Spawn<cEnemyTroopTruck>(eEnemyType::TROOP_TRUCK, at, target);
    }
    // Skips seats whose reference is empty, so the result can be shorter than m_Shooters. The
    // plain pointers stay usable after the truck lets go, since riders return to a pool.
    std::vector<cEnemyShooter*> Riders(cEnemyTroopTruck& truck) {
        std::vector<cEnemyShooter*> riders;
        for (auto& ref : truck.m_Shooters)
            if (ref) riders.push_back(ref.Get());
        return riders;
    }
    // Looks at the first wave alone, which is where the riders of these tests are registered.
    size_t Extras() const { return m_Waves->m_Waves[0]->m_AdditionalEnemies.size(); }
};

TEST_F(TroopTruckTest, ItSeatsARiflemanPerSeatWhoFiresFromAnyDistanceStanding) {
    cEnemyTroopTruck& truck = Truck({0, 0, 190}, {0, 0, 150});
    std::vector<cEnemyShooter*> riders = Riders(truck);
    ASSERT_EQ(riders.size(), truck.m_ShooterHolders.size());
    EXPECT_EQ(Extras(), riders.size());
    EXPECT_EQ(m_Waves->m_TotalShooterEnemies, int(riders.size()));
    cEnemyShooter& rider = *riders[0];
    EXPECT_EQ(rider.GetTransform().Parent(), truck.m_ShooterHolders[0].Get());
    ASSERT_TRUE(RunUntil(1, [&] { return rider.Attacking(); }));  // 180 ahead of the player
    EXPECT_FLOAT_EQ(rider.GetComponent<engine::CapsuleCollider>()->Height(), 3.5f);
    // It parks at its target, and never turns on the way.
    engine::Quat heading = truck.GetTransform().Rotation();
    ASSERT_TRUE(RunUntil(20, [&] { return truck.Parked(); }));
    EXPECT_NEAR(truck.GetTransform().Position().z, 150, 0.3f);
    EXPECT_TRUE(truck.GetComponent<engine::Rigidbody>()->IsKinematic());
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1
    // for an unchanged heading.
    EXPECT_FLOAT_EQ(std::abs(glm::dot(truck.GetTransform().Rotation(), heading)), 1);
}

TEST_F(TroopTruckTest, DestroyedItThrowsOffAndKillsItsRidersAsThePlayersKills) {
    cEnemyTroopTruck& truck = Truck();
    std::vector<cEnemyShooter*> riders = Riders(truck);
    truck.Hit(1000, false, false);  // not the player's hit: the riders' deaths still are
    for (cEnemyShooter* rider : riders) {
        EXPECT_TRUE(rider->Dead());
        EXPECT_EQ(rider->GetTransform().Parent(), nullptr);
    }
    EXPECT_EQ(m_Waves->m_TotalEnemiesKilled, 0);  // extras are not tallied
    EXPECT_EQ(Extras(), 0u);
    EXPECT_EQ(m_Waves->m_TotalShooterEnemies, 0);
}

TEST_F(TroopTruckTest, LeavingItTakesItsLivingRidersSoTheirWaveCanEnd) {
    cEnemyTroopTruck& truck = Truck();
    std::vector<cEnemyShooter*> riders = Riders(truck);
    // One rider dies before the truck leaves. The loop below starts at 1 for that reason, while
    // the wave's list has to be empty of him as well.
    riders[0]->Hit(1000, false, true);
    truck.Despawn();
    EXPECT_EQ(Extras(), 0u);
    for (size_t i = 1; i < riders.size(); ++i) {
        EXPECT_TRUE(riders[i]->Despawned());
        EXPECT_TRUE(riders[i]->InPool());
    }
}

// A rider that went back to its pool is a plain rifleman in his next life,
// and the truck he once rode has no more claim on him.
TEST_F(TroopTruckTest, AFormerRiderIsHisOwnManAndSurvivesHisOldTruck) {
    cEnemyTroopTruck& truck = Truck();
    cEnemyShooter& rider = *Riders(truck)[0];
    rider.Hit(1000, false, true);
    ASSERT_TRUE(RunUntil(3.5f, [&] { return rider.InPool(); }));
    EXPECT_FALSE(rider.m_TroopTruck);
    EXPECT_NE(rider.GetTransform().Parent(), truck.m_ShooterHolders[0].Get());

    cEnemyShooter& walker = Spawn<cEnemyShooter>(eEnemyType::SHOOTER, {20, 0, 120}, {20, 0, 0});
    // The pool has to hand back the very same object. With a different one, the checks below would
    // say nothing about a reused rider.
    ASSERT_EQ(&walker, &rider);
    // A seated rider's body state must not survive into this life: a kinematic body would keep him
    // from walking by physics.
    EXPECT_FALSE(walker.GetComponent<engine::Rigidbody>()->IsKinematic());
    float z = walker.GetTransform().Position().z;
    Run(1);
    EXPECT_LT(walker.GetTransform().Position().z, z - 2);

    truck.Hit(1000, false, true);
    EXPECT_TRUE(walker.IsAlive());
}

TEST_F(TroopTruckTest, WithNoRoomInTheWavesTheSeatsStayEmpty) {
    // Done before the truck spawns, so no wave can take the riders as additional enemies when the
    // seats are filled.
    m_Waves->CompleteAllWaves();
    cEnemyTroopTruck& truck = Truck();
    EXPECT_TRUE(Riders(truck).empty());
    Run(1);
    // The death path also has to work with no riders to throw off.
    truck.Hit(1000, false, true);
    EXPECT_TRUE(truck.Dead());
}

}  // namespace
