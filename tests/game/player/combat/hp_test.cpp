/*
 * Works a soldier's cHP through direct damage, healing and changes of the maximum, and checks
 * limits, rounding, death and the bar. The numbers build on the 10 points a fresh soldier has.
 * Losing the last point also turns the owning soldier dead, so tests read both the component and
 * its owner.
 */
#include "game/player/combat/hp.h"

#include "game/player/combat/combat_world.h"

namespace {

using HpTest = CombatWorld;

TEST_F(HpTest, OverkillLeavesZeroAndKillsOnce) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 0});
    cHP& hp = *soldier.m_HP;
    hp.DecreaseHP(25);
    EXPECT_EQ(hp.GetHP(), 0);
    EXPECT_TRUE(soldier.Dead());
    EXPECT_EQ(soldier.DeadDuration(), 0);
    Run(1);
    hp.DecreaseHP(5);  // a dead owner is never dispatched twice
    EXPECT_EQ(hp.GetHP(), 0);
    // The clock kept running through the second hit; a repeated death would have set it back to 0.
    EXPECT_GT(soldier.DeadDuration(), 0.9f);
}

TEST_F(HpTest, FractionalDamageCarriesTheRemainder) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 0});
    cHP& hp = *soldier.m_HP;
    hp.DecreaseHP(0.4f);
    hp.DecreaseHP(0.4f);
    EXPECT_EQ(hp.GetHP(), 10);
    // The first two hits add up to 0.8, less than a whole point. The third makes 1.2: one point is
    // taken and 0.2 is kept for the next hit.
    hp.DecreaseHP(0.4f);
    EXPECT_EQ(hp.GetHP(), 9);
    EXPECT_NEAR(hp.GetHPLossReminder(), 0.2f, 1e-5f);
}

TEST_F(HpTest, HealingStopsAtTheMaximumAndNeverRevives) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 0});
    cHP& hp = *soldier.m_HP;
    hp.DecreaseHP(4);
    // 6 plus 10 is cut to the maximum of 10.
    hp.IncreaseHP(10);
    EXPECT_EQ(hp.GetHP(), 10);
    EXPECT_TRUE(hp.IsMaxHP());
    hp.DecreaseHP(10);
    hp.IncreaseHP(3);
    EXPECT_EQ(hp.GetHP(), 0);
    EXPECT_FLOAT_EQ(hp.GetHPPercentage(), 0);
}

TEST_F(HpTest, BarShowsOnlyWhileDamagedAndPopsBack) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 0});
    cHP& hp = *soldier.m_HP;
    // The bar is the very object that carries cHP, so the component must accept damage while its
    // own object is inactive.
    engine::Object& bar = hp.GetObject();
    EXPECT_FALSE(bar.ActiveSelf());
    hp.DecreaseHP(1);
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, 1);  // the pop shows from the next frame
    m_World.Frame(0.1f);
    EXPECT_NEAR(bar.GetTransform().LocalScale().x, 1.3f, 1e-4f);  // 1.4 less 1 unit per second
    Run(0.5f, 0.1f);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().y, 1);
    // Exactly the 9 points left: the bar hides at zero just as it does at full.
    hp.DecreaseHP(9);
    EXPECT_FALSE(bar.ActiveSelf());
}

TEST_F(HpTest, ZeroMaximumReadsAsEmpty) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 0});
    // With a maximum of 0 the fraction would be 0 / 0, so this case needs its own answer of 0.
    soldier.m_HP->SetMaxHP(0);
    EXPECT_FLOAT_EQ(soldier.m_HP->GetHPPercentage(), 0);
}

// An enemy back in its pool has points left; late damage must not kill it.
TEST_F(HpTest, PooledEnemyTakesNoDamage) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {0, 1.75f, 0});
    soldier.Despawn();
    ASSERT_FALSE(soldier.GetObject().ActiveSelf());
    soldier.m_HP->DecreaseHP(100);
    // Both ways in are tried, the HP component directly and the enemy's own Hit, as each must
    // refuse a pooled enemy.
    soldier.Hit(100, false, true);
    EXPECT_EQ(soldier.m_HP->GetHP(), 10);
    EXPECT_FALSE(soldier.Dead());
}

}  // namespace
