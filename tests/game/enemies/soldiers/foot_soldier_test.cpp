/*
 * Checks how a foot soldier runs, is held up, attacks and dies, using basic soldiers in the
 * CombatWorld fixture. They run toward smaller z at a speed of 4, so the expected positions follow
 * from the time that has passed. Hits, ice, an attack target and death each change that motion,
 * and the tests compare z before and after. The game state matters only for firing here: a soldier
 * takes up his target outside play as well.
 */
#include "game/enemies/soldiers/foot_soldier.h"

#include "game/player/combat/attack_target_trigger.h"
#include "game/player/combat/combat_world.h"

namespace {

using FootSoldierTest = CombatWorld;

TEST_F(FootSoldierTest, TargetBehindTheSpawnIsPulledTowardThePlayer) {
    // The target at z = 40 lies behind the spawn at z = 20, so it is moved to 0.1 ahead of him, at
    // 19.9.
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 20}, {3, 1.75f, 40});
    EXPECT_FLOAT_EQ(soldier.TargetPosition().z, 19.9f);
    EXPECT_LT(soldier.Direction().z, 0);
    EXPECT_FLOAT_EQ(soldier.Speed(), 4);
}

TEST_F(FootSoldierTest, RunsStraightAtATargetAheadAndEasesPastASideTarget) {
    cEnemyBasic& straight = SpawnSoldier({0, 1.75f, 40}, {0, 1.75f, 0});
    cEnemyBasic& side = SpawnSoldier({10, 1.75f, 40}, {8, 1.75f, 30});
    Run(1);
    EXPECT_NEAR(straight.GetTransform().Position().x, 0, 1e-4f);
    // One second at speed 4 takes him from 40 to 36.
    EXPECT_NEAR(straight.GetTransform().Position().z, 36, 0.1f);
    // The side target is 10 nearer in z, which takes about 2.5 s; after 3 s in all he has passed
    // it.
    Run(2);
    // Level with its target, the drift is gone and it runs on in z.
    EXPECT_FLOAT_EQ(side.Direction().x, 0);
    EXPECT_FLOAT_EQ(side.Direction().z, -1);
    EXPECT_NEAR(side.GetTransform().Position().x, 8, 0.1f);
}

TEST_F(FootSoldierTest, EachHitHoldsItStillForHalfASecond) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 40}, {0, 1.75f, 0});
    soldier.m_HP->SetMaxHP(100);
    // The hits fall at 0, 0.3 and 0.6 s, and each starts the half second anew instead of adding to
    // it. The hold therefore ends at 1.1 s; added up, it would last until 1.5 s and the last
    // check, at 1.3 s, would fail.
    for (int i = 0; i < 3; ++i) {
        soldier.Hit(1, false, true);
        Run(0.3f);
    }
    float z = soldier.GetTransform().Position().z;
    Run(0.1f);
    EXPECT_NEAR(soldier.GetTransform().Position().z, z, 1e-4f);  // 0.4 s after the last hit
    Run(0.3f);
    EXPECT_LT(soldier.GetTransform().Position().z, z - 0.3f);
}

TEST_F(FootSoldierTest, IceKeepsTheSlowedShareOfItsSpeed) {
    m_Settings->m_IceSlowdown = 0.5f;
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 40}, {0, 1.75f, 0});
    soldier.SetFrozen(true);
    Run(1);
    // Half of speed 4 for one second is 2 units, from 40 to 38.
    EXPECT_NEAR(soldier.GetTransform().Position().z, 38, 0.1f);
}

TEST_F(FootSoldierTest, AttacksItsTargetOnlyInPlay) {
    engine::Object& volume = MakeWall({0, 1.75f, 30}, {20, 4, 2}, 19);
    // As a trigger the volume does not block him; it only gives him its target.
    volume.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    engine::Object& target = engine::CreateObject("Target");
    target.GetTransform().SetPosition({0, 1.75f, 0});
    volume.AddComponent<cAttackTargetTrigger>().m_Target = &target.GetTransform();
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 40}, {0, 1.75f, 0});
    SetGameState(cGameManager::eState::TITLE_SCREEN);
    // The volume begins at z = 31, 9 units ahead or a little over 2 s away, so he has long been
    // inside when the state changes.
    Run(4);
    ASSERT_EQ(soldier.AttackingTarget(), &target.GetTransform());
    auto flying = [this] {
        engine::Transform* holder = m_Pool->m_Pool.Holder(Enums::eObjectType::ENEMY_BULLET);
        int count = 0;
        if (holder)
            for (engine::Transform* child : holder->Children()) count += child->GetObject().ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(flying(), 0);
    float z = soldier.GetTransform().Position().z;
    SetGameState(cGameManager::eState::GAMEPLAY);
    Run(0.1f);
    EXPECT_FLOAT_EQ(soldier.GetTransform().Position().z, z);  // it stands
    EXPECT_EQ(flying(), 1);                                   // the weapon fires at once, then waits its cooldown
    Run(1);
    EXPECT_EQ(flying(), 2);
}

TEST_F(FootSoldierTest, DeathLeavesAStillCorpse) {
    cEnemyBasic& soldier = SpawnSoldier({0, 1.75f, 40}, {0, 1.75f, 0});
    Run(0.5f);
    soldier.Hit(100, false, true);
    // Read right after the kill, with no frame between, so any later step of the corpse would
    // show.
    float z = soldier.GetTransform().Position().z;
    Run(1);
    EXPECT_FLOAT_EQ(soldier.GetTransform().Position().z, z);
    EXPECT_FALSE(soldier.GetComponent<engine::CapsuleCollider>()->Enabled());
}

}  // namespace
