/*
 * Sets off blasts, grenades, chain lightning and a flame near soldiers and checks who is hurt, how
 * much and for how long. Blasts, grenades and the chain controller are popped from the fixture's
 * pool and then started, while the flame is made straight from its template. Time limits are
 * tested by running the world to just before and just after them.
 */
#include "engine/physics/rigidbody.h"
#include "game/flow/level/level.h"
#include "game/player/combat/chain_lightning.h"
#include "game/player/combat/combat_world.h"
#include "game/player/combat/explosion_trigger.h"
#include "game/player/combat/flame_trigger.h"
#include "game/player/combat/grenade.h"

namespace {

using Enums::eObjectType;

class VolumesTest : public CombatWorld {
protected:
    cExplosionTrigger& Blast(const engine::Vec3& at, float size, int damage) {
        engine::Object* object = m_Pool->m_Pool.Pop(eObjectType::EXPLOSION_TRIGGER);
        // The place is set before Spawn, so the blast is armed where it belongs and not where the
        // pooled object last lay.
        object->GetTransform().SetPosition(at);
        auto& blast = *object->GetComponent<cExplosionTrigger>();
        // The last argument marks the blast as the player's own; the crew test passes false and
        // the helper's kind instead.
        blast.Spawn(size, damage, true);
        return blast;
    }
    cGrenade& Throw(const engine::Vec3& from, const engine::Vec3& velocity) {
        engine::Object* object = m_Pool->m_Pool.Pop(eObjectType::GRENADE);
        object->GetTransform().SetPosition(from);
        // A grenade is switched on here before its Throw, whereas a blast is left to its Spawn.
        object->SetActive(true);
        auto& grenade = *object->GetComponent<cGrenade>();
        grenade.Throw(30, velocity, 3, true);
        return grenade;
    }
};

TEST_F(VolumesTest, BlastHurtsOnlyWhileArmed) {
    cEnemyBasic& near = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    cEnemyBasic& late = SpawnSoldier({30, 1.75f, 20}, {30, 1.75f, 20});
    Run(0.1f);
    cExplosionTrigger& first = Blast({0, 1, 20}, 3, 4);
    // This blast goes off 20 units away from the second soldier, who is moved into it only after
    // it has stopped hurting.
    Blast({30, 1, 40}, 3, 4);
    Run(0.1f);
    // 10 less 4, taken once although the soldier stays inside for several frames.
    EXPECT_EQ(near.m_HP->GetHP(), 6);
    Run(0.15f);
    late.GetTransform().SetPosition({30, 1.75f, 40});  // walks in 0.25 s after the blast
    Run(0.2f);
    EXPECT_EQ(late.m_HP->GetHP(), 10);
    Run(3);
    EXPECT_FALSE(first.GetObject().ActiveSelf());  // back in the pool at 3 s
}

TEST_F(VolumesTest, ACrewBlastCountsItsKillsForItsKindOnly) {
    auto& level = engine::CreateObject("Level").AddComponent<cLevel>();
    // The level must be in its slot before the kills, as its tally is what the test reads;
    // TearDown empties the slot again.
    Core::Level = &level;
    cEnemyBasic& first = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    cEnemyBasic& second = SpawnSoldier({30, 1.75f, 20}, {30, 1.75f, 20});
    Run(0.1f);
    const int grenadier = int(Enums::eIncrementalUpgrade::HELPER_EXPLOSIVE);
    // The grenadier's blast kills one soldier, the player's own the other.
    engine::Object* crew = m_Pool->m_Pool.Pop(eObjectType::EXPLOSION_TRIGGER);
    crew->GetTransform().SetPosition({0, 1, 20});
    crew->GetComponent<cExplosionTrigger>()->Spawn(3, 100, false, grenadier);
    Blast({30, 1, 20}, 3, 100);
    Run(0.1f);
    ASSERT_FALSE(first.IsAlive());
    ASSERT_FALSE(second.IsAlive());
    // The whole map is compared, so the player's kill may neither raise the grenadier's count nor
    // add an entry of its own.
    EXPECT_EQ(level.m_AllyKills, (std::map<int, int>{{grenadier, 1}}));
}

TEST_F(VolumesTest, GrenadeExplodesAtRestAfterASecondOrAtFive) {
    MakeWall({0, -0.5f, 0}, {200, 1, 200}, 11);
    // Dropped from 0.3 without speed, it settles almost at once, so the checks at 0.98 s and 1.08
    // s bracket the second of rest.
    cGrenade& resting = Throw({0, 0.3f, 0}, {0, 0, 0});
    Run(0.98f);
    EXPECT_FALSE(resting.Exploded());
    Run(0.1f);
    EXPECT_TRUE(resting.Exploded());
    // High above everything, it never comes to rest.
    cGrenade& falling = Throw({500, 400, 0}, {0, 0, 0});
    Run(4.9f);
    EXPECT_FALSE(falling.Exploded());
    Run(0.2f);
    EXPECT_TRUE(falling.Exploded());
}

TEST_F(VolumesTest, GrenadeBlastSitsOnTheGround) {
    cGrenade& grenade = Throw({0, 30, 0}, {0, 0, 0});
    // Exploding by hand at height 30, with no frame run, separates the two results: the blast
    // volume drops to y 0, where it reaches soldiers, while the visible effect stays up at the
    // grenade.
    grenade.Explode();
    engine::Transform* holder = m_Pool->m_Pool.Holder(eObjectType::EXPLOSION_TRIGGER);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 1u);
    EXPECT_FLOAT_EQ(holder->Child(0).Position().y, 0);
    engine::Transform* effects = m_Pool->m_Pool.Holder(eObjectType::GRENADE_EXPLOSION);
    ASSERT_NE(effects, nullptr);
    EXPECT_GT(effects->Child(0).Position().y, 29);
}

TEST_F(VolumesTest, ChainStrikesEachEnemyOnceInRingsAndStops) {
    m_Settings->m_ElectricBulletRadius = 3;
    // One entry for each hop, holding its share of the damage: the first hop deals all 7, the
    // second half of it. The length of the list also limits the number of hops.
    m_Settings->m_ElectricBulletTargets = {1, 0.5f};
    cEnemyBasic& source = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    cEnemyBasic& ring1 = SpawnSoldier({2, 1.75f, 20}, {2, 1.75f, 20});
    // 4.5 from the source is beyond the radius of 3, but 2.5 from the first ring is within it, so
    // this soldier can be reached only through the chain.
    cEnemyBasic& ring2 = SpawnSoldier({4.5f, 1.75f, 20}, {4.5f, 1.75f, 20});
    // Also just 2.5 from its neighbour, so only the end of the list spares it.
    cEnemyBasic& ring3 = SpawnSoldier({7, 1.75f, 20}, {7, 1.75f, 20});
    for (cEnemyBasic* e : {&source, &ring1, &ring2, &ring3}) e->m_HP->SetMaxHP(100);
    Run(0.1f);
    engine::Object* object = m_Pool->m_Pool.Pop(eObjectType::CHAIN_LIGHTNING_CONTROLLER);
    auto& chain = *object->GetComponent<cChainLightning>();
    chain.Initialise(source.GetTransform(), 7);
    Run(0.3f);
    EXPECT_EQ(ring1.m_HP->GetHP(), 100);  // the first hop waits its delay
    Run(0.2f);
    EXPECT_EQ(ring1.m_HP->GetHP(), 93);
    Run(0.5f);
    EXPECT_EQ(ring2.m_HP->GetHP(), 96);  // ceil(7 x 0.5)
    Run(2);
    // The source is never struck by its own chain, and the first ring, though within reach of the
    // second, is not struck again.
    EXPECT_EQ(source.m_HP->GetHP(), 100);
    EXPECT_EQ(ring1.m_HP->GetHP(), 93);
    EXPECT_EQ(ring3.m_HP->GetHP(), 100);  // two hops, then the chain is done
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(VolumesTest, FlamesBurnTenPointsASecondWhileOn) {
    // The flame also sets soldiers on fire, and that burning would otherwise add to the points
    // counted below.
    m_Settings->m_FireDamage = 0;  // only the volume's own damage
    cEnemyBasic& inside = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 20});
    cEnemyBasic& outside = SpawnSoldier({20, 1.75f, 20}, {20, 1.75f, 20});
    inside.m_HP->SetMaxHP(100);
    outside.m_HP->SetMaxHP(100);
    engine::Object* object = engine::Instantiate("flame");
    object->GetTransform().SetPosition({0, 1.75f, 20});
    auto& flame = *object->GetComponent<cFlameTrigger>();
    flame.Activate();
    Run(0.1f);
    ASSERT_EQ(flame.EnemiesInside(), 1u);
    EXPECT_GT(inside.OnFireTimer(), 0);
    // Read after the first 0.1 s, as the flame may already have taken points by then; the second
    // that follows is measured from here.
    int before = inside.m_HP->GetHP();
    Run(1);
    EXPECT_EQ(inside.m_HP->GetHP(), before - 10);
    EXPECT_EQ(outside.m_HP->GetHP(), 100);
    flame.Deactivate();
    Run(1);
    // The soldier still stands in the volume, so the unchanged points show that Deactivate itself
    // stops the damage.
    EXPECT_EQ(inside.m_HP->GetHP(), before - 10);
}

}  // namespace
