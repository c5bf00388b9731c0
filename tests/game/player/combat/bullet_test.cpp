/*
 * Fires pooled bullets and rockets at walls and soldiers and checks where each one ends, what
 * damage it does and which pooled effects it leaves. A test spawns its shots with Fire, steps the
 * world with Run, then reads the bullet's active flag, the target's HP or the count from Active.
 * An inactive bullet here means one that has gone back to its pool.
 */
#include "game/player/combat/bullet.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "game/core/effects/decal.h"
#include "game/enemies/soldiers/enemy_big.h"
#include "game/player/combat/combat_world.h"

namespace {

using Enums::eObjectType;

class BulletTest : public CombatWorld {
protected:
    // Speed is a factor, not units per second: 5 gives 2000 units a second, so the default 1
    // covers about 400 and 0.01 only about 4.
    cBullet& Fire(eObjectType type, const engine::Vec3& from, const engine::Vec3& direction, int damage = 3,
                  float speed = 1) {
        engine::Object* object = m_Pool->m_Pool.Pop(type);
        EXPECT_NE(object, nullptr);
        cBullet& bullet = *object->GetComponent<cBullet>();
        // The first of the four null pointers is the shooter, so shots fired here belong to no
        // enemy; the last test spawns its bullet by hand to fill it in.
        bullet.Spawn(from, engine::math::LookRotation(direction), damage, speed, nullptr, nullptr, nullptr, nullptr);
        return bullet;
    }
    // Counts the objects of a type that are in use, relying on popped objects staying children of
    // their type's holder. A type without a holder counts as 0, so a test can ask for blasts
    // before one was ever popped.
    int Active(eObjectType type) const {
        engine::Transform* holder = m_Pool->m_Pool.Holder(type);
        int count = 0;
        if (holder)
            for (engine::Transform* child : holder->Children()) count += child->GetObject().ActiveSelf() ? 1 : 0;
        return count;
    }
};

// At about 4 units a second with nothing in the way, only time can end this shot. The checks at
// 4.9 s and 5.2 s bracket the limit and leave the hub a frame or two to act.
TEST_F(BulletTest, AMissReturnsAfterFiveSeconds) {
    cBullet& bullet = Fire(eObjectType::PLAYER_BULLET, {0, 1, 0}, {0, 0, 1}, 3, 0.01f);
    Run(4.9f, 0.1f);
    EXPECT_TRUE(bullet.GetObject().ActiveSelf());
    Run(0.3f, 0.1f);
    EXPECT_FALSE(bullet.GetObject().ActiveSelf());
}

// The hub ends a registration a frame or two after it is asked to; a bullet
// popped again at once must still get its full five seconds.
TEST_F(BulletTest, ABulletReusedAtOnceGetsItsFullLifetime) {
    MakeWall({0, 1, 10}, {20, 20, 1}, 11);
    cBullet& first = Fire(eObjectType::PLAYER_BULLET, {0, 1, 0}, {0, 0, 1});
    // The wall's near face is at z 9.5 and the shot covers about 40 units in this one frame, so
    // the bullet is back while its five-second registration is still fresh.
    m_World.Frame(0.1f);
    ASSERT_FALSE(first.GetObject().ActiveSelf());  // hit the wall, back in the pool
    // First in, first out: the other bullet comes first, then this one again.
    cBullet& other = Fire(eObjectType::PLAYER_BULLET, {0, 1, 0}, {0, 0, -1}, 3, 0.01f);
    // The pool is stocked with two bullets, so the second pop from here must return the one that
    // just hit the wall. Both fly slowly away from the wall, leaving only the timer to end them.
    cBullet& again = Fire(eObjectType::PLAYER_BULLET, {2, 1, 0}, {0, 0, -1}, 3, 0.01f);
    ASSERT_EQ(&again, &first);
    ASSERT_NE(&other, &first);
    // A lifetime cut short by the old registration fails the check at 4.8 s; one that was never
    // started anew fails the check at 5.2 s.
    Run(4.8f, 0.1f);
    EXPECT_TRUE(again.GetObject().ActiveSelf());
    Run(0.4f, 0.1f);
    EXPECT_FALSE(again.GetObject().ActiveSelf());
    EXPECT_FALSE(other.GetObject().ActiveSelf());
}

TEST_F(BulletTest, TheSweepCatchesAThinWallAtAnySpeed) {
    // At 40 units per 0.02 s frame, positions alone would go 0, 40, 80 and step over a wall 0.05
    // thick at z 50. Only a test of the whole path between them finds it.
    MakeWall({0, 1, 50}, {4, 4, 0.05f}, 11);
    cBullet& bullet = Fire(eObjectType::PLAYER_BULLET, {0, 1, 0}, {0, 0, 1}, 3, 5);  // 2000 units a second
    Run(0.5f);
    EXPECT_FALSE(bullet.GetObject().ActiveSelf());
    EXPECT_FALSE(bullet.CollisionEnabled());
}

TEST_F(BulletTest, HeadshotIsStrictlyAboveTheMarker) {
    // Giving a soldier its own position as target keeps it standing in the line of fire.
    cEnemyBasic& level = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    cEnemyBasic& above = SpawnSoldier({6, 1.75f, 20}, {6, 1.75f, 20});
    // Raising the maximum also fills the points up to it, which is why the results below count
    // down from 100.
    level.m_HP->SetMaxHP(100);
    above.m_HP->SetMaxHP(100);
    Run(0.1f);
    Fire(eObjectType::PLAYER_BULLET, {0, 3, 0}, {0, 0, 1}, 5);  // marker at 1.75 + 1.25 = 3
    Fire(eObjectType::PLAYER_BULLET, {6, 3.01f, 0}, {0, 0, 1}, 5);
    Run(0.2f);
    EXPECT_EQ(level.m_HP->GetHP(), 95);
    // A headshot triples the damage: 5 becomes 15 and leaves 85. The shot at exactly 3 counts as a
    // body hit and takes 5.
    EXPECT_EQ(above.m_HP->GetHP(), 85);
}

// A hit leaves the impact of what it struck: the ground's decal, the heavy
// soldier's sparks on its body; a plain soldier and bare ground leave none,
// and bare ground is reported, as every ground is meant to carry one.
TEST_F(BulletTest, AHitPlaysTheImpactOfWhatItStruck) {
    engine::Object& ground = MakeWall({0, 1, 10}, {4, 4, 1}, 11);
    auto& decal = ground.AddComponent<cDecal>();
    decal.m_DecalType = eObjectType::IMPACT_GROUND_FX;
    MakeWall({20, 1, 10}, {4, 4, 1}, 11).SetName("BareGround");
    auto& heavy = SpawnSoldier<cEnemyBig>({40, 1.75f, 20}, {40, 1.75f, 20}, "heavy");
    SpawnSoldier({60, 1.75f, 20}, {60, 1.75f, 20});
    heavy.m_HP->SetMaxHP(100);
    Run(0.1f);
    // Capturing starts after the setup, so the error count covers the four shots alone.
    engine::log::Capture log;
    Fire(eObjectType::PLAYER_BULLET, {0, 1, 0}, {0, 0, 1});
    Fire(eObjectType::PLAYER_BULLET, {20, 1, 0}, {0, 0, 1});
    Fire(eObjectType::PLAYER_BULLET, {40, 1.75f, 0}, {0, 0, 1});
    Fire(eObjectType::PLAYER_BULLET, {60, 1.75f, 0}, {0, 0, 1});
    Run(0.3f);
    EXPECT_EQ(Active(eObjectType::IMPACT_GROUND_FX), 1);
    // This must stop the test on failure, because the next line indexes the holder's children.
    ASSERT_EQ(Active(eObjectType::IMPACT_METAL_FX_NODECAL), 1);
    const engine::Vec3 sparks = m_Pool->m_Pool.Holder(eObjectType::IMPACT_METAL_FX_NODECAL)->Children()[0]->Position();
    EXPECT_NEAR(sparks.x, 40, 0.7f);
    EXPECT_NEAR(sparks.z, 19, 1.5f);  // on the body, facing the shot
    // One error for four shots: the plain soldier also leaves no impact, but that is not reported.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
    EXPECT_TRUE(log.Contains("Decal is null! (BareGround)"));
}

TEST_F(BulletTest, ExplosiveBulletExplodesOnlyOnAKill) {
    cEnemyBasic& tough = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    cEnemyBasic& weak = SpawnSoldier({8, 1.75f, 20}, {8, 1.75f, 20});
    tough.m_HP->SetMaxHP(100);
    Run(0.1f);
    Fire(eObjectType::PLAYER_BULLET_EXPLOSIVE, {0, 1.75f, 0}, {0, 0, 1}, 5);
    Run(0.2f);
    EXPECT_EQ(Active(eObjectType::EXPLOSION_TRIGGER), 0);
    // A fresh soldier has 10 points, so 50 kills it at once. The blast stays out for 3 s, so it
    // can still be counted after 0.2 s.
    Fire(eObjectType::PLAYER_BULLET_EXPLOSIVE, {8, 1.75f, 0}, {0, 0, 1}, 50);
    Run(0.2f);
    EXPECT_TRUE(weak.Dead());
    EXPECT_EQ(Active(eObjectType::EXPLOSION_TRIGGER), 1);
}

TEST_F(BulletTest, RocketVanishesOnTheRemovalLayerButExplodesOnGround) {
    // The two walls differ only in place and layer, so the layer alone decides between vanishing
    // (27) and exploding (11).
    MakeWall({0, 1, 10}, {4, 4, 1}, 27);
    MakeWall({20, 1, 10}, {4, 4, 1}, 11);
    cBullet& lost = Fire(eObjectType::SECONDARY_WEAPON_ROCKET, {0, 1, 0}, {0, 0, 1});
    Run(0.5f);
    EXPECT_FALSE(lost.GetObject().ActiveSelf());
    EXPECT_EQ(Active(eObjectType::EXPLOSION_TRIGGER), 0);
    Fire(eObjectType::SECONDARY_WEAPON_ROCKET, {20, 1, 0}, {0, 0, 1});
    Run(0.5f);
    EXPECT_EQ(Active(eObjectType::EXPLOSION_TRIGGER), 1);
}

// An enemy rocket that misses bursts on the ground it lands on, but only the
// look of it: no blast volume comes with it.
TEST_F(BulletTest, EnemyRocketBurstsWhereItLandsWithoutABlast) {
    MakeWall({0, -0.5f, 0}, {200, 1, 200}, 11);
    // Falling one unit for each unit forward from height 10, the rocket meets the ground's top at
    // y 0 near z 10.
    cBullet& rocket = Fire(eObjectType::ENEMY_ROCKET, {0, 10, 0}, {0, -1, 1});
    Run(1);
    EXPECT_FALSE(rocket.GetObject().ActiveSelf());
    ASSERT_EQ(Active(eObjectType::ROCKET_EXPLOSION), 1);
    const engine::Vec3 burst = m_Pool->m_Pool.Holder(eObjectType::ROCKET_EXPLOSION)->Children()[0]->Position();
    EXPECT_NEAR(burst.y, 0, 0.3f);
    EXPECT_NEAR(burst.z, 10, 0.5f);
    EXPECT_EQ(Active(eObjectType::EXPLOSION_TRIGGER), 0);
}

TEST_F(BulletTest, EnemyBulletCountsAsTheEnemysEvenAfterItDies) {
    cEnemyBasic& shooter = SpawnSoldier({0, 1.75f, 40}, {0, 1.75f, 40});
    cEnemyBasic& victim = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    Run(0.1f);
    engine::Object* object = m_Pool->m_Pool.Pop(eObjectType::ENEMY_BULLET);
    cBullet& bullet = *object->GetComponent<cBullet>();
    bullet.Spawn({0, 1.75f, 38}, engine::math::LookRotation({0, 0, -1}), 4, 0.1f, &shooter, nullptr, nullptr, nullptr);
    EXPECT_FALSE(bullet.IsPlayerBullet());
    // The bullet needs almost half a second to cover the 18 units to the victim, so the shooter is
    // dead and pooled before it lands. Whose shot it is must therefore be settled at Spawn, not
    // looked up from the shooter later.
    shooter.Hit(100, false, true);
    shooter.Despawn();
    Run(1);
    EXPECT_FALSE(bullet.IsPlayerBullet());
    // Enemy fire hurts other soldiers too: 10 points less 4.
    EXPECT_EQ(victim.m_HP->GetHP(), 6);
}

}  // namespace
