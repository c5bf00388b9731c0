/*
 * Runs one wave from its data to its end. The constructor turns each data entry into a spawn
 * target, a cooldown range and a part of the wave's hit points, and fills the bag of spawn points.
 * TryStartSpawning then opens the wave, UpdateWave spawns the bursts, and the TryRemove methods
 * take enemies out again and test for completion. Enemies of limited entries sit in m_Enemies and
 * count towards the threshold; those of unlimited entries and extra ones sit in
 * m_AdditionalEnemies and only hold completion back. Reset makes the wave ready to be started
 * again.
 */
#include "game/flow/waves/wave.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy.h"
#include "game/flow/stages/stage.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/flow/waves/wave_context.h"
#include "game/flow/waves/wave_data.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/player.h"
#include "game/ui/hud/gameplay_screen.h"

namespace {

bool Remove(std::vector<engine::Ref<cEnemy>>& list, const cEnemy& enemy) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const engine::Ref<cEnemy>& e) { return e == &enemy; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// A BASIC soldier may come as a rifleman in the late game, while there are
// fewer riflemen about than the curve allows.
Enums::eEnemyType SubstitutedKind(Enums::eEnemyType type) {
    if (type != Enums::eEnemyType::BASIC || !wave_context::IsABActive(cABManager::eABs::LATE_GAME_DIFFICULTY))
        return type;
    const cSettings* settings = wave_context::Settings();
    // The mission index has 1 added before the comparison, so a minimum level of 5 first lets
    // riflemen in at index 4.
    if (!settings || wave_context::MissionIndex() + 1 < settings->m_LateGameDifficulty_ShooterMinLevel) return type;
    const float level = float(wave_context::DifficultyLevel());
    const cWaveManager* manager = Core::WaveManager.Get();
    const int riflemen = manager ? manager->m_TotalShooterEnemies : 0;
    // The curve must lie strictly above the number of riflemen: at a value of 2 with two of them
    // about, the soldier stays BASIC. The chance is rolled only after that.
    if (!(settings->m_MaxShooterEnemiesCurve.Evaluate(level) > float(riflemen))) return type;
    if (!(engine::random::Value() < settings->m_LateGameDifficulty_ShooterSpawnChanceCurve.Evaluate(level)))
        return type;
    return Enums::eEnemyType::SHOOTER;
}
}  // namespace

cWave::cWave(std::shared_ptr<cWaveData> data, const sStageDifficulty& difficulty, cStage* stage,
             Enums::eLevelType levelType)
    : m_WaveData(std::move(data)), m_LevelType(levelType), m_Stage(stage) {
    const cSettings* settings = wave_context::Settings();
    const float difficultyMultiplier = settings ? settings->GetDifficultyMultiplier() : 1.0f;
    for (const cWaveData::sWaveEnemy& e : m_WaveData->WaveEnemies) {
        cWaveEnemy entry;
        entry.m_EnemyType = e.EnemyType;
        entry.m_Unlimited = e.Unlimited;
        m_IsUnlimited = m_IsUnlimited || e.Unlimited;
        if (!e.Unlimited) {
            const int cap = e.GetMaxSpawnCount();
            const int v = Vector2IntExtension::RandomStageSeededValue(e.SpawnCount);
            // Rounded up, so small multipliers above 0 cannot scale a roll of 1 down to nothing. A
            // roll of 3 with multipliers 1.2 and 1 gives ceil(3.6) = 4, and a cap of 3 then brings
            // it down to 3.
            const int t = int(std::ceil(difficulty.SpawnCountMultiplier * float(v) * difficultyMultiplier));
            entry.m_TargetSpawnCount = cap < 1 ? t : std::min(t, cap);
        }
        m_TargetTotalSpawnCount += entry.m_TargetSpawnCount;
        m_TotalWaveHP += entry.m_TargetSpawnCount * wave_context::PooledStartHP(e.EnemyType);
        float rx = difficulty.SpawnRateMultiplier * e.SpawnRate.x;
        float ry = difficulty.SpawnRateMultiplier * e.SpawnRate.y;
        if (e.MaxSpawnRate != 0) {
            rx = std::min(e.MaxSpawnRate, rx);
            ry = std::min(e.MaxSpawnRate, ry);
        }
        // Rates become seconds, so the ends swap: 0.5 and 2 spawns per second give cooldowns of 2
        // and 0.5. The division needs both rates to be other than 0.
        entry.m_SpawnCooldown = {1 / rx, 1 / ry};
        entry.m_Cooldown = Vector2Extension::RandomValue(e.InitialSpawnDelay);
        entry.m_CountPerSpawn = e.CountPerSpawn;
        m_WaveEnemies.push_back(entry);
    }
    if (const cStage::sSpawnPointGroup* group = stage ? stage->GetSpawnPointGroup(*m_WaveData) : nullptr)
        for (const engine::Ref<cEnemySpawnPoint>& point : group->EnemySpawnPoints)
            if (point) m_EnemySpawnPointBag.Add(point, point->m_Weighting);
    if (m_EnemySpawnPointBag.GetNumberOfElements() == 0) Core::LogError("Spawn Point Group has empty list");
    m_WavePassedThreshold = m_WaveData->GetWavePassedThreshold();
    m_SpawnInFormation = levelType == Enums::eLevelType::CONVOY;
    // A watch tower wave in a boss level stays open even if its entries are all limited, until the
    // unlimited flag is cleared.
    if (m_WaveData->m_SpecialWaveType == Enums::eSpecialWaveType::WATCH_TOWER && levelType == Enums::eLevelType::BOSS)
        m_IsUnlimited = true;
}

// Forgets the enemies of both lists and sets the counts back to 0, which is what lets
// TryStartSpawning accept the wave again. Limited entries keep the targets rolled in the
// constructor.
void cWave::Reset() {
    m_IsSpawning = false;
    m_IsComplete = false;
    m_Enemies.clear();
    m_AdditionalEnemies.clear();
    m_CurrentTotalSpawnCount = 0;
    for (size_t i = 0; i < m_WaveEnemies.size(); ++i) {
        cWaveEnemy& entry = m_WaveEnemies[i];
        const cWaveData::sWaveEnemy& e = m_WaveData->WaveEnemies[i];
        // DisableUnlimitedWaves and ForceCompleteWave clear these flags, so they are read from the
        // data again. The shared index is valid because the constructor adds one entry for each
        // data entry, in the same order.
        entry.m_Unlimited = e.Unlimited;
        m_IsUnlimited = m_IsUnlimited || e.Unlimited;
        if (entry.m_Unlimited) entry.m_TargetSpawnCount = 0;
        entry.m_CurrentSpawnCount = 0;
        entry.m_Cooldown = Vector2Extension::RandomValue(e.InitialSpawnDelay);
    }
}

void cWave::TryStartSpawning() {
    // A wave that is running, or has already spawned a limited enemy, is not opened twice, so the
    // manager can call this on waves in any state.
    if (m_IsSpawning || m_CurrentTotalSpawnCount != 0) return;
    m_IsSpawning = true;
    const Enums::eSpecialWaveType special = m_WaveData->m_SpecialWaveType;
    if (special == Enums::eSpecialWaveType::NONE || m_LevelType == Enums::eLevelType::BOSS) return;
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->ShowSpecialWaveWarning(special);
    cPlayer* player = Core::Player.Get();
    const cSettings* settings = wave_context::Settings();
    if (!player || !settings || special == Enums::eSpecialWaveType::PARATROOPER ||
        !wave_context::IsABActive(cABManager::eABs::AMMO_LIMIT))
        return;
    const int bonus = special == Enums::eSpecialWaveType::PLANE ? settings->m_AmmoLimitSpecialStagePlane
                                                                : settings->m_AmmoLimitSpecialStage;
    player->m_AmmoLimit += bonus;
    player->m_AmmoLimitMax += bonus;
    player->RefreshAmmoLimit();
}

void cWave::UpdateWave(float frameTime) {
    for (cWaveEnemy& entry : m_WaveEnemies) {
        // A limited entry that has met its target rests while the others go on. An unlimited one
        // raises its target with each spawn, so once its flag is cleared the two counts are equal
        // and it stops here too.
        if (!entry.m_Unlimited && entry.m_CurrentSpawnCount >= entry.m_TargetSpawnCount) continue;
        entry.m_Cooldown -= frameTime;
        if (entry.m_Cooldown > 0) continue;
        const int burst = std::max(1, engine::random::Range(entry.m_CountPerSpawn.x, entry.m_CountPerSpawn.y + 1));
        for (int k = 0; k < burst; ++k) {
            // The point is sought for the entry's own kind, so a rifleman standing in for a BASIC
            // soldier is placed where the soldier would have been.
            cEnemySpawnPoint* point = GetEnemySpawnPoint(entry.m_EnemyType);
            if (!point) point = AnyStagePoint(entry.m_EnemyType);
            cEnemy* enemy = point ? wave_context::PopEnemy(SubstitutedKind(entry.m_EnemyType)) : nullptr;
            if (!enemy) break;  // no place or no enemy: try again after the cooldown
            engine::Vec3 position, target;
            position.x = point->GetSpawnX();
            position.y = point->GetSpawnY() + enemy->GetSpawnHeight();
            position.z = m_SpawnInFormation ? point->GetSpawnZFormation(k, burst) : point->GetSpawnZ();
            target.x = point->GetTargetX();
            target.y = point->GetTargetY() + enemy->GetSpawnHeight();
            target.z = m_SpawnInFormation ? point->GetTargetZFormation(k, burst) : point->GetTargetZ();
            enemy->Spawn(position, target);
            // Unlimited enemies stay out of m_CurrentTotalSpawnCount: they neither move the killed
            // share nor use up the wave's limited total.
            if (entry.m_Unlimited) {
                m_AdditionalEnemies.emplace_back(enemy);
                entry.m_CurrentSpawnCount++;
                entry.m_TargetSpawnCount++;
                continue;
            }
            m_Enemies.emplace_back(enemy);
            entry.m_CurrentSpawnCount++;
            m_CurrentTotalSpawnCount++;
            // An unlimited wave keeps m_IsSpawning set after its limited enemies are all out, as
            // its unlimited entries still need UpdateWave.
            if (!m_IsUnlimited && m_CurrentTotalSpawnCount >= m_TargetTotalSpawnCount) {
                m_IsSpawning = false;
                break;
            }
            if (entry.m_CurrentSpawnCount >= entry.m_TargetSpawnCount) break;
        }
        entry.m_Cooldown = Vector2Extension::RandomValue(entry.m_SpawnCooldown);
    }
}

cEnemySpawnPoint* cWave::GetEnemySpawnPoint(Enums::eEnemyType enemyType) {
    if (enemyType == Enums::eEnemyType::MOTORCYCLE || enemyType == Enums::eEnemyType::CAR) {
        cStage* stage = m_Stage.Get();
        return stage ? stage->m_vehicleSpawnPoint.Get() : nullptr;
    }
    // Twice the bag's element count bounds the draws, so a kind that no point admits ends in null
    // and not in an endless loop.
    const int tries = 2 * m_EnemySpawnPointBag.GetNumberOfElements();
    for (int i = 0; i < tries; ++i) {
        cEnemySpawnPoint* point = m_EnemySpawnPointBag.GetNext(false).Get();
        if (point && point->CanEnemySpawn(enemyType)) return point;
    }
    return nullptr;
}

cEnemySpawnPoint* cWave::AnyStagePoint(Enums::eEnemyType enemyType) {
    // Bad stage data: no point of the wave's group admits the kind. A
    // skipped spawn would hold the wave open for ever, so any point serves.
    cEnemySpawnPoint* found = nullptr;
    // The first point of the bag is taken without asking CanEnemySpawn; the stage's groups are
    // searched only if it yields nothing.
    if (!m_EnemySpawnPointBag.Elements().empty()) found = m_EnemySpawnPointBag.Elements().front().Get();
    if (cStage* stage = m_Stage.Get(); !found && stage)
        for (const cStage::sSpawnPointGroup& group : stage->m_SpawnPointGroups)
            for (const engine::Ref<cEnemySpawnPoint>& point : group.EnemySpawnPoints)
                if (!found && point) found = point.Get();
    if (found && !m_WarnedNoPoint) {
        m_WarnedNoPoint = true;
        Core::LogWarning(fmt::format("{}: no spawn point admits {}; using any point of the stage",
                                     m_WaveData->AssetName(), engine::EnumName(enemyType)));
    }
    return found;
}

bool cWave::IsWaveEnemy(const cEnemy& enemy) const {
    return std::any_of(m_Enemies.begin(), m_Enemies.end(), [&](const engine::Ref<cEnemy>& e) { return e == &enemy; });
}

void cWave::AddAdditionalEnemy(cEnemy& enemy) { m_AdditionalEnemies.emplace_back(enemy); }

bool cWave::TryRemoveEnemy(const cEnemy& enemy) {
    if (!Remove(m_Enemies, enemy)) return false;
    CheckComplete();
    return true;
}

bool cWave::TryRemoveAdditionalEnemy(const cEnemy& enemy) {
    if (!Remove(m_AdditionalEnemies, enemy)) return false;
    CheckComplete();
    return true;
}

int cWave::LiveCount() const { return int(m_Enemies.size()); }

bool cWave::PassedWaveThreshold() const {
    if (m_TargetTotalSpawnCount == 0) return false;  // no share to pass
    // Killed means spawned and no longer in m_Enemies, measured against the whole target: 8
    // spawned of 10 with 3 alive gives 0.5.
    const float killed = float(m_CurrentTotalSpawnCount - LiveCount()) / float(m_TargetTotalSpawnCount);
    return killed >= m_WavePassedThreshold;
}

bool cWave::IsWaveActive() const { return m_IsSpawning || (m_CurrentTotalSpawnCount > 0 && !m_IsComplete); }

// Limited enemies still to come are spawned as before; the wave completes at once only if they are
// all out and both lists are empty.
void cWave::DisableUnlimitedWaves() {
    m_IsUnlimited = false;
    for (cWaveEnemy& entry : m_WaveEnemies) entry.m_Unlimited = false;
    CheckComplete();
}

void cWave::ForceCompleteWave() {
    if (m_IsUnlimited) {
        m_IsUnlimited = false;
        for (cWaveEnemy& entry : m_WaveEnemies) entry.m_Unlimited = false;
    }
    m_IsSpawning = false;
    m_IsComplete = true;
    m_CurrentTotalSpawnCount = m_TargetTotalSpawnCount;
}

std::string cWave::GetDebugInfo(int number) const {
    const float share = m_TargetTotalSpawnCount == 0
                            ? 0.0f
                            : float(m_CurrentTotalSpawnCount - LiveCount()) / float(m_TargetTotalSpawnCount);
    return fmt::format(
        "{}.  {}  Spawning: {}  Complete %: {}  Total Enemies: {}  Spawned: {}  Killed: {}  Threshold: {}", number,
        m_WaveData->AssetName(), m_IsSpawning ? "True" : "False", share * 100, m_TargetTotalSpawnCount,
        m_CurrentTotalSpawnCount, m_CurrentTotalSpawnCount - LiveCount(), m_WavePassedThreshold);
}

void cWave::CheckComplete() {
    // Limited enemies must be all spawned as well as gone, so a lull between two bursts does not
    // end the wave. With unlimited entries alone 0 == 0 holds from the start, and only the
    // unlimited flag keeps an empty wave open.
    if (m_CurrentTotalSpawnCount == m_TargetTotalSpawnCount && m_Enemies.empty() && m_AdditionalEnemies.empty() &&
        !m_IsUnlimited)
        m_IsComplete = true;
}
