/*
 * Tests the helicopter, the shooter drone and the plane, each spawned with a start position and a
 * target in a shared machine world. Hits are checked through the health left out of 100, and
 * movement by running the world for a set time and reading position, phase or target. Time matters
 * throughout, because phases, salvos and pauses advance only while the world runs.
 */
#include "game/enemies/air/enemy_helicopter.h"
#include "game/enemies/air/enemy_plane.h"
#include "game/enemies/air/enemy_shooter_drone.h"
#include "game/enemies/machine_world.h"

namespace {

using Enums::eEnemyType;
using AirKindsTest = MachineWorld;

TEST_F(AirKindsTest, HelicopterApproachHitsAreDampenedAndTruncated) {
    struct Case {
        int hit, taken;
    };
    // A quarter of the hit counts on the approach, with the fraction cut off: 3 becomes 0.75 and
    // so 0, 4 becomes 1.
    for (Case c : {Case{3, 0}, Case{4, 1}, Case{40, 10}}) {
        auto& helicopter = Spawn<cEnemyHelicopter>(eEnemyType::HELICOPTER, {0, 14, 100}, {0, 14, 60});
        helicopter.Hit(c.hit, false, true);
        EXPECT_EQ(helicopter.m_HP->GetHP(), 100 - c.taken) << c.hit;
        helicopter.Despawn();
    }
}

TEST_F(AirKindsTest, HelicopterIntroEndsOnlyWithoutASidewaysPart) {
    using Phase = cEnemyHelicopter::eHelicopterPhase;
    auto& straight = Spawn<cEnemyHelicopter>(eEnemyType::HELICOPTER, {0, 14, 100}, {0, 14, 60});
    auto& sideways = Spawn<cEnemyHelicopter>(eEnemyType::HELICOPTER, {-30, 14, 100}, {0, 14, 60});
    // Runs at most 250 frames of 0.02 s, 5 s in all, and stops at the phase change so that the
    // state is read right there.
    for (int frame = 0; frame < 250 && straight.m_Phase == Phase::INTRO; ++frame) Run(0.02f);
    EXPECT_EQ(straight.m_Phase, Phase::SHOOTING);
    EXPECT_FLOAT_EQ(straight.m_TargetPosition.y, 24);  // climbed 10 once over its depth
    Run(5);
    EXPECT_EQ(sideways.m_Phase, Phase::INTRO);  // it flies off sideways for good
    EXPECT_TRUE(sideways.IsAlive());
}

TEST_F(AirKindsTest, ASalvoLargerThanTheLaunchersGoesRoundAgain) {
    auto& helicopter = Spawn<cEnemyHelicopter>(eEnemyType::HELICOPTER, {0, 14, 100}, {0, 14, 60});
    helicopter.FireRockets({0, 3, 0}, 3, 1);
    EXPECT_EQ(Flying(), 1);
    // Just over 0.2 s, enough for one more rocket but not two; the first left at once.
    Run(0.21f);
    EXPECT_EQ(Flying(), 2);
    Run(0.21f);
    EXPECT_EQ(Flying(), 3);
    Run(0.5f);
    // Still three: the salvo has ended and none of its rockets has come down yet.
    EXPECT_EQ(Flying(), 3);
}

TEST_F(AirKindsTest, ADroneStandsStillForHalfASecondAfterEachHit) {
    auto& drone = Spawn<cEnemyShooterDrone>(eEnemyType::SHOOTER_DRONE, {0, 8, 60}, {0, 8, 20});
    Run(0.5f);
    drone.Hit(1, false, true);
    engine::Vec3 held = drone.GetTransform().Position();
    Run(0.4f);
    EXPECT_NEAR(drone.GetTransform().Position().z, held.z, 1e-3f);
    // Now 0.7 s after the hit, so the pause of half a second is over and the drone has had 0.2 s
    // to move on.
    Run(0.3f);
    EXPECT_LT(drone.GetTransform().Position().z, held.z - 0.5f);
}

TEST_F(AirKindsTest, FrozenDroneGunRunsSlowerButItFliesOn) {
    m_Settings->m_IceSlowdown = 0.5f;
    auto& drone = Spawn<cEnemyShooterDrone>(eEnemyType::SHOOTER_DRONE, {0, 8, 60}, {0, 8, 50});
    Run(2);  // at its side, waiting, then strafing
    ASSERT_TRUE(drone.m_Attacking);
    drone.SetFrozen(true);
    drone.m_AttackTimer = 1;
    float x = drone.GetTransform().Position().x;
    Run(1);
    // With a slowdown of 0.5 one second takes half a second off the timer. The tolerance leaves
    // room for whole frames.
    EXPECT_NEAR(drone.m_AttackTimer, 0.5f, 0.03f);
    EXPECT_GT(std::abs(drone.GetTransform().Position().x - x), 4);
}

TEST_F(AirKindsTest, PlaneHitsCountByHeight) {
    struct Case {
        float height;
        int hit, taken;
    };
    // Spawn height 40, swoop height 20: a quarter up high, all of it low.
    for (Case c : {Case{40, 3, 0}, Case{40, 8, 2}, Case{30, 8, 5}, Case{20, 8, 8}, Case{12, 8, 8}}) {
        auto& plane = Spawn<cEnemyPlane>(eEnemyType::PLANE, {0, 40, 400}, {0, 40, 0});
        plane.GetTransform().SetPosition({0, c.height, 400});
        plane.Hit(c.hit, false, true);
        EXPECT_EQ(plane.m_HP->GetHP(), 100 - c.taken) << c.height;
        plane.Despawn();
    }
}

TEST_F(AirKindsTest, PlaneSwoopsByGroundDistanceAndLeavesBehindThePlayer) {
    UseWaves({eEnemyType::PLANE});
    auto& plane = Spawn<cEnemyPlane>(eEnemyType::PLANE, {0, 40, 200}, {0, 40, 0});
    // The plane covers 90 units in 3 s, so half a second later it is about 95 ahead and the swoop
    // has begun in between.
    Run(3);
    EXPECT_FALSE(plane.m_Attacking);  // 110 ahead, high up
    Run(0.5f);
    EXPECT_TRUE(plane.m_Attacking);
    EXPECT_FLOAT_EQ(plane.m_TargetPosition.y, 20);
    Run(10);
    EXPECT_TRUE(plane.InPool());
    // A plane that flies off returns to the pool without counting as a kill.
    EXPECT_EQ(m_Waves->m_TotalEnemiesKilled, 0);
}

}  // namespace
