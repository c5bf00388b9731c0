#include "game/enemies/bosses/boss_watch_tower.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/enemy_world.h"
#include "game/enemies/soldiers/enemy_rocket_launcher.h"
#include "game/flow/level/level.h"
#include "game/player/structures/structure.h"

namespace {

using Enums::eLevelType;
class WatchTowerTest : public EnemyWorld {
protected:
    // The running level, of the given type; the wave manager reads the same data.
    void UseLevel(eLevelType type) {
        if (!m_Level) {
            m_Level = &engine::CreateObject("Level").AddComponent<cLevel>();
            m_Level->m_LevelData = m_Waves->m_LevelDataOverride;
        }
        m_Waves->m_LevelDataOverride->m_LevelType = type;
    }
    cLevel* m_Level = nullptr;
};

// The real tower on its stage spot, with the soldiers its decks sent out.
struct Tower {
    engine::Object* root = nullptr;
    cBossWatchTower* controller = nullptr;
    std::vector<cStructure*> decks;
};

Tower Build(const char* name) {
    Tower made;
    engine::Object* object = engine::Instantiate(name);
    if (!object) return made;
    object->GetTransform().SetPosition({0, 0, 72});
    made.root = object;
    made.controller = object->GetComponent<cBossWatchTower>();
    object->GetComponentsInChildren(made.decks, true);
    return made;
}

bool Kinematic(const cEnemy& enemy) { return enemy.GetObject().GetComponent<engine::Rigidbody>()->IsKinematic(); }

// Takes the tower and every soldier it sent out off the field.
void Clear(Tower& tower) {
    std::vector<cEnemyRocketLauncher*> all;
    engine::World::Current().FindComponents<cEnemyRocketLauncher>(all);
    for (cEnemyRocketLauncher* soldier : all)
        if (soldier->IsAlive()) soldier->Despawn();
    engine::World::Current().Destroy(*tower.root);
}

std::vector<cEnemyRocketLauncher*> SoldiersOn(const cStructure& deck) {
    std::vector<cEnemyRocketLauncher*> found;
    std::vector<cEnemyRocketLauncher*> all;
    engine::World::Current().FindComponents<cEnemyRocketLauncher>(all);
    for (cEnemyRocketLauncher* soldier : all) {
        if (!soldier->GetObject().ActiveInHierarchy()) continue;
        const engine::Vec3 at = soldier->GetTransform().Position() - deck.GetTransform().Position();
        if (std::abs(at.y - 2) < 0.5f && std::abs(at.z) < 8) found.push_back(soldier);
    }
    return found;
}

TEST_F(WatchTowerTest, OnlyABossTowerHoldsItsSoldiersFire) {
    for (eLevelType type : {eLevelType::BOSS, eLevelType::NORMAL}) {
        SCOPED_TRACE(engine::EnumName(type));
        UseLevel(type);
        Tower tower = Build("enemies/bosses/boss_tower");
        ASSERT_NE(tower.controller, nullptr);
        ASSERT_EQ(tower.decks.size(), 3u);  // two decks of soldiers and the cabin
        cStructure& low = *tower.decks[0];
        ASSERT_TRUE(RunUntil(12, [&] { return low.ActiveEnemyCount() == 2; }));
        const bool boss = type == eLevelType::BOSS;
        for (cEnemyRocketLauncher* soldier : SoldiersOn(low)) EXPECT_EQ(soldier->AutoAttackingDisabled(), boss);
        EXPECT_EQ(tower.controller->m_ActiveRocketLaunchers.size() >= 2, boss);
        Clear(tower);
        Run(0.1f);
    }
}

TEST_F(WatchTowerTest, AFallenDeckTakesItsSoldiersDownAndOutOfTheTowersCommand) {
    UseLevel(eLevelType::BOSS);
    Tower tower = Build("enemies/bosses/boss_tower");
    ASSERT_NE(tower.controller, nullptr);
    cStructure& low = *tower.decks[0];
    cStructure& high = *tower.decks[1];
    ASSERT_TRUE(RunUntil(20, [&] { return low.ActiveEnemyCount() == 2 && high.ActiveEnemyCount() == 2; }));
    const auto& held = tower.controller->m_ActiveRocketLaunchers;
    ASSERT_EQ(held.size(), 4u);

    // One shot down while its deck stands: it leaves the tower's list and its
    // corpse stays where it died.
    std::vector<cEnemyRocketLauncher*> onLow = SoldiersOn(low);
    ASSERT_EQ(onLow.size(), 2u);
    onLow[0]->Hit(9999, false, true);
    EXPECT_EQ(held.size(), 3u);
    EXPECT_TRUE(Kinematic(*onLow[0]));

    // The deck falls: its blast kills the other soldier, who drops from the
    // ruin; the deck above and its soldiers are untouched.
    low.Hit(low.GetHP(), true);
    Run(0.3f);
    EXPECT_TRUE(low.IsDestroyed());
    EXPECT_FALSE(onLow[1]->IsAlive());
    EXPECT_FALSE(Kinematic(*onLow[1]));
    EXPECT_EQ(held.size(), 2u);
    EXPECT_FALSE(high.IsDestroyed());
    EXPECT_EQ(high.GetHP(), high.GetMaxHP());
    for (cEnemyRocketLauncher* soldier : SoldiersOn(high)) EXPECT_TRUE(soldier->IsAlive());
}

TEST_F(WatchTowerTest, TheTowerFiresOneHeldSoldierAtATimeAndEachFloorSparesTheNext) {
    UseLevel(eLevelType::BOSS);
    for (const char* name : {"enemies/bosses/boss_tower", "enemies/bosses/boss_tower_urban"}) {
        SCOPED_TRACE(name);
        Tower tower = Build(name);
        ASSERT_NE(tower.controller, nullptr);
        ASSERT_GE(tower.decks.size(), 3u);
        tower.controller->m_RocketLauncherFireRate = {2, 2};
        ASSERT_TRUE(RunUntil(20, [&] { return tower.controller->m_ActiveRocketLaunchers.size() >= 4; }));
        const int before = PlayerHP();
        Run(6);
        EXPECT_LT(PlayerHP(), before);  // rockets reach the player though none fires alone
        // Bringing down each floor in turn never brings down another.
        for (size_t i = 0; i < tower.decks.size(); ++i) {
            cStructure& deck = *tower.decks[i];
            deck.Hit(deck.GetHP(), true);
            Run(0.3f);
            for (size_t j = i + 1; j < tower.decks.size(); ++j)
                EXPECT_EQ(tower.decks[j]->GetHP(), tower.decks[j]->GetMaxHP()) << "floor " << j << " hurt by " << i;
        }
        Clear(tower);
        Run(0.1f);
    }
}

}  // namespace
