/*
 * Plays the bosses through spawning, fighting, leaving and reviving, mostly frame by frame, and
 * checks the phases they pass through, their hit points and what they report to the wave manager.
 * Tests that depend on waves set them before spawning, because a boss's departure or death is
 * judged against them. The wave manager also carries the revive state, which a boss reads as it
 * spawns. Phase changes are observed by sampling after each short frame.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "engine/physics/collider.h"
#include "game/enemies/bosses/boss_helicopter.h"
#include "game/enemies/bosses/boss_plane.h"
#include "game/enemies/bosses/boss_tank.h"
#include "game/enemies/bosses/boss_watch_tower.h"
#include "game/enemies/bosses/enemy_gunner.h"
#include "game/enemies/machine_world.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/player/combat/attack_target_trigger.h"
#include "game/player/structures/weak_point.h"

namespace {

using Enums::eEnemyType;
using BossTest = MachineWorld;

size_t GunnersOut() { return cPoolingManager::GetEnemyPool(eEnemyType::GUNNER)->Active(); }

TEST_F(BossTest, ALeavingBossClearsTheFieldOnceAndIsNoKill) {
    for (eEnemyType kind : {eEnemyType::BOSS_HELICOPTER, eEnemyType::BOSS_TANK}) {
        SCOPED_TRACE(engine::EnumName(kind));
        // Both kinds share one stage, so the waves of the first pass are dropped before the second
        // pass sets its own.
        m_Stage->m_StageData->Waves.clear();
        UseWaves({kind, eEnemyType::BASIC});
        cEnemy& boss = Spawn<cEnemy>(kind, {0, 20, 60}, {0, 20, 30});
        cEnemy& soldier = Spawn<cEnemy>(eEnemyType::BASIC, {0, 1.75f, 40}, {0, 1.75f, 0}, 1);
        const int points = boss.m_HP->GetHP();
        boss.Despawn();
        EXPECT_FALSE(soldier.IsAlive());
        EXPECT_TRUE(boss.InPool());
        EXPECT_FALSE(boss.Dead());
        EXPECT_EQ(boss.m_HP->GetHP(), points);
        // The same 1 is expected on both passes, so the count must not carry over from the first
        // boss to the second.
        EXPECT_EQ(m_Waves->m_TotalEnemiesKilled, 1);  // the soldier only
    }
}

TEST_F(BossTest, HelicopterIntroTakesAQuarterOfEachHitTruncated) {
    auto& boss = Spawn<cBossHelicopter>(eEnemyType::BOSS_HELICOPTER, {0, 20, 100}, {0, 20, 60});
    boss.Hit(100, false, false);
    // A quarter of 100 is 25, and a quarter of 3 is 0.75, which truncates to 0: 400 - 25 - 0 =
    // 375. Rounding to the nearest would give 374.
    boss.Hit(3, false, false);
    EXPECT_EQ(boss.m_HP->GetHP(), 375);
    Run(4);
    // Checked first, because the full 100 taken below (375 to 275) holds only once the intro is
    // over.
    ASSERT_NE(boss.m_Phase, cBossHelicopter::eHelicopterPhase::INTRO);
    boss.Hit(100, false, false);
    EXPECT_EQ(boss.m_HP->GetHP(), 275);
}

TEST_F(BossTest, HelicopterCyclesVolleysStrafesAndItsGunner) {
    using Phase = cBossHelicopter::eHelicopterPhase;
    UseWaves({eEnemyType::BOSS_HELICOPTER});
    auto& boss = Spawn<cBossHelicopter>(eEnemyType::BOSS_HELICOPTER, {0, 20, 100}, {0, 20, 60});
    std::vector<Phase> seen{boss.m_Phase};
    cEnemy* firstGunner = nullptr;
    // The limit of 1500 frames is 30 s of play. The loop waits for the gunner himself and not
    // merely for his phase, so it also copes with a phase that starts a frame before he is seated.
    for (int frame = 0; frame < 1500 && firstGunner == nullptr; ++frame) {
        Run(0.02f);
        if (boss.m_Phase != seen.back()) seen.push_back(boss.m_Phase);
        if (boss.m_Phase == Phase::MACHINEGUN) firstGunner = boss.m_Gunner.m_Gunner.Get();
    }
    // Three volleys with a strafe between them, then the gunner; the intro is not part of the
    // repeating cycle.
    const std::vector<Phase> cycle{Phase::INTRO,    Phase::ROCKETS, Phase::SHOOTING,  Phase::ROCKETS,
                                   Phase::SHOOTING, Phase::ROCKETS, Phase::MACHINEGUN};
    EXPECT_EQ(seen, cycle);
    ASSERT_NE(firstGunner, nullptr);
    EXPECT_EQ(firstGunner->GetTransform().Parent(), boss.m_GunnerParent.Get());

    // The phase ends on its timer with the gunner alive; the next one seats
    // the same man again.
    Run(2.1f);
    EXPECT_NE(boss.m_Phase, Phase::MACHINEGUN);
    for (int frame = 0; frame < 1500 && boss.m_Phase != Phase::MACHINEGUN; ++frame) Run(0.02f);
    ASSERT_EQ(boss.m_Phase, Phase::MACHINEGUN);
    EXPECT_EQ(boss.m_Gunner.m_Gunner.Get(), firstGunner);
    // A count of 1 shows that he was reused and that no second man was taken from the pool beside
    // him.
    EXPECT_EQ(GunnersOut(), 1u);

    // Killing him ends the phase on the next frame.
    firstGunner->Hit(9999, false, true);
    Run(0.02f);
    EXPECT_EQ(boss.m_Phase, Phase::ROCKETS);
}

// Between volleys it hovers at its depth; chasing the depth harder than it
// can brake once made it swing ever wider until it flew past the player and
// left, which ended the level for a player who never fired.
TEST_F(BossTest, TheHelicopterHoldsItsDepthThroughItsCycles) {
    UseWaves({eEnemyType::BOSS_HELICOPTER});
    auto& boss = Spawn<cBossHelicopter>(eEnemyType::BOSS_HELICOPTER, {0, 20, 100}, {0, 20, 60});
    // The approach from z = 100 must be over before measuring starts, or it would count as the
    // farthest point.
    Run(8);  // in and over its depth
    float nearest = boss.GetTransform().Position().z, farthest = nearest;
    // 4000 frames are 80 s, enough for many volleys and for a slowly growing swing to show. The
    // loop stops early if the boss is gone, and the check for life below then fails.
    for (int frame = 0; frame < 4000 && boss.IsAlive(); ++frame) {
        Run(0.02f);
        nearest = std::min(nearest, boss.GetTransform().Position().z);
        farthest = std::max(farthest, boss.GetTransform().Position().z);
    }
    EXPECT_TRUE(boss.IsAlive());
    EXPECT_GT(nearest, 55);
    EXPECT_LT(farthest, 75);
}

TEST_F(BossTest, BossesComeBackWithTheirStoredPoints) {
    // The state has to be in place before the spawn, since that is when the boss takes its points
    // from it.
    m_Waves->m_ReviveState = {123};
    auto& helicopter = Spawn<cBossHelicopter>(eEnemyType::BOSS_HELICOPTER, {0, 20, 100}, {0, 20, 60});
    EXPECT_EQ(helicopter.m_HP->GetHP(), 123);
    EXPECT_EQ(helicopter.GetReviveState(), std::vector<int>{123});
    // A snapshot the bomber left (one value per engine) is refused.
    m_Waves->m_ReviveState = {40, 50};
    auto& tank = Spawn<cBossTank>(eEnemyType::BOSS_TANK, {0, 0, 80}, {0, 0, 10});
    // Two values do not fit a boss with a single hit point count, so the tank starts on its own
    // 500 and not on 40.
    EXPECT_EQ(tank.m_HP->GetHP(), 500);
}

TEST_F(BossTest, TankShellsFirstThenSendsItsGunnerAwayWithoutAKill) {
    using Phase = cBossTank::eTankPhase;
    UseWaves({eEnemyType::BOSS_TANK});
    auto& tank = Spawn<cBossTank>(eEnemyType::BOSS_TANK, {0, 0, 80}, {0, 0, 10});
    std::vector<Phase> seen{tank.m_Phase};
    int shells = 0;
    for (int frame = 0; frame < 1500 && seen.size() < 5; ++frame) {
        int before = Flying();
        Run(0.02f);
        // Launches are counted as rises in the number of shots in flight; a fall, when shells
        // land, counts as 0. Testing the last recorded phase as well catches a shell fired in the
        // very frame that leaves ROCKETS, which is why the count comes before the new phase is
        // recorded.
        if (tank.m_Phase == Phase::ROCKETS || seen.back() == Phase::ROCKETS) shells += std::max(Flying() - before, 0);
        if (tank.m_Phase != seen.back()) seen.push_back(tank.m_Phase);
    }
    EXPECT_EQ(seen,
              (std::vector<Phase>{Phase::MOVING, Phase::ROCKETS, Phase::MOVING, Phase::MACHINEGUN, Phase::MOVING}));
    EXPECT_EQ(shells, 3);
    EXPECT_EQ(m_Waves->m_TotalEnemiesKilled, 0);
    // The gunner is back in his pool while the kill count stays at 0: the end of the phase
    // withdrew him, nobody shot him.
    EXPECT_EQ(GunnersOut(), 0u);
    EXPECT_FALSE(tank.m_GunnerTarget->ActiveSelf());
}

TEST_F(BossTest, AnAttackTargetStopsTheTankForGood) {
    engine::Object& volume = engine::CreateObject("Line");
    volume.SetLayer(19);
    // The trigger lies across the tank's way from z = 80 to z = 10, so the tank has to drive
    // through it early on.
    volume.GetTransform().SetPosition({0, 1, 74});
    volume.AddComponent<engine::BoxCollider>().SetSize({20, 4, 1});
    volume.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    engine::Object& target = engine::CreateObject("Target");
    target.GetTransform().SetPosition({0, 1, 8});
    volume.AddComponent<cAttackTargetTrigger>().m_Target = &target.GetTransform();
    auto& tank = Spawn<cBossTank>(eEnemyType::BOSS_TANK, {0, 0, 80}, {0, 0, 10});
    Run(8);
    ASSERT_EQ(tank.m_AttackingTarget.Get(), &target.GetTransform());
    // Taken after the tank has met the trigger, so the next 10 s measure whether it stays put, not
    // how far it drove before.
    float z = tank.GetTransform().Position().z;
    Run(10);
    EXPECT_NEAR(tank.GetTransform().Position().z, z, 0.01f);
    EXPECT_EQ(tank.m_Phase, cBossTank::eTankPhase::MOVING);  // the phases no longer run
    EXPECT_GT(Flying(), 0);                                  // it shells the target instead
}

TEST_F(BossTest, OnlyTheBombersEnginesCanHurtIt) {
    UseWaves({eEnemyType::BOSS_PLANE});
    auto& plane = Spawn<cBossPlane>(eEnemyType::BOSS_PLANE, {5, 50, 300}, {0, 50, 0});
    EXPECT_EQ(plane.GetTransform().Position().x, 0);  // every pass starts on the centre line
    plane.Hit(9999, false, true);
    EXPECT_TRUE(plane.IsAlive());
    plane.m_Engines[0]->Hit(50, true);
    EXPECT_TRUE(plane.m_Veering);
    // Two engines of 50 points each, one of them gone: (0 + 50) / 100 = 0.5.
    EXPECT_FLOAT_EQ(plane.GetEngineHPPercentage(), 0.5f);
    EXPECT_EQ(plane.GetReviveState(), (std::vector<int>{0, 50}));
    plane.m_Engines[1]->Hit(50, true);
    EXPECT_TRUE(plane.Dead());
    EXPECT_TRUE(m_Waves->IsStageResolved());
}

TEST_F(BossTest, ARevivedBomberKeepsItsLostEnginesLost) {
    m_Waves->m_ReviveState = {0, 30};
    auto& plane = Spawn<cBossPlane>(eEnemyType::BOSS_PLANE, {0, 50, 300}, {0, 50, 0});
    EXPECT_TRUE(plane.m_Engines[0]->IsDead());
    EXPECT_FALSE(plane.m_Engines[1]->IsDead());
    EXPECT_EQ(plane.m_EnginesDestroyedCount, 1);
    // The lost engine still counts in the total: (0 + 30) / 100 = 0.3, not 30 / 50.
    EXPECT_FLOAT_EQ(plane.GetEngineHPPercentage(), 0.3f);
}

TEST_F(BossTest, TheBomberPassesAgainOnceItsEscortsAreDown) {
    UseWaves({eEnemyType::BOSS_PLANE, eEnemyType::BASIC});
    auto& plane = Spawn<cBossPlane>(eEnemyType::BOSS_PLANE, {0, 50, 300}, {0, 50, 0});
    cEnemy& escort = Spawn<cEnemy>(eEnemyType::BASIC, {0, 1.75f, 40}, {0, 1.75f, 0}, 1);
    Run(2);
    // It has to be well away from its start at 300 first, or the jump back after the escort's
    // death would not show.
    EXPECT_LT(plane.GetTransform().Position().z, 260);
    escort.Hit(9999, false, true);
    Run(0.02f);
    EXPECT_NEAR(plane.GetTransform().Position().z, 300, 1);
    EXPECT_TRUE(m_Waves->m_Waves[1]->m_IsSpawning);  // the escorts come again
}

TEST_F(BossTest, TheTowerBringsInItsKindsOnlyInPlay) {
    UseWaves({eEnemyType::BASIC});
    auto& point = engine::CreateObject("Point").AddComponent<cEnemySpawnPoint>();
    point.GetTransform().SetPosition({0, 0, 60});
    engine::Object& object = engine::CreateObject("Tower");
    // Kept inactive while its fields are filled, so that the tower does not start up before its
    // records are in place.
    object.SetActive(false);
    auto& tower = object.AddComponent<cBossWatchTower>();
    tower.m_RocketLauncherFireRate = {1, 1};
    // The first range is the delay in seconds and the second the number of enemies; equal ends
    // make both draws certain.
    cBossWatchTower::sBossWatchTowerEnemy pair{eEnemyType::BASIC, point, {1, 1}, {2, 2}};
    cBossWatchTower::sBossWatchTowerEnemy none{eEnemyType::BASIC, point, {1, 1}, {0, 0}};
    tower.m_WatchtowerEnemies = {pair, none};
    object.SetActive(true);
    const auto& extras = m_Waves->m_Waves[0]->m_AdditionalEnemies;

    m_Game->SetState(cGameManager::eState::TITLE_SCREEN);
    // Longer than the 1 s delay, so a timer that ran outside play would have brought enemies in by
    // now.
    Run(1.5f);
    EXPECT_TRUE(extras.empty());
    m_Game->SetState(cGameManager::eState::GAMEPLAY);
    Run(1.1f);
    EXPECT_EQ(extras.size(), 2u);
    // After 1.1 s in play the timer has run out once, at 1 s, and started again from 1: 1 - 0.1 =
    // 0.9. Time spent on the title screen does not count towards it.
    EXPECT_NEAR(tower.m_WatchtowerEnemySpawnTimers[0], 0.9f, 0.05f);
    // A draw of none leaves the timer run out: the record tries every frame.
    EXPECT_LE(tower.m_WatchtowerEnemySpawnTimers[1], 0);
}

}  // namespace
