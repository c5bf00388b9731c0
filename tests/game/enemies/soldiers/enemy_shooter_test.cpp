/*
 * Checks when a rifleman stops to fire and when he gives it up, how fast and how well he shoots,
 * and how the wave manager's count of shooters follows him. Shots are seen in two ways, as active
 * bullets in the pool and as HP the player has lost. Tests that depend on the rate set m_FireRate
 * before he starts attacking, because the wait for the first shot is drawn from it.
 */
#include "game/enemies/soldiers/enemy_shooter.h"

#include "engine/physics/collider.h"
#include "game/enemies/enemy_world.h"

namespace {

using Enums::eEnemyType;

class EnemyShooterTest : public EnemyWorld {
protected:
    cEnemyShooter& Rifleman(const engine::Vec3& at, const engine::Vec3& target) {
        return Spawn<cEnemyShooter>(eEnemyType::SHOOTER, at, target);
    }
    int Flying() const {
        engine::Transform* holder = Core::ObjectDataManager->m_Pool.Holder(Enums::eObjectType::ENEMY_BULLET);
        int count = 0;
        // Without a holder for the bullets the count is simply 0.
        if (holder)
            for (engine::Transform* child : holder->Children()) count += child->GetObject().ActiveSelf() ? 1 : 0;
        return count;
    }
    engine::Object& Wall(const engine::Vec3& at, int layer) {
        engine::Object& wall = engine::CreateObject("Wall");
        wall.SetLayer(layer);
        wall.GetTransform().SetPosition(at);
        // Broad across his path and thin along it: centred at y = 1.75, the wall reaches 5 above
        // and 5 below that height.
        wall.AddComponent<engine::BoxCollider>().SetSize({10, 10, 1});
        return wall;
    }
};

TEST_F(EnemyShooterTest, HeStartsFiringOnceLevelWithHisTargetAndInRange) {
    // Range 55 ahead of the player at z = 8: the far one walks in to z = 63.
    cEnemyShooter& far = Rifleman({-4, 0, 90}, {-4, 0, 0});
    // He is within range from the start, but his target lies far to the side, so range alone must
    // not make him fire.
    cEnemyShooter& drifting = Rifleman({8, 0, 40}, {-30, 0, 0});
    Run(1);
    EXPECT_FALSE(far.Attacking());
    EXPECT_FALSE(drifting.Attacking());  // still drifting sideways
    ASSERT_TRUE(RunUntil(10, [&] { return far.Attacking(); }));
    EXPECT_NEAR(far.GetTransform().Position().z, 63, 0.3f);
    EXPECT_FLOAT_EQ(far.GetComponent<engine::CapsuleCollider>()->Height(), 2.5f);  // crouched
    float z = far.GetTransform().Position().z;
    Run(1);
    EXPECT_FLOAT_EQ(far.GetTransform().Position().z, z);
}

TEST_F(EnemyShooterTest, AWallOnHisLineEvenBehindThePlayerKeepsHimWalking) {
    Wall({0, 1.75f, -60}, 11);  // far behind the player, on his line
    cEnemyShooter& rifleman = Rifleman({0, 0, 40}, {0, 0, 0});
    Run(1);
    EXPECT_FALSE(rifleman.Attacking());
    // He has walked more than 2 units in that second, so he was not held up by a target he cannot
    // see.
    EXPECT_LT(rifleman.GetTransform().Position().z, 38);
}

TEST_F(EnemyShooterTest, LosingSightHeStandsAndWalksOn) {
    m_Settings->m_IceSlowdown = 1;
    cEnemyShooter& rifleman = Rifleman({0, 0, 40}, {0, 0, 0});
    rifleman.m_FireRate = {1, 1};
    ASSERT_TRUE(RunUntil(1, [&] { return rifleman.Attacking(); }));
    // Stands between him and the player, with him near z = 40.
    Wall({0, 1.75f, 30}, 11);
    ASSERT_TRUE(RunUntil(2, [&] { return !rifleman.Attacking(); }));
    EXPECT_FLOAT_EQ(rifleman.GetComponent<engine::CapsuleCollider>()->Height(), 3.5f);
    EXPECT_FLOAT_EQ(rifleman.Direction().z, -1);
    // At a rate of 1 the first shot waits 1 s, and he loses sight before that has passed.
    EXPECT_EQ(Flying(), 0);
}

TEST_F(EnemyShooterTest, TheFirstShotWaitsTheRateAsSecondsThenShotsComeAtTheRate) {
    cEnemyShooter& rifleman = Rifleman({0, 0, 40}, {0, 0, 0});
    rifleman.m_FireRate = {1, 2};
    ASSERT_TRUE(RunUntil(1, [&] { return rifleman.Attacking(); }));
    EXPECT_GE(rifleman.AttackTimer(), 1);
    EXPECT_LE(rifleman.AttackTimer(), 2);
    // 2.1 s covers the longest first wait of 2 s. After the shot the timer holds 1/2 to 1/1 s, and
    // the short frames let it be read before much of that has run off.
    ASSERT_TRUE(RunUntil(
        2.1f, [&] { return Flying() == 1; }, 0.01f));
    EXPECT_GE(rifleman.AttackTimer(), 0.49f);
    EXPECT_LE(rifleman.AttackTimer(), 1.01f);
}

TEST_F(EnemyShooterTest, HeFiresOutsidePlayToo) {
    m_Game->SetState(cGameManager::eState::LOADING);  // a state that changes nothing else
    cEnemyShooter& rifleman = Rifleman({0, 0, 40}, {0, 0, 0});
    rifleman.m_FireRate = {4, 4};
    EXPECT_TRUE(RunUntil(5, [&] { return Flying() > 0; }));
}

TEST_F(EnemyShooterTest, TheHeadCountFollowsEveryRiflemanOnce) {
    cEnemyShooter& a = Rifleman({0, 0, 90}, {0, 0, 0});
    cEnemyShooter& b = Rifleman({4, 0, 90}, {4, 0, 0});
    cEnemyShooter& c = Rifleman({-4, 0, 90}, {-4, 0, 0});
    EXPECT_EQ(m_Waves->m_TotalShooterEnemies, 3);
    a.Hit(1000, false, true);
    // A second hit on the dead man must not lower the count again.
    a.Hit(1000, false, true);
    EXPECT_EQ(m_Waves->m_TotalShooterEnemies, 2);
    b.Despawn();
    EXPECT_EQ(m_Waves->m_TotalShooterEnemies, 1);
    // Switched off without dying or despawning, he still has to leave the count.
    c.GetObject().SetActive(false);
    EXPECT_EQ(m_Waves->m_TotalShooterEnemies, 0);
    Run(3.5f);  // a's corpse goes back to its pool
    EXPECT_EQ(m_Waves->m_TotalShooterEnemies, 0);
}

TEST_F(EnemyShooterTest, AtAccuracyOneNoShotMissesAndAtZeroEveryShotDoes) {
    for (float accuracy : {1.0f, 0.0f}) {
        SCOPED_TRACE(accuracy);
        // Bullets still in the air would otherwise take HP after the refill and count for the next
        // rifleman.
        Run(1);  // the last one's shots land first
        m_Player->m_HP->Spawn(1000);
        cEnemyShooter& rifleman = Rifleman({accuracy * 4, 0, 40}, {accuracy * 4, 0, 0});
        rifleman.m_FireRate = {2, 2};
        ASSERT_TRUE(RunUntil(1, [&] { return rifleman.Attacking(); }));
        // Set during the 2 s wait before the first shot, so it holds for each of his shots.
        rifleman.m_AttackAccuracy = accuracy;
        // Shots fall at 2, 2.5, 3 and so on up to 5 s, about seven in all; asking for 5 hits
        // leaves room for those still in flight.
        Run(5);  // the first shot after 2 s, then one each half second
        int hits = (1000 - PlayerHP()) / rifleman.m_Damage;
        if (accuracy == 1) {
            EXPECT_GE(hits, 5);
        } else {
            EXPECT_EQ(hits, 0);
        }
        rifleman.Despawn();
    }
}

}  // namespace
