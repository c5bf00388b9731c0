/*
 * Runs the wave manager against a small stage built in code, with soldiers drawn from a real pool.
 * SetStage turns the stage's wave data into waves using the seeded stage generator,
 * TryStartSpawning opens the first, and Step puts enemies out. Each death or escape is reported
 * back through Core::WaveManager, which updates the tallies, may start the next wave and finally
 * resolves the stage. The fixture therefore has to fill the Core slots before a test begins and
 * clear them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/random/seeded_random.h"
#include "game/enemies/enemy.h"
#include "game/flow/level/level_data.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/flow/waves/wave.h"
#include "game/flow/waves/wave_data.h"
#include "game/flow/waves/wave_manager.h"
#include "support/content_root.h"

using Enums::eEnemyType;

// A soldier that dies on any hit and reports as the real kinds do; it may
// take a rider down with it, as a truck takes its troops.
class FakeSoldier : public cEnemy {
    ENGINE_COMPONENT(FakeSoldier)
public:
    static void Describe(engine::Fields<FakeSoldier>& fields) { fields.Extends<cEnemy>(); }
    FakeSoldier() { m_StartHP = 40; }
    bool IsAlive() override { return m_Alive; }
    void Spawn(const engine::Vec3& position, const engine::Vec3&) override {
        GetObject().SetActive(true);
        GetTransform().SetPosition(position);
        m_Alive = true;
    }
    void Hit(int, bool, bool) override {
        if (!m_Alive) return;
        // The flag drops before the report, so a second hit arriving while the first is still
        // being handled stops at the guard and the death is counted once. The rider is hit last,
        // still inside this call, so one hit can bring two reports to the manager.
        m_Alive = false;
        if (Core::WaveManager) Core::WaveManager->EnemyDied(*this);
        if (FakeSoldier* rider = m_Rider.Get()) rider->Hit(9999, false, true);
    }
    // Leaves the field alive (a runner that got through).
    void Leave() {
        if (Core::WaveManager) Core::WaveManager->EnemyDied(*this);
    }
    bool m_Alive = false;
    engine::Ref<FakeSoldier> m_Rider;
};
ENGINE_REGISTER_COMPONENT(FakeSoldier)

namespace {

// Builds a wave with nothing left to chance: both ends of each range are equal, and the limit
// curve is flat at the threshold itself. A rate of 100 a second means a wait of 0.01, shorter than
// the 0.1 frames used here. With the default threshold of 1 the whole wave must be gone before the
// next one starts.
std::shared_ptr<cWaveData> Wave(int count, float threshold = 1) {
    auto wave = std::make_shared<cWaveData>();
    cWaveData::sWaveEnemy entry;
    entry.SpawnCount = {count, count};
    entry.SpawnRate = {100, 100};
    wave->WaveEnemies.push_back(entry);
    wave->WavePassedThreshold = {threshold, threshold};
    wave->m_WavePassedMaxLimitCurve = engine::Curve({{0, threshold}});
    return wave;
}

class WavesTest : public testing::Test {
protected:
    void SetUp() override {
        Core::ClearSlots();
        engine::Object& pools = engine::CreateObject("Pools");
        // Kept inactive until the pool has its size and template and the manager knows its pool,
        // so that neither becomes active half set up.
        pools.SetActive(false);
        auto& pool = pools.AddComponent<cObjectPool>();
        engine::ReadContext context;
        const engine::Json settings = {{"m_InitialPoolSize", 4}, {"m_PooledObjectTemplate", "waves/soldier"}};
        ASSERT_TRUE(engine::ReadFields(engine::FieldTableOf<cObjectPool>(), settings, &pool, context));
        auto& manager = pools.AddComponent<cPoolingManager>();
        manager.EnemyBasic = pool;
        pools.SetActive(true);
        Core::Pooling = manager;

        m_Waves = &engine::CreateObject("Waves").AddComponent<cWaveManager>();
        m_Waves->m_LevelDataOverride = std::make_shared<cLevelData>();
        m_Stage = &engine::CreateObject("Stage").AddComponent<cStage>();
        m_Stage->m_StageData = std::make_shared<cStageData>();
        AddGroup({eEnemyType::BASIC}, 1);
    }
    void TearDown() override { Core::ClearSlots(); }

    // Groups keep the order they are added in: SetUp's is index 0 and a test's own follow from 1.
    // The returned reference is to the component, not to an element of the vector, so it stays
    // valid as more groups are added.
    cEnemySpawnPoint& AddGroup(std::vector<eEnemyType> kinds, int weighting) {
        auto& point = engine::CreateObject("Point", &m_Stage->GetTransform()).AddComponent<cEnemySpawnPoint>();
        point.m_EnemiesTypes = std::move(kinds);
        cStage::sSpawnPointGroup group;
        group.GroupWeighting = weighting;
        group.EnemySpawnPoints.emplace_back(point);
        m_Stage->m_SpawnPointGroups.push_back(group);
        return point;
    }

    void UseWaves(const std::vector<std::shared_ptr<cWaveData>>& waves, bool onboarding) {
        m_Stage->m_StageData->Onboarding = onboarding;
        for (auto& wave : waves) m_Stage->m_StageData->Waves.emplace_back(wave);
    }

    // Spawns until the first spawning wave has put out everything.
    void SpawnAll() {
        // Twenty frames of 0.1 make two seconds, ample for waves of at most three soldiers.
        for (int frame = 0; frame < 20; ++frame) m_Waves->Step(0.1f);
    }
    // Reads the wave's current list, so an index taken before a death may name another soldier
    // after it. The cast relies on the pool's template making FakeSoldiers.
    std::vector<FakeSoldier*> Live(int wave) {
        std::vector<FakeSoldier*> live;
        for (auto& ref : m_Waves->m_Waves[size_t(wave)]->m_Enemies)
            live.push_back(static_cast<FakeSoldier*>(ref.Get()));
        return live;
    }

    ScopedContentRoot m_Content{"game_flow"};
    engine::World m_World;
    cWaveManager* m_Waves = nullptr;
    cStage* m_Stage = nullptr;
};

TEST_F(WavesTest, OnboardingStagePlaysItsWavesInOrderAndStillDrawsTheTemplate) {
    auto a = Wave(1), b = Wave(2), c = Wave(3);
    UseWaves({a, b, c}, true);
    Core::StageRandom = SeededRandom(7);
    m_Waves->SetStage(*m_Stage);
    ASSERT_EQ(m_Waves->m_Waves.size(), 3u);
    EXPECT_EQ(m_Waves->m_Waves[0]->m_WaveData, a);
    EXPECT_EQ(m_Waves->m_Waves[2]->m_WaveData, c);
    EXPECT_EQ(m_Waves->m_TotalEnemies, 6);
    EXPECT_EQ(m_Waves->m_TotalHP, 6 * 40);  // from the pooled soldier's start hit points
    // One template draw, then one count draw per limited entry.
    SeededRandom expected(7);
    for (int i = 0; i < 4; ++i) expected.Next();
    // The two generators agree only if SetStage drew exactly 1 + 3 = 4 times. An extra or missing
    // draw would shift whatever is drawn from the stage generator afterwards.
    EXPECT_EQ(Core::StageRandom.Next(), expected.Next());
}

TEST_F(WavesTest, RegularWavesShareOneTemplateAndTheCountIsScaledUp) {
    UseWaves({Wave(1), Wave(2), Wave(3)}, false);
    m_Stage->m_StageData->WaveCount = {2, 3};
    m_Waves->m_LevelDataOverride->m_StageDifficultyLevels = {{1.5f, 1, 1}};
    std::set<size_t> counts;
    for (int seed = 0; seed < 40; ++seed) {
        Core::StageRandom = SeededRandom(seed);
        // The same manager is given the stage 40 times, so each call has to replace the earlier
        // waves; adding to them would break the counts below.
        m_Waves->SetStage(*m_Stage);
        counts.insert(m_Waves->m_Waves.size());
        for (auto& wave : m_Waves->m_Waves) EXPECT_EQ(wave->m_WaveData, m_Waves->m_Waves[0]->m_WaveData);
    }
    // The drawn count is scaled and then rounded up: 2 gives 3, and 3 gives 4.5 and so 5. A count
    // of 4 cannot occur, and finding both values shows that both ends of the range are drawn.
    EXPECT_EQ(counts, (std::set<size_t>{3, 5}));  // ceil(1.5 x 2) and ceil(1.5 x 3)
}

TEST_F(WavesTest, CountsAreCappedAndRatesLimited) {
    auto data = std::make_shared<cWaveData>();
    cWaveData::sWaveEnemy entry;
    entry.SpawnCount = {4, 6};
    entry.m_MaxSpawnCount = engine::Curve({{0, 5}});
    entry.SpawnRate = {0.4f, 0.8f};
    entry.MaxSpawnRate = 0.5f;
    data->WaveEnemies.push_back(entry);
    data->m_WavePassedMaxLimitCurve = engine::Curve({{0, 1}});
    for (int seed = 0; seed < 20; ++seed) {
        Core::StageRandom = SeededRandom(seed);
        const cWave wave(data, {1, 1.2f, 1}, m_Stage, Enums::eLevelType::NORMAL);
        EXPECT_GE(wave.m_TargetTotalSpawnCount, 5);  // ceil(1.2 x 4)
        // Draws of 5 and 6 scale to 6 and 8 and are cut to 5, so each seed ends at the same count.
        EXPECT_LE(wave.m_TargetTotalSpawnCount, 5);  // the cap
        // A cooldown is one over its rate, so the lowest rate gives the longest wait: 1 / 0.4 =
        // 2.5. The upper rate of 0.8 is first limited to 0.5, giving 1 / 0.5 = 2.
        EXPECT_FLOAT_EQ(wave.m_WaveEnemies[0].m_SpawnCooldown.x, 2.5f);
        EXPECT_FLOAT_EQ(wave.m_WaveEnemies[0].m_SpawnCooldown.y, 2.0f);
    }
}

TEST_F(WavesTest, AMissingLimitCurveIsReplacedWithAnError) {
    auto data = Wave(1);
    data->m_WavePassedMaxLimitCurve = {};
    data->WavePassedThreshold = {0.2f, 0};
    engine::log::Capture log;
    const float threshold = data->GetWavePassedThreshold();
    EXPECT_TRUE(log.Contains("Missing curve (got replaced with default curve...)"));
    EXPECT_GE(threshold, 0.2f);
    EXPECT_LE(threshold, 0.95f);
    // The default curve is stored in the wave data itself, not just used for this call, so reading
    // the threshold changes the data.
    EXPECT_FALSE(data->m_WavePassedMaxLimitCurve.Empty());
}

TEST_F(WavesTest, KillsStartTheNextWaveAndTheStageResolvesOnce) {
    UseWaves({Wave(2, 0.5f), Wave(1)}, true);
    m_Waves->SetStage(*m_Stage);
    m_Waves->TryStartSpawning();
    SpawnAll();
    ASSERT_EQ(Live(0).size(), 2u);
    EXPECT_FALSE(m_Waves->m_Waves[1]->m_IsSpawning);
    Live(0)[0]->Hit(1, false, true);
    EXPECT_TRUE(m_Waves->m_Waves[1]->m_IsSpawning);  // half the first wave is down
    EXPECT_EQ(m_Waves->m_TotalEnemiesKilled, 1);
    EXPECT_EQ(m_Waves->m_TotalHPKilled, 40);
    SpawnAll();
    // The list is read afresh: the soldier killed above has left it, so index 0 is now the
    // survivor.
    Live(0)[0]->Leave();  // left alive: no kill counted
    EXPECT_EQ(m_Waves->m_TotalEnemiesKilled, 1);
    EXPECT_FALSE(m_Waves->IsStageResolved());
    Live(1)[0]->Hit(1, false, true);
    EXPECT_TRUE(m_Waves->IsStageResolved());
    EXPECT_EQ(m_Waves->m_State, cWaveManager::eWaveManagerState::NONE);
    // Once resolved, a later check (another death, a helicopter's timer)
    // does not end the stage again.
    m_Waves->TryStartSpawning();
    m_Waves->CheckLevelResolution(false);
    // TryStartSpawning has put the state back to SPAWNING. Ending the stage again would set it to
    // NONE, so finding SPAWNING shows that the check did nothing.
    EXPECT_EQ(m_Waves->m_State, cWaveManager::eWaveManagerState::SPAWNING);
    // A revive opens it again.
    m_Waves->Revive();
    EXPECT_FALSE(m_Waves->IsStageResolved());
}

TEST_F(WavesTest, KillAllSurvivesDeathsThatTakeOthersWithThem) {
    UseWaves({Wave(3)}, true);
    m_Waves->SetStage(*m_Stage);
    m_Waves->TryStartSpawning();
    SpawnAll();
    std::vector<FakeSoldier*> live = Live(0);
    ASSERT_EQ(live.size(), 3u);
    live[2]->m_Rider = live[1];  // the last one walked first takes the middle one down
    // Killing the last soldier also removes the middle one, so the list shrinks by two within one
    // step of the walk. The total must still be 3, with the middle one neither skipped nor counted
    // twice.
    m_Waves->KillAllEnemies();
    for (FakeSoldier* soldier : live) EXPECT_FALSE(soldier->IsAlive());
    EXPECT_EQ(m_Waves->m_TotalEnemiesKilled, 3);
    EXPECT_TRUE(m_Waves->IsStageResolved());
}

TEST_F(WavesTest, GroupsAreDrawnAmongThoseThatHostTheWholeWave) {
    AddGroup({eEnemyType::FAST}, 1);
    AddGroup({eEnemyType::BASIC, eEnemyType::FAST}, 3);
    auto data = Wave(1);
    cWaveData::sWaveEnemy fast;
    fast.EnemyType = eEnemyType::FAST;
    data->WaveEnemies.push_back(fast);
    // Groups 0 and 1 each lack one of the two kinds, so their weights never come into play and all
    // 20 draws must give group 2.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(m_Stage->GetSpawnPointGroup(*data), &m_Stage->m_SpawnPointGroups[2]);
    // No group hosts a tank: group 0.
    data->WaveEnemies[1].EnemyType = eEnemyType::TANK;
    EXPECT_EQ(m_Stage->GetSpawnPointGroup(*data), &m_Stage->m_SpawnPointGroups[0]);
}

TEST_F(WavesTest, AKindWithNoPointStillSpawnsSomewhere) {
    // The only group admits FAST; a BASIC wave must not lock waiting for a place.
    m_Stage->m_SpawnPointGroups[0].EnemySpawnPoints[0]->m_EnemiesTypes = {eEnemyType::FAST};
    UseWaves({Wave(2)}, true);
    m_Waves->SetStage(*m_Stage);
    m_Waves->TryStartSpawning();
    engine::log::Capture log;
    SpawnAll();
    EXPECT_EQ(Live(0).size(), 2u);
    EXPECT_TRUE(log.Contains("no spawn point admits BASIC"));
}

TEST_F(WavesTest, EmptyTalliesShowAnEmptyBar) {
    m_Waves->SetStage(*m_Stage);  // no waves at all
    // With nothing to count the total is 0, and a plain division would give 0 / 0, a NaN that
    // equals nothing. The convoy type is checked separately, as its bar may be worked out from
    // other tallies.
    EXPECT_EQ(m_Waves->ProgressBarValue(), 0.0f);
    m_Waves->m_LevelType = Enums::eLevelType::CONVOY;
    EXPECT_EQ(m_Waves->ProgressBarValue(), 0.0f);
}

}  // namespace
