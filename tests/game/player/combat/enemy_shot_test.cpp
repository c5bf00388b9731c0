// Enemy shots in the real content: whose shot it is.
#include "engine/base/math.h"
#include "game/enemies/enemy_world.h"
#include "game/player/combat/bullet.h"

namespace {

using Enums::eObjectType;

class EnemyShotTest : public EnemyWorld {
protected:
    cBullet& Fire(eObjectType type, const engine::Vec3& from, const engine::Vec3& to, cEnemy* shooter) {
        engine::Object* object = Manager().m_Pool.Pop(type);
        EXPECT_NE(object, nullptr);
        cBullet& bullet = *object->GetComponent<cBullet>();
        bullet.Spawn(from, engine::math::LookRotation(to - from), 7, 1, shooter, nullptr, nullptr, nullptr);
        return bullet;
    }
    static cObjectDataManager& Manager() { return *Core::ObjectDataManager.Get(); }
    const engine::Vec3 kChest{0, 1, kPlayerZ};
};

// A shooter that went back to its pool and came out again is a new enemy:
// the shots it fired in its last life must not hurt as its own.
TEST_F(EnemyShotTest, AShotCountsOnlyForTheLifeThatFiredIt) {
    struct {
        const char* name;
        bool respawned;
        bool hurts;
    } const cases[] = {{"same life", false, true}, {"pooled and spawned again", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Player->m_HP->Spawn(m_Settings->m_PlayerHP);
        cEnemy& shooter = Spawn(Enums::eEnemyType::BASIC, {6, 0, 60}, {6, 0, 58});
        Run(0.1f);
        cBullet& shot = Fire(eObjectType::ENEMY_BULLET, {0, 1, kPlayerZ + 30}, kChest, &shooter);
        if (c.respawned) {
            shooter.Despawn();
            ASSERT_TRUE(shooter.InPool());
            cEnemy& again = Spawn(Enums::eEnemyType::BASIC, {6, 0, 60}, {6, 0, 58});
            ASSERT_EQ(&again, &shooter);  // the pool hands the same body back
            ASSERT_TRUE(again.IsAlive());
        }
        EXPECT_TRUE(RunUntil(3, [&] { return !shot.CollisionEnabled(); }));
        EXPECT_EQ(PlayerHP() < m_Settings->m_PlayerHP, c.hurts);
        shooter.Despawn();
        Run(0.1f);
    }
}

}  // namespace
