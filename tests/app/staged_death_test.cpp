// A staged death in the whole game: the real content, mission and pages, the
// playtest bot fighting. Once the first stage is won and the player runs to
// the second, suicide runners' blasts (the pooled blast a runner sets off on
// reaching the player, with its size and damage) land until the player
// falls in mid-run. The revive page's button is pressed as a player presses
// it; the run must go on to the new stage, with the view, the aim and the
// waves there, and the bot must then win the mission.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/runtime/inspector.h"
#include "app/runtime/runtime.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_context.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/hp.h"
#include "game/player/player.h"
#include "playtest/runner.h"
#include "playtest/script.h"

namespace {

// What a runner's blast deals on reaching its target, and its size
// (enemies/soldier_runner).
constexpr int kRunnerBlastDamage = 8;
constexpr float kRunnerBlastSize = 7;

nlohmann::json PlayerLine() {
    auto& player = holdfire::GameInspector().player;
    return player ? nlohmann::json::parse(player()) : nlohmann::json::object();
}

class StagedDeathTest : public testing::Test {
protected:
    void SetUp() override {
        m_DataDir = std::filesystem::temp_directory_path() /
                    ("holdfire-staged-death-" + std::to_string(std::random_device()()));
        engine::DateTime start;
        ASSERT_TRUE(engine::DateTime::ParseIso8601("2027-01-08T21:00:00Z", &start));
        engine::clock::Set(start, true);
        engine::random::Seed(2);
        // The game seeds its shuffle bags from the local time of day.
        setenv("TZ", "UTC", 1);
        tzset();
        holdfire::Options options;
        options.dataDir = m_DataDir.string();
        std::string error;
        m_Runtime = std::make_unique<holdfire::Runtime>();
        ASSERT_TRUE(m_Runtime->Start(options, holdfire::Runtime::Display::Offscreen, &error)) << error;
        m_Runner = std::make_unique<playtest::Runner>(*m_Runtime, playtest::RunnerSettings{}, 2u);
    }

    void TearDown() override {
        m_Runner.reset();
        m_Runtime.reset();  // it saves into the data folder as it closes
        std::error_code ignored;
        std::filesystem::remove_all(m_DataDir, ignored);
    }

    // Playtest commands, as a scenario gives them.
    bool Play(const std::string& script) { return m_Runner->Run(playtest::ParseScript(script)) == 0; }

    std::unique_ptr<holdfire::Runtime> m_Runtime;
    std::unique_ptr<playtest::Runner> m_Runner;
    std::filesystem::path m_DataDir;
};

TEST_F(StagedDeathTest, RunnersBlastsKillThePlayerInTheRunAndTheReviveTakesItUp) {
    // Mission 2 is a NORMAL level of several stages.
    ASSERT_TRUE(Play("mission 2; wait 2; videos ok; fight 3"));
    bool running = false;
    for (int step = 0; step < 600 && !running; ++step) {
        // The bot fights in play; the stage's end (its slow motion) passes by itself.
        ASSERT_TRUE(Play(holdfire::GameInspector().state() == "GAMEPLAY" ? "fight 0.1" : "wait 0.1"));
        running = PlayerLine().value("running", false);
    }
    ASSERT_TRUE(running) << "the first stage did not end within 60 s";
    cPlayer* player = Core::Player.Get();
    cLevel* level = Core::Level.Get();
    ASSERT_TRUE(player && level);
    ASSERT_EQ(level->GetStageIndex(), 1);
    const cStage* oldStage = level->m_Stages[0].Get();
    const cStage* newStage = level->m_Stages[1].Get();
    ASSERT_TRUE(oldStage && newStage);
    ASSERT_EQ(player->m_Stage.Get(), newStage);

    // Runners reach the running player one after another, until one kills.
    int blasts = 0;
    while (player->m_HP->GetHP() > 0 && blasts < 30) {
        ASSERT_TRUE(player->IsMoving()) << "the run ended before the player fell, after " << blasts << " blasts";
        ASSERT_NE(enemies::SpawnBlast(player->GetTransform().Position(), kRunnerBlastSize, kRunnerBlastDamage),
                  nullptr);
        ++blasts;
        ASSERT_TRUE(Play("wait 0.25"));
    }
    ASSERT_EQ(player->m_HP->GetHP(), 0);
    nlohmann::json dead = PlayerLine();
    EXPECT_TRUE(dead.value("cut_short", false));
    EXPECT_FALSE(dead.value("running", true));
    EXPECT_FALSE(dead.value("camera_on_stage", true));
    EXPECT_EQ(dead.value("stage", -1), 1);
    ASSERT_TRUE(
        Play("shot staged_death_1_fallen.png; until page REVIVE_SCREEN 10; wait 0.5;"
             "shot staged_death_2_revive_page.png; press Revive; until state GAMEPLAY 10"));

    // Back in play the run goes on to the new stage, and there the view, the
    // aim and the waves are all the new stage's.
    nlohmann::json revived = PlayerLine();
    EXPECT_TRUE(revived.value("running", false)) << "the revive did not take the run up again";
    EXPECT_FALSE(revived.value("cut_short", true));
    EXPECT_EQ(revived.value("stage", -1), 1);
    EXPECT_EQ(player->m_HP->GetHP(), player->m_HP->GetMaxHP());
    ASSERT_TRUE(Play("wait 1; shot staged_death_3_running_again.png"));
    for (int step = 0; step < 100 && player->IsMoving(); ++step) ASSERT_TRUE(Play("wait 0.1"));
    ASSERT_TRUE(Play("wait 0.5; expect state GAMEPLAY; shot staged_death_4_on_the_new_stage.png"));
    nlohmann::json arrived = PlayerLine();
    EXPECT_FALSE(arrived.value("running", true));
    EXPECT_TRUE(arrived.value("camera_on_stage", false));
    EXPECT_EQ(arrived.value("stage", -1), 1);
    EXPECT_EQ(player->m_Stage.Get(), newStage);
    const engine::Vec3 target = newStage->m_PlayerTarget->Position();
    const engine::Vec3 at = player->GetTransform().Position();
    EXPECT_LT(glm::length(engine::Vec3(at.x - target.x, 0, at.z - target.z)), 1.0f);
    cWaveManager* waves = Core::WaveManager.Get();
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->m_StageIndex, 1);

    // The fight of the new stage comes to the new stage: its live enemies
    // stand nearer its place than the old one's.
    ASSERT_TRUE(Play("fight 4"));
    const engine::Vec3 oldTarget = oldStage->m_PlayerTarget->Position();
    std::vector<cEnemy*> enemies;
    engine::World::Current().FindComponents<cEnemy>(enemies);
    int near = 0, far = 0;
    for (cEnemy* enemy : enemies) {
        if (!enemy->IsAlive() || !enemy->GetObject().ActiveInHierarchy()) continue;
        const engine::Vec3 position = enemy->GetPosition();
        (glm::length(position - target) < glm::length(position - oldTarget) ? near : far)++;
    }
    EXPECT_GT(near, 0);
    EXPECT_EQ(far, 0);

    ASSERT_TRUE(Play("fight 300; expect last_mission.result won; expect last_mission.revives 1; expect errors 0"));
}

}  // namespace
