/*
 * Covers two kinds of soldier: one that fires rockets from where it stands, and a paratrooper that
 * falls from the sky and then runs. The rocket tests follow the attack timer through freezing and
 * through reuse from the pool, and check whether a corpse falls from its structure. The
 * paratrooper tests watch height and landing with the canopy whole, shot away, or its owner dead
 * or frozen. RunUntil waits for events whose moment is not fixed, and Run lets a known span pass.
 */
#include "game/enemies/soldiers/enemy_rocket_launcher.h"

#include <climits>

#include "engine/physics/rigidbody.h"
#include "game/enemies/enemy_world.h"
#include "game/enemies/soldiers/enemy_paratrooper.h"
#include "game/player/pickups/parachute.h"
#include "game/player/structures/structure.h"

namespace {

using Enums::eEnemyType;
using StandingSoldierTest = EnemyWorld;

TEST_F(StandingSoldierTest, ARocketSoldierNeverMovesAndFrozenFiresAtTheSlowedRate) {
    m_Settings->m_IceSlowdown = 0.5f;
    // Long enough that the ice cannot wear off before the test ends.
    m_Settings->m_IceDuration = 100;
    auto& soldier = Spawn<cEnemyRocketLauncher>(eEnemyType::ROCKET_LAUNCHER, {0, 0, 40}, {6, 0, 0});
    soldier.m_FireRate = {1, 1};
    engine::Vec3 at = soldier.GetTransform().Position();
    Run(0.1f);
    soldier.m_HP->SetMaxHP(100);
    // With 100 HP this hit does not kill, so the checks below hold for a soldier that is both
    // struck and frozen.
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
    // A rate of 0.25 means one shot in 4 s, so a timer above 3 is the interval that begins with a
    // shot.
    ASSERT_TRUE(RunUntil(5, [&] { return soldier.AttackTimer() > 3; }));  // it has fired once
    Run(1);
    float left = soldier.AttackTimer();
    soldier.Despawn();
    auto& again = Spawn<cEnemyRocketLauncher>(eEnemyType::ROCKET_LAUNCHER, {0, 0, 40}, {0, 0, 40});
    // The rest is only meaningful if the pool hands back the same object, so the test stops here
    // otherwise.
    ASSERT_EQ(&again, &soldier);
    EXPECT_FLOAT_EQ(again.AttackTimer(), left);
}

TEST_F(StandingSoldierTest, ARocketSoldierFallsFromARuinButNotFromAStandingStructure) {
    for (bool ruined : {false, true}) {
        SCOPED_TRACE(ruined);
        engine::Object& tower = engine::CreateObject("Tower");
        auto& structure = tower.AddComponent<cStructure>();
        structure.m_HP = &engine::CreateObject("HP", &tower.GetTransform()).AddComponent<cHP>();
        // A structure without HP counts as a ruin; 50 leaves it standing.
        structure.m_HP->SetMaxHP(ruined ? 0 : 50);
        // Up on the platform, never touching the ground.
        auto& soldier = Spawn<cEnemyRocketLauncher>(eEnemyType::ROCKET_LAUNCHER, {0, 8, 40}, {0, 8, 40});
        soldier.SetOriginStructure(&structure);
        EXPECT_FALSE(soldier.AutoAttackingDisabled());  // no watch tower outside a boss level
        Run(0.1f);
        soldier.Hit(1000, false, true);
        // On a ruin the corpse goes over to physics, with its collider on so that it can land. On
        // a standing structure it stays kinematic and needs no collider.
        EXPECT_EQ(soldier.GetComponent<engine::Rigidbody>()->IsKinematic(), !ruined);
        EXPECT_EQ(soldier.GetComponent<engine::CapsuleCollider>()->Enabled(), ruined);
    }
}

TEST_F(StandingSoldierTest, AParatrooperDropsStraightDownAndLandsSafelyUnshot) {
    auto& trooper = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {5, 0, 50}, {0, 0, 0});
    // The drop starts 100 above the height of 1.75 at which a trooper's root rests on the ground.
    EXPECT_FLOAT_EQ(trooper.GetTransform().Position().y, 101.75f);
    Run(1);
    // Enough HP to live through the two hits, one in the air and one on the ground.
    trooper.m_HP->SetMaxHP(100);
    trooper.Hit(1, false, true);  // in the air a hit lights it but does not stop its fall
    EXPECT_FLOAT_EQ(trooper.HitRecoilTimer(), 0);
    EXPECT_FLOAT_EQ(trooper.EmissionValue(), 0.5f);
    ASSERT_TRUE(RunUntil(15, [&] { return trooper.OnGround(); }));
    EXPECT_TRUE(trooper.IsAlive());
    // The target lies at the origin, so an unchanged x and z show that it did not steer toward it
    // during the fall.
    EXPECT_NEAR(trooper.GetTransform().Position().x, 5, 1e-3f);
    EXPECT_NEAR(trooper.GetTransform().Position().z, 50, 1e-3f);
    EXPECT_LT(trooper.Direction().z, 0);  // it turns to its target and runs
    trooper.Hit(1, false, true);
    // The same hit that left the recoil at 0 in the air now holds it for half a second.
    EXPECT_FLOAT_EQ(trooper.HitRecoilTimer(), 0.5f);
}

TEST_F(StandingSoldierTest, AParatrooperWhoseCanopyIsShotAwayFallsFastAndDiesOnLanding) {
    auto& shot = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {-10, 0, 50}, {0, 0, 0});
    // Dropped at the same time from the same height, it serves as the measure for the one that
    // loses its canopy.
    auto& safe = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {10, 0, 50}, {0, 0, 0});
    ASSERT_TRUE(RunUntil(10, [&] { return shot.GetTransform().Position().y < 45; }));
    Run(1);  // the canopies open below 50
    shot.m_Parachute->Hit(true);
    EXPECT_TRUE(shot.ParachuteShotAway());
    ASSERT_TRUE(RunUntil(10, [&] { return shot.Dead(); }));
    EXPECT_FALSE(shot.Despawned());
    EXPECT_FALSE(safe.OnGround());  // the one still under its canopy lands later
    EXPECT_TRUE(RunUntil(20, [&] { return safe.OnGround(); }));
    EXPECT_TRUE(safe.IsAlive());
}

TEST_F(StandingSoldierTest, AParatrooperKilledInTheAirOrByAHardLandingComesToRestOnTheGround) {
    auto& inAir = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {-10, 0, 50}, {0, 0, 0});
    auto& hard = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {10, 0, 50}, {0, 0, 0});
    ASSERT_TRUE(RunUntil(10, [&] { return inAir.GetTransform().Position().y < 45; }));
    Run(1);
    // Kills whatever HP the template gives.
    inAir.Hit(INT_MAX, false, true);
    // This one is still alive when its canopy goes; the landing kills it.
    hard.m_Parachute->Hit(true);
    ASSERT_TRUE(inAir.Dead());
    ASSERT_TRUE(RunUntil(10, [&] { return hard.Dead(); }));
    Run(2.5f);  // the corpses stay 3 s
    for (cEnemyParatrooper* trooper : {&inAir, &hard}) {
        ASSERT_FALSE(trooper->Despawned());
        EXPECT_NEAR(trooper->GetTransform().Position().y, 1.75f, 1e-3f);
        // The canopy folded away, or went when it was shot off.
        const engine::Transform* canopy = trooper->m_Parachute->m_MeshHolder.Get();
        EXPECT_TRUE(trooper->m_Parachute->CanopyScale() == 0 || !canopy->GetObject().ActiveInHierarchy());
    }
}

TEST_F(StandingSoldierTest, AFrozenParatrooperFallsMoreSlowly) {
    m_Settings->m_IceSlowdown = 0.5f;
    m_Settings->m_IceDuration = 100;
    auto& warm = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {-10, 0, 50}, {0, 0, 0});
    auto& frozen = Spawn<cEnemyParatrooper>(eEnemyType::PARATROOPER, {10, 0, 50}, {0, 0, 0});
    frozen.SetFrozen(true);
    Run(2);
    // Both started at the same height at the same moment, so a gap of more than 5 after 2 s comes
    // from the ice alone.
    EXPECT_GT(frozen.GetTransform().Position().y, warm.GetTransform().Position().y + 5);
}

}  // namespace
