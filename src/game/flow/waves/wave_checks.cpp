// Rules on wave and stage data that would otherwise stall or empty a stage
// without a word.
#include <algorithm>

#include "engine/base/format.h"
#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/waves/wave_data.h"

namespace {

using engine::content::CheckReport;

// Both ends belong to the range: with a least value of 1, {1, 1} and {2, 5} pass, while {0, 3} and
// {4, 2} fail.
bool Ordered(engine::IVec2 range, int least) { return least <= range.x && range.x <= range.y; }

// Without a limited entry the wave's spawn target is 0 and cWave::PassedWaveThreshold stays false,
// so no kill in it can start the wave after it.
bool HasLimitedEntry(const cWaveData& wave) {
    return std::any_of(wave.WaveEnemies.begin(), wave.WaveEnemies.end(), [](const auto& e) { return !e.Unlimited; });
}

bool IsBoss(Enums::eEnemyType type) {
    using T = Enums::eEnemyType;
    return type == T::BOSS_TANK || type == T::BOSS_HELICOPTER || type == T::BOSS_PLANE;
}

// A boss level fights one boss: the difficulty scales every limited count
// up, so without a cap of 1 a hard save meets two of them.
void CheckBossEntry(const std::string& name, size_t i, const cWaveData::sWaveEnemy& e, CheckReport& report) {
    if (e.Unlimited) {
        report.Fail(fmt::format("{}: entry {} is a boss and must be limited", name, i));
        return;
    }
    // The curve is tested before rounding: 0.9 at level 5 fails here although GetMaxSpawnCount
    // would round it to 1. The return after the first bad level keeps an entry to one message.
    for (int level = 0; level <= 10; ++level)
        if (e.m_MaxSpawnCount.Evaluate(float(level)) != 1) {
            report.Fail(fmt::format("{}: entry {} is a boss; m_MaxSpawnCount must be 1 at every difficulty", name, i));
            return;
        }
}

void CheckWave(const std::string& name, const cWaveData& wave, CheckReport& report) {
    if (wave.WaveEnemies.empty()) report.Fail(fmt::format("{}: no WaveEnemies", name));
    for (size_t i = 0; i < wave.WaveEnemies.size(); ++i) {
        const cWaveData::sWaveEnemy& e = wave.WaveEnemies[i];
        if (!e.Unlimited && !Ordered(e.SpawnCount, 1))
            report.Fail(fmt::format("{}: entry {} SpawnCount must be 1 <= min <= max", name, i));
        // cWave divides 1 by each rate to get a cooldown, so both ends must be above 0. The
        // negated comparison also catches a NaN.
        if (!(e.SpawnRate.x > 0 && e.SpawnRate.y > 0))
            report.Fail(fmt::format("{}: entry {} SpawnRate must be above 0", name, i));
        if (!Ordered(e.CountPerSpawn, 1))
            report.Fail(fmt::format("{}: entry {} CountPerSpawn must be 1 <= min <= max", name, i));
        // cWave applies any cap other than 0. A negative one would win the minimum and give a
        // negative cooldown, which has already run out at the next update.
        if (e.MaxSpawnRate < 0) report.Fail(fmt::format("{}: entry {} MaxSpawnRate is below 0", name, i));
        if (IsBoss(e.EnemyType)) CheckBossEntry(name, i, e, report);
    }
    if (wave.m_WavePassedMaxLimitCurve.Empty())
        report.Fail(fmt::format("{}: m_WavePassedMaxLimitCurve has no keys", name));
    // The killed share cannot exceed 1, so a higher threshold would never be passed. Both ends of
    // the roll are checked: x here, and the limit curve below at the whole levels 0 to 10.
    if (wave.WavePassedThreshold.x > 1) report.Fail(fmt::format("{}: WavePassedThreshold.x is above 1", name));
    for (int level = 0; level <= 10; ++level)
        if (wave.m_WavePassedMaxLimitCurve.Evaluate(float(level)) > 1)
            report.Fail(fmt::format("{}: the threshold limit is above 1 at difficulty {}", name, level));
}

void CheckStage(const std::string& name, const cStageData& stage, CheckReport& report) {
    if (stage.Waves.empty()) report.Fail(fmt::format("{}: no Waves", name));
    if (!stage.Onboarding && !Ordered(stage.WaveCount, 1))
        report.Fail(fmt::format("{}: WaveCount must be 1 <= min <= max", name));
    for (size_t i = 0; i < stage.Waves.size(); ++i) {
        if (!stage.Waves[i]) continue;
        // A wave of unlimited entries only never lets the next one start; a
        // template wave of a one-wave stage has none after it.
        const bool last = stage.Onboarding ? i + 1 == stage.Waves.size() : stage.WaveCount.y <= 1;
        if (!last && !HasLimitedEntry(*stage.Waves[i]))
            report.Fail(fmt::format("{}: wave {} has no limited entry but is not the last", name, i));
    }
    // The waves of a special variant play in their order: the same holds.
    for (const auto& set : stage.SpecialWaves)
        for (size_t v = 0; v < set.SpecialWavesSets.size(); ++v) {
            const auto& waves = set.SpecialWavesSets[v].SpecialWaves;
            // The sum i + 1 is compared because size() - 1 would wrap round to a huge number for
            // an empty variant. The last wave is left out, as none waits for it.
            for (size_t i = 0; i + 1 < waves.size(); ++i)
                if (waves[i] && !HasLimitedEntry(*waves[i]))
                    report.Fail(fmt::format("{}: {} variant {}: wave {} has no limited entry but is not the last", name,
                                            engine::EnumName(set.SpecialWaveType), v, i));
        }
}

template <typename T>
void ForEachAsset(const std::string& folder, CheckReport& report,
                  void (*check)(const std::string&, const T&, CheckReport&)) {
    for (const std::string& file : engine::content::ListContent("data/" + folder)) {
        const std::string name = fmt::format("{}/{}", folder, file);
        std::string error;
        // The cast gives null for an asset of another type as well as for one that did not load,
        // and the rule is then not run on it.
        auto typed = std::dynamic_pointer_cast<T>(engine::LoadDataAsset(name, &error));
        if (typed) check(name, *typed, report);
    }
}

// Initialising this constant is what registers the rule; nothing reads its value, hence the
// attribute.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("waves", [](CheckReport& report) {
    ForEachAsset<cWaveData>("waves", report, CheckWave);
    ForEachAsset<cStageData>("stages", report, CheckStage);
});

}  // namespace
