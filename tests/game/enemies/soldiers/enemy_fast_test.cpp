/*
 * Follows the runner, the motorcycle and the car through their ways to end: going off at the
 * target, being shot, or getting past the player. Enemies are spawned through the EnemyWorld
 * fixture, and the harm they do is read from HP. A blast does its harm in later frames than the
 * death that sets it off, so those tests run on for 0.3 s before they look. The size of a blast is
 * read from the active triggers in the object pool instead.
 */
#include "game/enemies/soldiers/enemy_fast.h"

#include "game/enemies/enemy_world.h"
#include "game/enemies/soldiers/enemy_basic.h"

namespace {

using Enums::eEnemyType;
using EnemyFastTest = EnemyWorld;

// Gives null when the enemy has no child of that name.
engine::Object* Child(cEnemy& enemy, const char* name) {
    engine::Transform* child = enemy.GetTransform().Find(name);
    return child ? &child->GetObject() : nullptr;
}

TEST_F(EnemyFastTest, ARunnerAtItsTargetBlowsItselfUpThereAndCountsAsAKill) {
    auto& runner = Spawn<cEnemyFast>(eEnemyType::FAST, {0, 0, 40}, {0, 0, 0});
    ASSERT_TRUE(RunUntil(10, [&] { return runner.Dead(); }));
    EXPECT_FALSE(runner.Despawned());
    EXPECT_GT(runner.GetTransform().Position().z, 12);  // it went off at the volume, short of the player
    Run(0.3f);
    // The blast sat on the player (the volume's target), at the target's strength.
    EXPECT_EQ(PlayerHP(), m_Settings->m_PlayerHP - runner.DamageToTarget());
}

TEST_F(EnemyFastTest, ARunnerShotDeadHurtsWhatStandsAroundIt) {
    auto& runner = Spawn<cEnemyFast>(eEnemyType::FAST, {0, 0, 60}, {0, 0, 0});
    auto& near = Spawn<cEnemyBasic>(eEnemyType::BASIC, {1.5f, 0, 60}, {1.5f, 0, 60});
    auto& far = Spawn<cEnemyBasic>(eEnemyType::BASIC, {12, 0, 60}, {12, 0, 60});
    // With 200 HP neither neighbour can die of the blast, so the loss can be read off exactly.
    // SetMaxHP also fills the HP, as the untouched 200 of the far one shows.
    near.m_HP->SetMaxHP(200);
    far.m_HP->SetMaxHP(200);
    runner.Hit(100, false, true);
    Run(0.3f);
    EXPECT_EQ(near.m_HP->GetHP(), 200 - runner.m_ExplosionDamage);
    EXPECT_EQ(far.m_HP->GetHP(), 200);
    EXPECT_EQ(PlayerHP(), m_Settings->m_PlayerHP);
}

TEST_F(EnemyFastTest, ACarHasNoHeadAndShowsItsDamage) {
    auto& car = Spawn<cEnemyFast>(eEnemyType::CAR, {0, 0, 90}, {0, 0, 0});
    car.m_HP->SetMaxHP(100);
    car.Hit(10, true, true);
    EXPECT_EQ(car.m_HP->GetHP(), 90);  // no headshot multiplier
    EXPECT_FLOAT_EQ(car.EmissionValue(), 0.5f);
    struct Row {
        int damage;
        bool smoke, fire;
    };
    // The rows build on the hit above and on each other, so their order matters: 90 - 30 = 60
    // brings smoke, then 60 - 20 = 40 adds fire.
    for (Row row : {Row{30, true, false}, Row{20, true, true}}) {  // to 60 %, then to 40 %
        car.Hit(row.damage, false, true);
        EXPECT_EQ(Child(car, "Smoke")->ActiveSelf(), row.smoke);
        EXPECT_EQ(Child(car, "Fire")->ActiveSelf(), row.fire);
    }
    EXPECT_FLOAT_EQ(car.MeshHolderScaleX(), 1);  // no pulse on a vehicle
}

TEST_F(EnemyFastTest, AVehicleThatGetsPastHurtsThePlayerOnlyWhilePlayGoesOn) {
    struct Row {
        eEnemyType type;
        cGameManager::eState state;
        bool hurts;
    };
    const Row rows[] = {
        {eEnemyType::MOTORCYCLE, cGameManager::eState::GAMEPLAY, true},
        {eEnemyType::CAR, cGameManager::eState::GAMEPLAY, true},
        {eEnemyType::FAST, cGameManager::eState::GAMEPLAY, false},
        // Its leaving may have just won the level: that win must stand.
        {eEnemyType::MOTORCYCLE, cGameManager::eState::LEVEL_COMPLETE, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(engine::EnumName(row.type));
        m_Game->SetState(row.state);
        // Refilled for each row, so the damage of one vehicle does not carry over to the next.
        m_Player->m_HP->Spawn(100);
        // It starts at z = -20, already behind the player, and is gone within 0.1 s; 20 to the
        // side it does not touch the player on its way.
        auto& enemy = Spawn<cEnemyFast>(row.type, {20, 0, -20}, {20, 0, -40});
        Run(0.1f);
        EXPECT_TRUE(enemy.Despawned());
        EXPECT_EQ(PlayerHP(), row.hurts ? 100 - enemy.DamageToTarget() : 100);
    }
}

TEST_F(EnemyFastTest, ACarsBlastIsTwiceAMotorcyclesOfTheSameSize) {
    auto& bike = Spawn<cEnemyFast>(eEnemyType::MOTORCYCLE, {-20, 0, 80}, {-20, 0, 0});
    auto& car = Spawn<cEnemyFast>(eEnemyType::CAR, {20, 0, 80}, {20, 0, 0});
    // Both get the same size, so any difference between the blasts comes from the kind alone.
    car.m_ExplosionSize = bike.m_ExplosionSize = 4;
    bike.Hit(1000, false, true);
    car.Hit(1000, false, true);
    std::vector<float> sizes;
    cObjectDataManager* objects = Core::ObjectDataManager.Get();
    // No frame runs between the kills and this count, so both blasts are still active.
    for (engine::Transform* blast : objects->m_Pool.Holder(Enums::eObjectType::EXPLOSION_TRIGGER)->Children())
        if (blast->GetObject().ActiveSelf()) sizes.push_back(blast->LocalScale().x);
    ASSERT_EQ(sizes.size(), 2u);
    // Taking the larger and the smaller makes the check independent of the order of the children
    // in the holder.
    EXPECT_FLOAT_EQ(std::max(sizes[0], sizes[1]), 2 * std::min(sizes[0], sizes[1]));
}

}  // namespace
