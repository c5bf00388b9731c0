/*
 * Fires the gatling, burst and shotgun at known points and reads the results from the pooled
 * bullets, the muzzle directions and the guns' own counters. MakeGun builds a gun with neutral
 * multipliers, Fire takes its bullets from the pool, and Flying lists those still active. Most
 * firing tests set the damage directly, while a separate test covers how it is worked out. Bullets
 * stay in flight between shots, so a test that fires repeatedly and counts them has to switch the
 * old ones off.
 */
#include "game/player/weapons/player_weapon.h"

#include <algorithm>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/log.h"
#include "game/player/combat/bullet.h"
#include "game/player/combat/combat_world.h"
#include "game/player/player.h"
#include "game/player/weapons/player_weapon_burst.h"
#include "game/player/weapons/player_weapon_gatling.h"
#include "game/player/weapons/player_weapon_shotgun.h"

namespace {

class PlayerWeaponTest : public CombatWorld {
protected:
    // A gun of kind T at the origin with `spawns` spawn points 0.2 apart
    // along x, its curves all 1.
    template <typename T>
    T& MakeGun(size_t spawns, Enums::eLevelType levelType = Enums::eLevelType::NORMAL) {
        engine::Object& object = engine::CreateObject("Gun");
        // Kept off until the muzzles and curves are in place, so the gun does not wake half built.
        object.SetActive(false);
        T& gun = object.AddComponent<T>();
        for (size_t i = 0; i < spawns; ++i) {
            engine::Object& spawn = engine::CreateObject("Muzzle", &object.GetTransform());
            spawn.GetTransform().SetLocalPosition({0.2f * float(i), 0, 0});
            AddSpawn(gun, spawn.GetTransform());
        }
        // A constant 1 leaves the damage and fire rate as set, whatever pickup count or upgrade
        // level is looked up; tests replace a curve where they need it.
        gun.m_PickupFireRateMuliplierCurve = engine::Curve::Constant(0, 10, 1);
        gun.m_PickupBulletDamageMuliplierCurve = engine::Curve::Constant(0, 10, 1);
        gun.m_UpgradeBoostBulletDamageMuliplierCurve = engine::Curve::Constant(0, 10, 1);
        object.SetActive(true);
        // Set after waking, so the requested level type stands whatever waking put there.
        gun.m_LevelType = levelType;
        return gun;
    }
    static void AddSpawn(cPlayerWeapon_Gatling& gun, engine::Transform& spawn) { gun.BulletSpawn.push_back(&spawn); }
    static void AddSpawn(cPlayerWeapon_Shotgun& gun, engine::Transform& spawn) { gun.BulletSpawn.push_back(&spawn); }
    // The overloads hide that this gun has a single muzzle where the other two have a list. With
    // more than one spawn the last would replace the earlier ones.
    static void AddSpawn(cPlayerWeapon_Burst& gun, engine::Transform& spawn) { gun.BulletSpawn = &spawn; }

    // The player bullets in flight.
    std::vector<cBullet*> Flying() const {
        // Returns a snapshot: bullets fired or switched off later do not change a list already
        // taken. If the pool has no holder for the type the list is empty.
        std::vector<cBullet*> bullets;
        engine::Transform* holder = m_Pool->m_Pool.Holder(Enums::eObjectType::PLAYER_BULLET);
        if (!holder) return bullets;
        for (engine::Transform* child : holder->Children())
            if (child->GetObject().ActiveSelf())
                if (cBullet* bullet = child->GetObject().GetComponent<cBullet>()) bullets.push_back(bullet);
        return bullets;
    }
};

TEST_F(PlayerWeaponTest, GatlingSplitsTheShotOverItsBarrelsRoundingUp) {
    struct Case {
        size_t barrels;
        int damage;
        int each;
    };
    // 10 over 3 barrels is 3.33 and becomes 4 each, 12 in all; 1 over 5 is 0.2 and becomes 1 each,
    // so no barrel fires a bullet without damage.
    for (const Case& c : {Case{3, 10, 4}, Case{1, 10, 10}, Case{5, 1, 1}}) {
        SCOPED_TRACE(c.barrels);
        auto& gun = MakeGun<cPlayerWeapon_Gatling>(c.barrels);
        gun.m_BulletDamage = c.damage;
        const size_t before = Flying().size();
        gun.Fire({0, 0, 50}, Enums::eObjectType::PLAYER_BULLET);
        const std::vector<cBullet*> bullets = Flying();
        ASSERT_EQ(bullets.size(), before + c.barrels);
        for (cBullet* bullet : bullets) EXPECT_EQ(bullet->Damage(), c.each);
        // Switched off so that the next case checks its own bullets alone; otherwise the 4-point
        // bullets of the first case would be held against the 10 of the second.
        for (cBullet* bullet : bullets) bullet->GetObject().SetActive(false);
    }
}

TEST_F(PlayerWeaponTest, EveryBarrelTurnsToTheHitPoint) {
    auto& gun = MakeGun<cPlayerWeapon_Gatling>(2);
    gun.m_BulletDamage = 2;
    // The target lies off to the side and above, so muzzles left pointing straight ahead would
    // fail.
    const engine::Vec3 target{10, 5, 40};
    gun.Fire(target, Enums::eObjectType::PLAYER_BULLET);
    for (const auto& spawn : gun.BulletSpawn) {
        const engine::Vec3 wanted = engine::math::Normalized(target - spawn->Position());
        // A dot product above 0.9999 means within about 0.8 degrees of the wanted direction.
        EXPECT_GT(glm::dot(spawn->Forward(), wanted), 0.9999f);
    }
}

TEST_F(PlayerWeaponTest, AirFightBulletsFlyFiveTimesAsFast) {
    auto& normal = MakeGun<cPlayerWeapon_Gatling>(1);
    normal.m_BulletDamage = 1;
    normal.Fire({0, 0, 50}, Enums::eObjectType::PLAYER_BULLET);
    ASSERT_EQ(Flying().size(), 1u);
    // The speed is read before the bullet is switched off, since the pool may hand the same object
    // out again with a new speed.
    const float plain = Flying()[0]->AppliedSpeed();
    Flying()[0]->GetObject().SetActive(false);

    auto& air = MakeGun<cPlayerWeapon_Gatling>(1, Enums::eLevelType::AIR_FIGHT);
    air.m_BulletDamage = 1;
    air.Fire({0, 0, 50}, Enums::eObjectType::PLAYER_BULLET);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_FLOAT_EQ(Flying()[0]->AppliedSpeed(), plain * 5);
}

TEST_F(PlayerWeaponTest, BurstLeavesOneBulletPerIntervalAndRestartsOnFire) {
    auto& gun = MakeGun<cPlayerWeapon_Burst>(1);
    gun.m_BulletDamage = 1;
    gun.m_BurstTime = 0.05f;
    gun.Fire({0, 0, 50}, Enums::eObjectType::PLAYER_BULLET);
    EXPECT_EQ(Flying().size(), 0u);  // nothing leaves in Fire itself
    m_World.Frame(0.02f);
    // The first bullet waits for the next frame but not for the burst timer: 0.02 s is less than
    // the 0.05 s interval.
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->Damage(), 1);  // 1 / 4 rounds up
    EXPECT_EQ(gun.m_BurstBulletsLeft, 3);
    gun.Fire({0, 0, 50}, Enums::eObjectType::PLAYER_BULLET);  // a new burst of four
    // Firing again sets the count back to 4; adding the new burst to the 3 bullets left would give
    // 7.
    EXPECT_EQ(gun.m_BurstBulletsLeft, 4);
    // Frame-grained: with 0.02 s frames the timer of 0.05 s runs out in the
    // fourth frame after each bullet.
    std::vector<int> firedAt;
    for (int frame = 0; frame < 16; ++frame) {
        // A drop in the counter marks the frame in which a bullet left, without having to tell new
        // bullets from old ones in the pool.
        const int before = gun.m_BurstBulletsLeft;
        m_World.Frame(0.02f);
        if (gun.m_BurstBulletsLeft < before) firedAt.push_back(frame);
    }
    // Four bullets at 4 frames each fill the 16 frames of the loop.
    EXPECT_EQ(firedAt, (std::vector<int>{0, 4, 8, 12}));
}

TEST_F(PlayerWeaponTest, ShotgunFiresACrossAboutTheAimPoint) {
    auto& gun = MakeGun<cPlayerWeapon_Shotgun>(5);
    gun.m_BulletDamage = 10;
    // The 10 points are shared by five bullets, 2 each. The spread, also 2, is the angle in
    // degrees between the centre and an outer bullet.
    gun.m_BulletSpread = 2;
    gun.Fire({0, 0, 100}, Enums::eObjectType::PLAYER_BULLET);
    EXPECT_EQ(Flying().size(), 5u);
    for (cBullet* bullet : Flying()) EXPECT_EQ(bullet->Damage(), 2);
    const engine::Transform& centre = *gun.BulletSpawn[0];
    const engine::Vec3 forward = centre.Forward();
    // The outer muzzles sit at x = 0.2 to 0.8, yet all are 2 degrees from the centre. They turn
    // from the centre's direction; aimed at the point from their own places they would differ from
    // one another.
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(engine::math::Angle(forward, gun.BulletSpawn[i]->Forward()), 2, 1e-2f);
    // Points 1 and 2 tip up and down (about the right axis), 3 and 4 turn sideways.
    EXPECT_NEAR(gun.BulletSpawn[1]->Forward().x, gun.BulletSpawn[2]->Forward().x, 1e-4f);
    // The centre muzzle is at the origin and aims along z, so a pair tipped by opposite angles has
    // mirrored components. With an aim point off the axis these simple sign checks would not hold.
    EXPECT_NEAR(gun.BulletSpawn[1]->Forward().y, -gun.BulletSpawn[2]->Forward().y, 1e-4f);
    EXPECT_NEAR(gun.BulletSpawn[3]->Forward().y, gun.BulletSpawn[4]->Forward().y, 1e-4f);
    EXPECT_NEAR(gun.BulletSpawn[3]->Forward().x, -gun.BulletSpawn[4]->Forward().x, 1e-4f);
}

TEST_F(PlayerWeaponTest, DamageFollowsLevelTypeRevivesAndRoundsUp) {
    engine::Object& playerObject = engine::CreateObject("Player");
    // The player stays inactive and so does not wake; it is here to supply the revive count
    // through Core.
    playerObject.SetActive(false);
    cPlayer& player = playerObject.AddComponent<cPlayer>();
    Core::Player = &player;

    auto& gun = MakeGun<cPlayerWeapon_Gatling>(1);
    gun.m_PlayerBaseBulletDamage = 2.2f;
    gun.m_PlayerConvoyBulletDamage = 10;
    engine::log::Capture log;
    // With the curves at 1 the base of 2.2 is rounded up to 3.
    gun.RecalculateGunStats(0);
    EXPECT_EQ(gun.GetBulletDamage(), 3);
    // It runs on every pickup and revive: nothing of it reaches the info log.
    EXPECT_EQ(log.Count(engine::log::Level::Info), 0u);

    // The curve runs from 1 at 0 pickups to 2 at 4. The expected 5 also shows that rounding comes
    // last: rounding 2.2 to 3 before doubling would give 6.
    gun.m_PickupBulletDamageMuliplierCurve = engine::Curve::Linear(0, 1, 4, 2);
    gun.RecalculateGunStats(4);
    EXPECT_EQ(gun.GetBulletDamage(), 5);  // 2.2 x 2 = 4.4

    gun.m_LevelType = Enums::eLevelType::CONVOY;
    // The pickup curve goes back to 1 so that the convoy damage comes through unscaled.
    gun.m_PickupBulletDamageMuliplierCurve = engine::Curve::Constant(0, 10, 1);
    gun.RecalculateGunStats(0);
    EXPECT_EQ(gun.GetBulletDamage(), 10);  // the base damage is not used
    player.m_ReviveCount = 1;
    gun.RecalculateGunStats(0);
    EXPECT_EQ(gun.GetBulletDamage(), 11);
    player.m_ReviveCount = 3;
    gun.RecalculateGunStats(0);
    EXPECT_EQ(gun.GetBulletDamage(), 11);  // once, however many revives
}

TEST_F(PlayerWeaponTest, DisplayDamageGrowsByLevel) {
    auto& gun = MakeGun<cPlayerWeapon_Gatling>(1);
    EXPECT_FLOAT_EQ(gun.GetDisplayDamage(0), 50);
    // Ten levels of 2 percent compound to about 1.219, or 60.95; at level 0 the factor is 1 and
    // the plain 50 remains.
    EXPECT_NEAR(gun.GetDisplayDamage(10), 50 * std::pow(1.02f, 10.0f), 1e-3f);
}

TEST_F(PlayerWeaponTest, GatlingShakesWhileHeldAndSettlesAtItsOrigin) {
    auto& gun = MakeGun<cPlayerWeapon_Gatling>(1);
    engine::Object& part = engine::CreateObject("Barrels", &gun.GetTransform());
    const engine::Vec3 origin{0, 0.3f, 0.85f};
    part.GetTransform().SetLocalPosition(origin);
    // The shake lists are read side by side, one entry per shaken part, so they must have equal
    // lengths. The origin repeats the part's local position, the place it has to return to.
    gun.ShakeObjects = {&part.GetTransform()};
    gun.ShakeOriginPosition = {origin};
    gun.ShakeAmplitude = {{0.05f, 0.05f, -0.1f}};
    gun.ShakeFrequency = {10};
    gun.m_GunShakeTimers = {0};
    // The same part can also be turned, because rotating it leaves the local position checked
    // below alone.
    gun.RotateObjects = {&part.GetTransform()};
    gun.Rotations = {{0, 0, 360}};

    // The time scale is global and an earlier test may have changed it; the frame counts below
    // need real speed.
    engine::Time::SetScale(1);
    m_World.Frame(0.01f);
    gun.WeaponUpdate(true);
    const engine::Vec3 kicked = part.GetTransform().LocalPosition();
    EXPECT_NEAR(kicked.z, origin.z - 0.1f, 1e-5f);  // the z offset is the full amplitude
    EXPECT_FLOAT_EQ(gun.m_GunHolderRotationVelocity, 1);
    // A frequency of 10 makes a swing 0.1 s, or ten frames. Twelve frames land a little past the
    // change instead of on its edge, and the ten after that land at the same point of the next
    // swing.
    for (int i = 0; i < 12; ++i) {
        m_World.Frame(0.01f);
        gun.WeaponUpdate(true);
    }
    EXPECT_LT(engine::math::Distance(part.GetTransform().LocalPosition(), origin), 1e-5f);  // back after 0.1 s
    for (int i = 0; i < 10; ++i) {
        m_World.Frame(0.01f);
        gun.WeaponUpdate(true);
    }
    EXPECT_NEAR(part.GetTransform().LocalPosition().z, origin.z - 0.1f, 1e-5f);  // and out again

    // Released: the gun settles at its origin and the spin winds down by 1
    // per second.
    for (int i = 0; i < 50; ++i) {
        m_World.Frame(0.01f);
        gun.WeaponUpdate(false);
    }
    EXPECT_LT(engine::math::Distance(part.GetTransform().LocalPosition(), origin), 1e-5f);
    // 50 frames of 0.01 s take 0.5 off the full spin of 1.
    EXPECT_NEAR(gun.m_GunHolderRotationVelocity, 0.5f, 1e-4f);
}

}  // namespace
