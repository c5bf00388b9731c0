/*
 * Drives the closing slow-motion shot by hand: a hit is registered, then the manager either
 * completes the level at once or steps through flight, freeze, explosion and results. Two tests
 * set the manager's timers and targets directly and call StepShot with a chosen time step, so no
 * frame loop or weapon is needed. The game state, the global time scale and the haptics counter
 * show which phase has been reached.
 */
#include "game/flow/slowmotion/slow_motion_manager.h"

#include "engine/platform/haptics.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/game_fixture.h"
#include "game/core/settings/settings.h"
#include "game/core/time_manager.h"
#include "game/enemies/enemy.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/player/combat/bullet.h"
#include "game/player/structures/structure.h"
#include "quenlo/quenlo.h"

namespace {

using eState = cGameManager::eState;
using Enums::eEnemyType;

class SlowMotionTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartSaves();
        m_Settings = &engine::CreateObject("Settings").AddComponent<cSettings>();
        m_Settings->m_SlowMotionUsed = true;
        engine::CreateObject("Hub").AddComponent<cTimeManager>();
        m_Game = &engine::CreateObject("GameManager").AddComponent<cGameManager>();
        m_Game->SetState(eState::GAMEPLAY);
        m_Shot = &engine::CreateObject("SlowMotion").AddComponent<cSlowMotionManager>();
    }
    void TearDown() override {
        // The scale is set through a static call and the phase test sets it to 0, so it is put
        // back here, not left for the next test to inherit.
        engine::Time::SetScale(1);
        quenlo::Quenlo::Shutdown();
        GameFixture::TearDown();
    }
    cEnemy& MakeEnemy(eEnemyType type) {
        cEnemy& enemy = engine::CreateObject("Enemy").AddComponent<cEnemy>();
        enemy.m_EnemyType = type;
        return enemy;
    }

    cSettings* m_Settings = nullptr;
    cGameManager* m_Game = nullptr;
    cSlowMotionManager* m_Shot = nullptr;
};

TEST_F(SlowMotionTest, WithoutAFitTargetTheLevelCompletesAtOnce) {
    cEnemy& soldier = MakeEnemy(eEnemyType::BASIC);
    cEnemy& plane = MakeEnemy(eEnemyType::PLANE);
    struct Case {
        const char* what;
        bool used;
        cEnemy* enemy;
    };
    // Each row breaks one condition and keeps the rest: the setting is off for a target that would
    // fit, the target is a plane, or there is neither an enemy nor a structure.
    for (const Case& c : {Case{"setting off", false, &soldier}, Case{"a plane", true, &plane},
                          Case{"another's bullet", true, nullptr}}) {
        // The previous row ended in LEVEL_COMPLETE; without this reset the later rows would pass
        // on the state it left behind.
        m_Game->SetState(eState::GAMEPLAY);
        m_Settings->m_SlowMotionUsed = c.used;
        m_Shot->RegisterSlowMotionHitPoint({0, 1, 30}, c.enemy, nullptr);
        m_Shot->TryActivateSlowMotion();
        EXPECT_EQ(m_Game->GetState(), eState::LEVEL_COMPLETE) << c.what;
        EXPECT_FALSE(m_Shot->IsSlowMotionActive()) << c.what;
    }
}

TEST_F(SlowMotionTest, TheShotRunsItsPhasesOnUnscaledTime) {
    cEnemy& soldier = MakeEnemy(eEnemyType::BASIC);
    soldier.GetTransform().SetPosition({0, 0, 40});
    m_Shot->RegisterSlowMotionHitPoint({0, 1, 40}, &soldier, nullptr);
    // As SlowMotionShot leaves it, without a weapon to fire from.
    m_Shot->m_TargetTransform = &soldier.GetTransform();
    m_Shot->m_SlowMotionTargetPositionFreeze = {0, 0, 40};
    // The phases run one after another, so their ends fall at 2, 2 + 1 = 3, 3 + 2 = 5 and 5 + 2 =
    // 7 seconds.
    m_Shot->m_FlyTimer = 2;
    m_Shot->m_StopTimer = 1;
    m_Shot->m_ExplosionTimer = 2;
    m_Shot->m_ResultsTimer = 2;
    m_Shot->m_SlowMotionActive = true;
    m_Game->SetState(eState::SLOW_MOTION);
    engine::Time::SetScale(0);

    float t = 0;
    auto runTo = [&](float until) {
        // Adding 0.1f over and over drifts a little, so the small margin stops a sum just under
        // the bound from taking one step too many. Bounds such as 3.05 lie between two ticks: from
        // 2.9 the loop takes two steps and stops near 3.1, safely past the phase end at 3.
        for (; t < until - 1e-4f; t += 0.1f) {
            m_Shot->StepShot(0.1f);
            // The move comes after the step, so the next step has to undo it. The last one falls
            // in the step that begins near 1.8, before the flight ends at 2.
            if (t < 1.9f) soldier.GetTransform().SetPosition({5, 0, 40});  // it tries to run
        }
    };
    runTo(1.0f);
    // The soldier is still displaced here because the loop moved it after its last step; the
    // single step below shows the shot pulling it back.
    EXPECT_EQ(soldier.GetTransform().Position(), engine::Vec3(5, 0, 40));
    m_Shot->StepShot(0.1f);
    t += 0.1f;
    EXPECT_EQ(soldier.GetTransform().Position(), engine::Vec3(0, 0, 40));  // held where the shot began
    runTo(2.9f);
    EXPECT_EQ(m_Game->GetState(), eState::SLOW_MOTION);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0);
    // Haptics are switched on only around the end of the freeze, and the count is compared with
    // its value just before, so earlier pulses do not matter.
    engine::haptics::SetEnabled(true);
    const int pulses = engine::haptics::PlayedCount();
    runTo(3.05f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);              // the freeze is over
    EXPECT_EQ(engine::haptics::PlayedCount(), pulses + 1);  // the impact is felt
    engine::haptics::SetEnabled(false);
    runTo(4.75f);  // the explosion phase counts from the frame the freeze ended
    EXPECT_EQ(m_Game->GetState(), eState::SLOW_MOTION);
    runTo(5.05f);
    EXPECT_EQ(m_Game->GetState(), eState::LEVEL_COMPLETE);
    // Completing the level does not end the shot: it stays active through the results phase, until
    // about 7 seconds.
    EXPECT_TRUE(m_Shot->IsSlowMotionActive());
    runTo(7.05f);
    EXPECT_FALSE(m_Shot->IsSlowMotionActive());
}

TEST_F(SlowMotionTest, AShotAtAStructureFliesToWhereItWasHit) {
    cStructure& bunker = engine::CreateObject("Bunker").AddComponent<cStructure>();
    bunker.GetTransform().SetPosition({0, 0, 50});
    m_Shot->RegisterSlowMotionHitPoint({3, 2, 48}, nullptr, &bunker);
    cBullet& bullet = engine::CreateObject("Bullet").AddComponent<cBullet>();
    m_Shot->m_Bullet = &bullet;
    m_Shot->m_TargetTransform = &bunker.GetTransform();
    m_Shot->m_SlowMotionSourcePosition = {0, 3, 8};
    m_Shot->m_BulletVelocityCurve = engine::Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});  // a uniform flight
    // The fly timer counts down from the full flight time, so a step of half that time puts the
    // bullet halfway: x is 3 / 2 = 1.5 and z is 8 + (48 - 8) / 2 = 28.
    m_Shot->m_FlyTimer = m_Shot->m_BulletFlyTime;
    m_Shot->m_StopTimer = 1;
    m_Shot->m_SlowMotionActive = true;
    m_Shot->StepShot(m_Shot->m_BulletFlyTime / 2);
    const engine::Vec3 half = bullet.GetTransform().Position();
    EXPECT_NEAR(half.x, 1.5f, 1e-4f);
    EXPECT_NEAR(half.z, 28, 1e-4f);
    m_Shot->StepShot(m_Shot->m_BulletFlyTime / 2);
    // The flight ends at the registered hit point, z 48, and not at the target transform's own
    // position, z 50.
    EXPECT_EQ(bullet.GetTransform().Position(), engine::Vec3(3, 2, 48));
    EXPECT_FLOAT_EQ(m_Shot->m_FlyTimer, 0);
}

TEST_F(SlowMotionTest, ADespawnedLevelTakesTheHitRecordWithIt) {
    cEnemy& soldier = MakeEnemy(eEnemyType::BASIC);
    m_Shot->RegisterSlowMotionHitPoint({0, 1, 30}, &soldier, nullptr);
    cLevel& level = engine::CreateObject("Level").AddComponent<cLevel>();
    level.Despawn();
    // Only the level is told to go, yet the manager's record must be empty afterwards. The next
    // attempt then goes straight to LEVEL_COMPLETE, as one without a target does.
    EXPECT_FALSE(m_Shot->m_SlowMotionEnemy);
    m_Game->SetState(eState::GAMEPLAY);
    m_Shot->TryActivateSlowMotion();
    EXPECT_EQ(m_Game->GetState(), eState::LEVEL_COMPLETE);
}

}  // namespace
