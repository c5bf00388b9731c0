/*
 * Checks the player's charged weapons and what they launch: rocket, grenade burst, flamethrower,
 * flare and the bombing run a flare calls in. A launcher goes through Activate, then Fire, then
 * frames of the world, and the tests watch the objects taken from the pools and the kill count
 * that serves as its charge. The aim is a ray from a camera at the origin, so targets are placed
 * along +z. Launch arcs are checked by flying them step by step, and bombers by following their
 * position over time.
 */
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/player/combat/bullet.h"
#include "game/player/combat/flame_trigger.h"
#include "game/player/combat/grenade.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/player.h"
#include "game/player/secondary/bombing_run.h"
#include "game/player/secondary/flare.h"
#include "game/player/secondary/secondary_flamethrower.h"
#include "game/player/secondary/secondary_grenade_launcher.h"
#include "game/player/secondary/secondary_rocket_launcher.h"
#include "game/player/secondary/secondary_world.h"

namespace {

using Enums::eObjectType;

// A positive magnitude. The launch code is given this plain value, while Land falls at 3.5 times
// it, so the two agree only if the solver applies the same factor.
constexpr float kGravity = 9.81f;
constexpr int kTargetLayer = 10;
constexpr int kGroundLayer = 11;

// Flies a launch velocity under 3.5 g and returns where it comes back down
// to the height of `to`.
engine::Vec3 Land(engine::Vec3 position, engine::Vec3 velocity, float height) {
    // At this step a shell moves a few thousandths of a unit at a time, well inside the 0.05 the
    // landing checks allow. The loop covers 20 s of flight.
    const float dt = 1e-4f;
    for (int i = 0; i < 200000; ++i) {
        velocity.y -= 3.5f * kGravity * dt;
        position += velocity * dt;
        // Only a falling shell counts as landed; otherwise one launched from below the height
        // would be stopped on its first step.
        if (velocity.y < 0 && position.y <= height) return position;
    }
    return position;
}

// Sets up play with a camera, a player and a full charge, and offers builders for launchers and
// enemies. Launchers and targets sit on the camera's axis unless a test moves them.
class SecondaryWeaponsTest : public SecondaryWorld {
protected:
    void SetUp() override {
        SecondaryWorld::SetUp();
        SetGameState(cGameManager::eState::GAMEPLAY);
        // The view looks along +z from the origin; the player stands below it.
        engine::CreateObject("Camera").AddComponent<engine::Camera>();
        engine::Object& playerObject = engine::CreateObject("Player");
        // The player is never activated here, so the fixture fills in its aim mask and Core slot
        // by hand.
        playerObject.SetActive(false);
        m_Player = &playerObject.AddComponent<cPlayer>();
        // The crosshair ray has to see both layers: enemies to home on, and ground to shoot at
        // without homing.
        m_Player->m_AimHitMask = (1u << kTargetLayer) | (1u << kGroundLayer);
        Core::Player = m_Player;
        // Any count above zero would do to tell the outcomes apart: a spent charge reads 0 and a
        // kept one still reads 7.
        m_Stats->IncreaseStat(cGameStats::eStat::SECONDARY_ATTACK_KILLS, 7);
    }

    // A launcher of kind T whose muzzle sits at the origin, looking ahead.
    template <typename T>
    T& MakeLauncher() {
        engine::Object& object = engine::CreateObject("Launcher");
        // Held inactive until the muzzle and curve are set, so the launcher starts up complete.
        object.SetActive(false);
        T& launcher = object.AddComponent<T>();
        engine::Object& muzzle = engine::CreateObject("Muzzle", &object.GetTransform());
        launcher.m_SecondaryWeaponSpawnPoint = &muzzle.GetTransform();
        // A flat curve of 1 keeps upgrade boosts out of the damage figures.
        launcher.m_UpgradeBoostDamageMuliplierCurve = engine::Curve::Constant(0, 10, 1);
        object.SetActive(true);
        return launcher;
    }

    cEnemy& EnemyAhead(float z) {
        // The view ray runs at height 0, so the soldier is stood 1.75 lower to bring its body
        // across the crosshair.
        cEnemy& enemy = SpawnSoldier(engine::Vec3(0, -1.75f, z), engine::Vec3(0, -1.75f, z));
        return enemy;
    }

    cPlayer* m_Player = nullptr;
};

// The angle is fixed and only the speed is solved for, so some targets have no answer. The last
// one lies 38 up and 5 along, where a 30 degree line has climbed only about 2.9, and the result
// must be exactly zero.
TEST_F(SecondaryWeaponsTest, ALaunchLandsOnItsTargetOrIsZeroWhenOutOfReach) {
    const engine::Vec3 from(0, 2, 0);
    // Targets straight ahead, to both sides and behind, so the throw's heading is tested as well
    // as its range.
    for (const engine::Vec3& to :
         {engine::Vec3(0, 0, 30), engine::Vec3(12, 0, 25), engine::Vec3(-20, -3, 8), engine::Vec3(5, 1, -15)}) {
        SCOPED_TRACE(to.x);
        const engine::Vec3 v = cPlayerSecondaryWeapon::GetLaunchForce(from, to, kGravity);
        const engine::Vec3 landed = Land(from, v, to.y);
        EXPECT_NEAR(landed.x, to.x, 0.05f);
        EXPECT_NEAR(landed.z, to.z, 0.05f);
        // Always a 30 degree throw.
        EXPECT_NEAR(v.y / glm::length(v), 0.5f, 1e-4f);
    }
    // Too steep for 30 degrees: no solution.
    EXPECT_EQ(cPlayerSecondaryWeapon::GetLaunchForce(from, engine::Vec3(0, 40, 5), kGravity), engine::Vec3(0));
}

TEST_F(SecondaryWeaponsTest, LaunchSpeedsAreHeldBetweenTwentyAndSeventyFive) {
    struct Case {
        float in, out;
    };
    // The direction (0, 0.6, 0.8) has length 1, so the input is the speed itself. Zero must stay
    // zero: raised to 20, a throw with no solution would look like a real one.
    for (const Case& c : {Case{5, 20}, Case{40, 40}, Case{120, 75}, Case{0, 0}}) {
        const engine::Vec3 v = cPlayerSecondaryWeapon::ClampLaunchSpeed(engine::Vec3(0, 0.6f, 0.8f) * c.in);
        EXPECT_NEAR(glm::length(v), c.out, 1e-3f) << c.in;
    }
}

TEST_F(SecondaryWeaponsTest, RocketHomesOnTheEnemyUnderTheCrosshairAndEmptiesTheCharge) {
    auto& launcher = MakeLauncher<cPlayerSecondaryWeapon_RocketLauncher>();
    launcher.m_DamageMultiplier = 1.5f;
    cEnemy& enemy = EnemyAhead(30);
    launcher.Activate();
    ASSERT_TRUE(launcher.m_SecondaryWeaponActive);
    // The frame lets the physics take in the new enemy before the crosshair ray is cast.
    m_World.Frame(0.02f);

    launcher.Fire();
    const auto rockets = Active(eObjectType::SECONDARY_WEAPON_ROCKET);
    ASSERT_EQ(rockets.size(), 1u);
    const cBullet* rocket = rockets[0]->GetComponent<cBullet>();
    EXPECT_EQ(rocket->Damage(), 225);  // ceil(1.5 x 150)
    // The multiplier raises the direct hit only; the blast keeps its 150.
    EXPECT_EQ(rocket->m_ExplodeDamage, 150);
    EXPECT_TRUE(rocket->IsPlayerBullet());
    EXPECT_EQ(rocket->m_SecondaryShotHoming.Get(), &enemy);
    // Firing ends the active state and empties the kill count together, so the next charge starts
    // from nothing.
    EXPECT_FALSE(launcher.m_SecondaryWeaponActive);
    EXPECT_EQ(m_Stats->GetStat(cGameStats::eStat::SECONDARY_ATTACK_KILLS), 0);
}

TEST_F(SecondaryWeaponsTest, RocketAtTheGroundFliesStraightAndAMissKeepsTheCharge) {
    auto& launcher = MakeLauncher<cPlayerSecondaryWeapon_RocketLauncher>();
    launcher.Activate();
    launcher.Fire();  // nothing under the crosshair
    // With nothing hit there is no target point, so the launcher stays raised and may fire again,
    // as it does below once a wall stands in the way.
    EXPECT_TRUE(launcher.m_SecondaryWeaponActive);
    EXPECT_TRUE(Active(eObjectType::SECONDARY_WEAPON_ROCKET).empty());
    EXPECT_EQ(m_Stats->GetStat(cGameStats::eStat::SECONDARY_ATTACK_KILLS), 7);

    MakeWall(engine::Vec3(0, 0, 40), engine::Vec3(20, 20, 1), kGroundLayer);
    m_World.Frame(0.02f);
    launcher.Fire();
    const auto rockets = Active(eObjectType::SECONDARY_WEAPON_ROCKET);
    ASSERT_EQ(rockets.size(), 1u);
    // A wall is a valid target but carries no enemy, so the rocket has nothing to follow.
    EXPECT_EQ(rockets[0]->GetComponent<cBullet>()->m_SecondaryShotHoming.Get(), nullptr);
}

TEST_F(SecondaryWeaponsTest, GrenadeBurstLeavesOneByOneScatteredAboutTheFirst) {
    auto& launcher = MakeLauncher<cPlayerSecondaryWeapon_GrenadeLauncher>();
    launcher.m_Burst = 3;
    launcher.m_BurstTime = 0.2f;
    MakeWall(engine::Vec3(0, -3, 30), engine::Vec3(40, 1, 60), kGroundLayer);
    // The upright wall is what the crosshair ray meets, with its near face at z 24.5; the floor
    // below has its top at -2.5, out of the ray's way.
    MakeWall(engine::Vec3(0, 0, 25), engine::Vec3(20, 20, 1), kGroundLayer);
    m_World.Frame(0.02f);
    launcher.Activate();
    launcher.Fire();
    EXPECT_TRUE(Active(eObjectType::GRENADE).empty()) << "grenades leave on the launcher's frames";

    // Entry i holds the count after i + 1 frames of 0.02 s. 0.2 s is ten frames, so the second
    // grenade is due around entry 10 and the third around entry 20; the checks keep a frame or
    // more clear of both.
    std::vector<size_t> thrown;
    for (int frame = 0; frame < 30; ++frame) {
        m_World.Frame(0.02f);
        thrown.push_back(Active(eObjectType::GRENADE).size());
    }
    // The first at once, then 0.2 s apart (frame-grained), and no more.
    EXPECT_EQ(thrown[0], 1u);
    EXPECT_EQ(thrown[8], 1u);
    EXPECT_EQ(thrown[11], 2u);
    EXPECT_EQ(thrown[19], 2u);
    EXPECT_EQ(thrown[22], 3u);
    EXPECT_EQ(thrown[29], 3u);

    // Gravity leaves the way across the ground alone: each grenade still
    // heads within the scatter of the first throw.
    const engine::Vec3 first = glm::normalize(engine::Vec3(launcher.m_Force.x, 0, launcher.m_Force.z));
    for (engine::Object* object : Active(eObjectType::GRENADE)) {
        const engine::Vec3 v = object->GetComponent<engine::Rigidbody>()->Velocity();
        const engine::Vec3 flat = glm::normalize(engine::Vec3(v.x, 0, v.z));
        // Rounding can take the dot product of two unit vectors just above 1, where acos gives NaN
        // and the comparison would fail, hence the cap.
        EXPECT_LT(glm::degrees(std::acos(std::min(1.0f, glm::dot(first, flat)))), 2.6f);
    }
    EXPECT_EQ(launcher.m_BurstRemaining, 0);
}

// Stowed, its volume is off; raised, it is on; fired, the flame shows for
// three seconds (a second release starts them again), then everything goes
// out, the charge is spent and the launcher is ready to charge again.
TEST_F(SecondaryWeaponsTest, FlamethrowerBurnsForThreeSecondsFromTheLastRelease) {
    engine::Object* object = engine::Instantiate("flamethrower");
    ASSERT_NE(object, nullptr);
    auto& flamethrower = *object->GetComponent<cPlayerSecondaryWeapon_Flamethrower>();
    engine::Object* flame = flamethrower.m_Flame.Get();
    engine::Object* pilot = flamethrower.m_FlamePlaceholder.Get();
    // The damage volume is the collider on the trigger's object, switched separately from the
    // visible flame.
    engine::Collider* volume = flamethrower.m_FlameTrigger->GetObject().GetComponent<engine::Collider>();
    Run(0.5f);
    EXPECT_FALSE(volume->Enabled());
    EXPECT_FALSE(flame->ActiveSelf());
    EXPECT_FALSE(pilot->ActiveSelf());

    flamethrower.Activate();
    EXPECT_TRUE(flamethrower.m_SecondaryWeaponActive);
    EXPECT_TRUE(pilot->ActiveSelf());
    EXPECT_FALSE(flame->ActiveSelf());
    // The volume is on from the moment the weapon is raised, before any flame shows.
    EXPECT_TRUE(volume->Enabled());
    flamethrower.Fire();
    EXPECT_TRUE(flame->ActiveSelf());
    EXPECT_FALSE(pilot->ActiveSelf());
    Run(2);
    EXPECT_TRUE(flamethrower.m_SecondaryWeaponActive);  // no charge while it burns
    flamethrower.Fire();                                // a second release: three seconds from now
    // This is 4.5 s after the first release but only 2.5 s after the second, so a flame still
    // burning proves the timer started again. One more second takes it past three.
    Run(2.5f);
    EXPECT_TRUE(flame->ActiveSelf());
    EXPECT_TRUE(volume->Enabled());
    Run(1);
    EXPECT_FALSE(flame->ActiveSelf());
    EXPECT_FALSE(volume->Enabled());
    // Unlike the rocket, the charge is spent when the burn ends and not at the release.
    EXPECT_FALSE(flamethrower.m_SecondaryWeaponActive);
    EXPECT_EQ(m_Stats->GetStat(cGameStats::eStat::SECONDARY_ATTACK_KILLS), 0);
}

// The checks fall at 2.1, 5.1, 7.2 and 12.3 s after the throw: full glow, fade begun, dark but
// still active, and back in the pool.
TEST_F(SecondaryWeaponsTest, FlareBurnsFadesAndGoesBackToItsPoolKeepingItsPlace) {
    engine::Object* object = combat::PopObject(eObjectType::FLARE);
    ASSERT_NE(object, nullptr);
    object->GetTransform().SetPosition({4, 0, 30});
    object->SetActive(true);
    cFlare* flare = object->GetComponent<cFlare>();
    // A zero throw leaves the flare over the spot where it was placed, so x and z can be compared
    // at the end.
    flare->Throw(engine::Vec3(0));
    Run(2.1f);
    EXPECT_FLOAT_EQ(flare->m_CurrentEmission, 20);
    Run(3.0f);  // 5 s: the fade begins
    EXPECT_FLOAT_EQ(flare->m_TargetEmission, 0);
    Run(2.1f);
    EXPECT_FLOAT_EQ(flare->m_CurrentEmission, 0);
    EXPECT_TRUE(object->ActiveSelf());
    Run(5.1f);
    EXPECT_FALSE(object->ActiveSelf()) << "pooled 5 s after its last spark";
    EXPECT_TRUE(flare->IsPooled());
    // Where it lay, not where the pool put it.
    EXPECT_FLOAT_EQ(flare->TargetPosition().x, 4);
    EXPECT_FLOAT_EQ(flare->TargetPosition().z, 30);
}

// Adds flares, planes and a level type. A plane takes its course from a flare already thrown, and
// from the level type, which therefore has to be set before Plane is called.
class BomberTest : public SecondaryWeaponsTest {
protected:
    cFlare& ThrowFlare(const engine::Vec3& at) {
        engine::Object* object = combat::PopObject(eObjectType::FLARE);
        object->GetTransform().SetPosition(at);
        object->SetActive(true);
        cFlare* flare = object->GetComponent<cFlare>();
        flare->Throw(engine::Vec3(0));
        return *flare;
    }
    cBombingRun& Plane(cFlare& flare) {
        engine::Object* object = combat::PopObject(eObjectType::BOMBING_RUN);
        cBombingRun* plane = object->GetComponent<cBombingRun>();
        // The plane is not activated here, since Spawn does that along with placing it.
        plane->Spawn(&flare, 500);
        return *plane;
    }
    void SetLevelType(Enums::eLevelType type) {
        engine::Object& object = engine::CreateObject("Level");
        // The level is kept inactive and serves only to carry its data, which is why it is put
        // into the Core slot by hand.
        object.SetActive(false);
        cLevel& level = object.AddComponent<cLevel>();
        level.m_LevelData = std::make_shared<cLevelData>();
        level.m_LevelData->m_LevelType = type;
        Core::Level = &level;
    }
};

TEST_F(BomberTest, ComesFromBehindThePlayerBombsAlongTheFlareAndLeaves) {
    m_Player->GetTransform().SetPosition({0, 0, 10});
    cFlare& flare = ThrowFlare({6, 0, 40});
    cBombingRun& plane = Plane(flare);
    // It starts on the flare's x, 25 up, and at z -5, which is 15 behind the player. It bails out
    // at z 120, 80 beyond the flare.
    EXPECT_EQ(plane.GetTransform().Position(), engine::Vec3(6, 25, -5));
    EXPECT_EQ(plane.m_BailPosition, 120);

    m_World.Frame(0.02f);
    EXPECT_EQ(Active(eObjectType::BOMBING_RUN_BOMB).size(), 1u) << "the first bomb leaves at once";
    Run(2.0f);
    // Two bombs in just over two seconds: the first at once and one more since.
    EXPECT_EQ(Active(eObjectType::BOMBING_RUN_BOMB).size(), 2u);

    // It follows the flare across its path.
    flare.GetTransform().SetPosition({-3, 0, 40});
    m_World.Frame(0.02f);
    // The sideways move is complete within a single frame, with no easing.
    EXPECT_FLOAT_EQ(plane.GetTransform().Position().x, -3);

    // 125 units at 10 a second, then 5 s of climbing away.
    Run(10.5f);
    EXPECT_GT(plane.GetTransform().Position().y, 25);
    EXPECT_TRUE(plane.GetObject().ActiveSelf());
    // By now about 12.54 s have passed, just over the 12.5 s the run takes, so 5.2 s more covers
    // the whole climb.
    Run(5.2f);
    EXPECT_FALSE(plane.GetObject().ActiveSelf());
}

TEST_F(BomberTest, InAConvoyItCrossesTheRoadFromTheLeft) {
    SetLevelType(Enums::eLevelType::CONVOY);
    cFlare& flare = ThrowFlare({6, 0, 40});
    cBombingRun& plane = Plane(flare);
    // It starts 100 to the left of the flare and level with it along the road, and bails out 100
    // to the right, at x 106.
    EXPECT_EQ(plane.GetTransform().Position(), engine::Vec3(-94, 25, 40));
    EXPECT_EQ(plane.m_BailPosition, 106);
    Run(1.0f);
    // One second at 10 units a second takes it from -94 to -84; the tolerance covers the frame
    // steps.
    EXPECT_NEAR(plane.GetTransform().Position().x, -84, 0.3f);
    EXPECT_FLOAT_EQ(plane.GetTransform().Position().z, 40);
}

TEST_F(BomberTest, KeepsTheFlaresLastPlaceOnceItIsPooledOrThrownAgain) {
    cFlare& flare = ThrowFlare({6, 0, 40});
    cBombingRun& plane = Plane(flare);
    Run(1.0f);
    flare.PushToPool();
    Run(0.1f);
    EXPECT_FLOAT_EQ(plane.GetTransform().Position().x, 6) << "not the pool's origin";

    // The same flare thrown elsewhere belongs to another run.
    engine::Object& object = flare.GetObject();
    // The pool has to hand back the very same flare, or the rest would not show that the plane
    // tells one throw from the next.
    ASSERT_EQ(combat::PopObject(eObjectType::FLARE), &object);
    object.GetTransform().SetPosition({-20, 0, 80});
    object.SetActive(true);
    flare.Throw(engine::Vec3(0));
    Run(0.1f);
    EXPECT_FLOAT_EQ(plane.GetTransform().Position().x, 6);

    // A flare destroyed outright leaves the plane on its course.
    engine::Destroy(object);
    // The plane keeps flying after its flare is gone, so it must check that the flare still exists
    // on each frame before reading its position.
    Run(0.5f);
    EXPECT_FLOAT_EQ(plane.GetTransform().Position().x, 6);
}

}  // namespace
