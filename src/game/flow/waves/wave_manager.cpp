/*
 * Carries a stage from its data to its win. SetStage builds the waves and the totals behind the
 * progress bar, TryStartSpawning opens the first of them, and OnFrame drives those that are
 * spawning. EnemyDied and StructureHit report losses; each refreshes the bar and asks
 * CheckLevelResolution whether the level type's rule is met, which ends the stage at most once
 * until a revive or a new stage clears m_StageResolved. The waves are kept in playing order, and
 * passing one wave's threshold opens the next.
 */
#include "game/flow/waves/wave_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/enemies/bosses/boss_plane.h"
#include "game/enemies/bosses/boss_watch_tower.h"
#include "game/enemies/enemy.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_manager.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/stages/stage_end.h"
#include "game/flow/waves/reviveable.h"
#include "game/flow/waves/wave.h"
#include "game/flow/waves/wave_context.h"
#include "game/flow/waves/wave_data.h"
#include "game/player/combat/hp.h"
#include "game/player/player.h"
#include "game/player/structures/structure.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cWaveManager)

using Enums::eLevelType;

void cWaveManager::Describe(engine::Fields<cWaveManager>&) {}

cWaveManager::cWaveManager() = default;
// Defined where cWave is a complete type, which destroying the unique_ptr elements of m_Waves
// needs.
cWaveManager::~cWaveManager() = default;

void cWaveManager::OnCreate() { Core::WaveManager = this; }

void cWaveManager::OnDestroy() {
    // Cleared only while it still points here, so a manager created before this one is destroyed
    // keeps its registration.
    if (Core::WaveManager.Get() == this) Core::WaveManager = nullptr;
}

cLevelData* cWaveManager::LevelData() const {
    // An override wins over the level's own data. The result can be null with neither, and callers
    // have to allow for it.
    if (m_LevelDataOverride) return m_LevelDataOverride.get();
    const cLevel* level = Core::Level.Get();
    return level ? level->m_LevelData.get() : nullptr;
}

int cWaveManager::CurrentStageIndex() const {
    const cLevel* level = Core::Level.Get();
    return level ? level->m_StageIndex : m_StageIndex;
}

namespace {
const sStageDifficulty& DifficultyRow(const cLevelData* data, int stageIndex) {
    static const sStageDifficulty kPlain;
    if (!data || data->m_StageDifficultyLevels.empty()) return kPlain;
    const int last = int(data->m_StageDifficultyLevels.size()) - 1;
    // Stages beyond the table use its last row: with three rows, stage index 5 reads row 2. The
    // reference points into the level data or at the static plain row, so nothing is copied.
    return data->m_StageDifficultyLevels[size_t(std::min(stageIndex, last))];
}

float Ratio(float part, float whole) { return whole == 0 ? 0.0f : part / whole; }
}  // namespace

// ---- Setting a stage ------------------------------------------------------

void cWaveManager::SetStage(cStage& stage) {
    const cLevelData* data = LevelData();
    // The stage and the level type must be set before any AddWave call, because both are handed to
    // the constructor of each wave.
    m_Stage = stage;
    m_StageResolved = false;
    m_LevelType = data ? data->m_LevelType : eLevelType::NORMAL;
    m_Waves.clear();
    // AddWave adds to these totals, so they start from 0 for each stage.
    m_TotalEnemies = m_TotalHP = m_TotalHPKilled = m_TotalEnemiesKilled = 0;
    const int stageIndex = CurrentStageIndex();
    const sStageDifficulty& row = DifficultyRow(data, stageIndex);
    const cStageData* stageData = stage.m_StageData.get();
    if (stageData && !stageData->Waves.empty()) {
        // Onboarding plays its list once, in order. Otherwise the rolled count is scaled and
        // rounded up: a roll of 3 with a multiplier of 1.5 gives ceil(4.5) = 5 waves.
        const int n = stageData->Onboarding
                          ? int(stageData->Waves.size())
                          : int(std::ceil(row.WaveCountMultiplier *
                                          float(Vector2IntExtension::RandomStageSeededValue(stageData->WaveCount))));
        // Drawn once, before the loop, so the ordinary waves of a stage all repeat the same
        // template. The draw also happens for onboarding, which does not use it.
        const int b = Core::StageRandom.Next(0, int(stageData->Waves.size()));
        const cLevel* level = Core::Level.Get();
        const bool specialStage = level && stageIndex == level->m_SpecialWaveStage;
        for (int i = 0; i < n; ++i) {
            const bool last = i == n - 1;
            // Special waves take the place of the last wave. If AddSpecialWaves declines, the loop
            // goes on and adds an ordinary wave, so the stage keeps its count.
            if (last && specialStage && !stageData->SpecialWaves.empty() && AddSpecialWaves(stage, row)) continue;
            if (stageData->Onboarding)
                AddWave(stageData->Waves[size_t(std::min(i, int(stageData->Waves.size()) - 1))].Shared(), row);
            else if (last && stageData->LastWave && !(specialStage && !stageData->SpecialWaves.empty()))
                AddWave(stageData->LastWave.Shared(), row);
            else
                AddWave(stageData->Waves[size_t(b)].Shared(), row);
        }
    }
    m_FireRatePickupTimer = data ? Vector2Extension::RandomValue(data->PickupSpawnTime) : 0;
    // Stored before the refresh below, as the bar's base is this index times the stage's share.
    // With four stages that share is 0.25; the maximum with 1 avoids a division by 0.
    m_StageIndex = stageIndex;
    const cLevel* level = Core::Level.Get();
    const int totalStages = level ? level->GetTotalStages() : 1;
    m_ProgressBarStagePercentage = 1.0f / float(std::max(1, totalStages));
    RefreshProgressBar();
}

bool cWaveManager::AddSpecialWaves(cStage& stage, const sStageDifficulty& row) {
    const SaveData::cSaveDataManager* save = Core::SaveDataManager.Get();
    if (!save) return false;
    const Enums::eSpecialWaveType type = save->SaveData().GetNextSpecialType();
    const cStageData& data = *stage.m_StageData;
    const auto set = std::find_if(data.SpecialWaves.begin(), data.SpecialWaves.end(),
                                  [&](const sSpecialWaveSet& s) { return s.SpecialWaveType == type; });
    const auto& supported = stage.m_SupportedSpecialWaves;
    // Each refusal comes before anything is changed, so the caller can still add an ordinary wave.
    // The type must be in the stage data, be supported by the stage and have at least one variant.
    if (set == data.SpecialWaves.end() || std::find(supported.begin(), supported.end(), type) == supported.end() ||
        set->SpecialWavesSets.empty())
        return false;
    // A threshold of 1 makes the wave before the special ones wait for its last limited enemy to
    // be gone.
    if (!m_Waves.empty()) m_Waves.back()->m_WavePassedThreshold = 1;
    if (type == Enums::eSpecialWaveType::WATCH_TOWER) {
        m_Waves.clear();
        m_TotalEnemies = 0;
    }
    const int variant = Core::StageRandom.Next(0, int(set->SpecialWavesSets.size()));
    for (const engine::DataRef<cWaveData>& wave : set->SpecialWavesSets[size_t(variant)].SpecialWaves)
        if (wave) AddWave(wave.Shared(), row);
    return true;
}

void cWaveManager::AddWave(std::shared_ptr<cWaveData> waveData, const sStageDifficulty& stageDifficulty) {
    if (!waveData) return;
    // Read before the move below, which leaves waveData empty.
    const bool watchTower = waveData->m_SpecialWaveType == Enums::eSpecialWaveType::WATCH_TOWER;
    m_Waves.push_back(std::make_unique<cWave>(std::move(waveData), stageDifficulty, m_Stage.Get(), m_LevelType));
    // The rolled numbers exist only once the wave is built, so the totals are taken from the
    // finished object.
    m_TotalEnemies += m_Waves.back()->m_TargetTotalSpawnCount;
    m_TotalHP += m_Waves.back()->m_TotalWaveHP;
    if (watchTower) BuildWatchTower();
}

void cWaveManager::BuildWatchTower() {
    cStage* stage = m_Stage.Get();
    engine::Transform* holder = stage ? stage->m_WatchtowerHolder.Get() : nullptr;
    cLevelManager* levels = Core::LevelManager.Get();
    // Without a holder in the stage or a level manager the wave goes on without a tower.
    if (!holder || !levels) return;
    const cLevel* level = Core::Level.Get();
    const Enums::eZone zone = level ? level->GetZone() : Enums::eZone::SAND;
    const bool urban = zone == Enums::eZone::URBAN || zone == Enums::eZone::AIRPORT;
    const bool boss = m_LevelType == eLevelType::BOSS;
    const engine::TemplateRef& made =
        boss ? (urban ? levels->m_WatchtowerBossTemplate_Urban : levels->m_WatchtowerBossTemplate)
             : (urban ? levels->m_WatchtowerTemplate_Urban : levels->m_WatchtowerTemplate);
    engine::Object* tower = made ? engine::Instantiate(made, holder) : nullptr;
    if (!tower) {
        Core::LogError("No watch-tower template for this level");
        return;
    }
    tower->GetTransform().SetLocalPosition({0, 0, 0});
    if (!boss) {
        // Only a structure on the tower's own object is registered here, while the boss tower
        // registers those found through its children. Entries in m_Structures change the win rule
        // and the bar of several level types.
        if (cStructure* structure = tower->GetComponent<cStructure>()) m_Structures.emplace_back(structure);
        return;
    }
    m_BossWatchTower = tower->GetComponent<cBossWatchTower>();
    std::vector<cStructure*> structures;
    tower->GetComponentsInChildren(structures, true);
    for (cStructure* structure : structures) m_Structures.emplace_back(structure);
}

// ---- Spawning -------------------------------------------------------------

void cWaveManager::TryStartSpawning() {
    m_State = eWaveManagerState::SPAWNING;
    for (const std::unique_ptr<cWave>& wave : m_Waves) {
        wave->TryStartSpawning();
        // Goes on to the next wave only when this one has passed its threshold, so a fresh stage
        // opens its first wave alone. Waves that are already under way ignore the call.
        if (!wave->PassedWaveThreshold()) break;
    }
}

void cWaveManager::OnFrame() {
    if (!wave_context::InGameplay()) return;
    // Revive sets this flag so that the check waits for the first frame of gameplay. It is cleared
    // first, so the check runs once.
    if (m_CheckAfterRevive) {
        m_CheckAfterRevive = false;
        CheckLevelResolution(false);
    }
    Step(engine::Time::Delta());
}

void cWaveManager::Step(float frameTime) {
    // Neither spawning nor the pickup timer moves in any other state, so time outside SPAWNING
    // does not bring a pickup nearer.
    if (m_State != eWaveManagerState::SPAWNING) return;
    for (size_t i = 0; i < m_Waves.size(); ++i)
        if (m_Waves[i]->m_IsSpawning) m_Waves[i]->UpdateWave(frameTime);
    m_FireRatePickupTimer -= frameTime;
}

void cWaveManager::EnemyDied(cEnemy& enemy) {
    bool removed = false;
    for (size_t i = 0; i < m_Waves.size() && !removed; ++i) {
        cWave& wave = *m_Waves[i];
        // Deaths in a completed wave are not looked up, so enemies left over after
        // CompleteAllWaves no longer change the totals or the bar.
        if (wave.m_IsComplete) continue;
        if (wave.TryRemoveEnemy(enemy)) {
            removed = true;
            // An enemy that left alive is taken off the wave but not counted as a kill in the
            // statistics.
            if (!enemy.IsAlive()) {
                m_TotalEnemiesKilled++;
                m_TotalHPKilled += enemy.m_StartHP;
            }
            // An enemy that left alive moves the waves on as a kill does.
            if (wave.PassedWaveThreshold() && i + 1 < m_Waves.size() && !m_Waves[i + 1]->m_IsSpawning)
                m_Waves[i + 1]->TryStartSpawning();
        } else if (wave.TryRemoveAdditionalEnemy(enemy)) {
            // Losing an additional enemy can complete its wave, but it adds nothing to the kill
            // totals and does not open the next wave.
            removed = true;
        }
    }
    // An enemy that no open wave knows changes nothing: no refresh, no check and no pickup.
    if (!removed) return;
    RefreshProgressBar();
    CheckLevelResolution(false);
    // Comes after the resolution check, which leaves the SPAWNING state on a win, so the death
    // that ends the stage drops no pickup.
    if (m_State == eWaveManagerState::SPAWNING && !enemy.IsAlive() && m_FireRatePickupTimer <= 0)
        DropPickup(enemy.GetTransform().Position());
}

cEnemy* cWaveManager::SpawnAdditionalEnemy(Enums::eEnemyType newEnemyType) {
    for (const std::unique_ptr<cWave>& wave : m_Waves) {
        // The first incomplete wave takes the newcomer and cannot complete until it is gone. An
        // empty pool gives null without trying another wave. Spawn is not called here, so the
        // enemy comes back without a position from this method.
        if (wave->m_IsComplete) continue;
        cEnemy* enemy = wave_context::PopEnemy(newEnemyType);
        if (enemy) wave->AddAdditionalEnemy(*enemy);
        return enemy;
    }
    Core::LogError("Could not find incomplete wave");
    return nullptr;
}

cEnemy* cWaveManager::SpawnAdditionalEnemy(cEnemy& spawningEnemy, Enums::eEnemyType newEnemyType) {
    for (const std::unique_ptr<cWave>& wave : m_Waves) {
        // The newcomer joins the wave of its spawner. Only main lists are searched, so a spawner
        // that is itself an additional enemy is not found and the call ends in the error.
        if (!wave->IsWaveEnemy(spawningEnemy)) continue;
        cEnemy* enemy = wave_context::PopEnemy(newEnemyType);
        if (enemy) wave->AddAdditionalEnemy(*enemy);
        return enemy;
    }
    Core::LogError("Spawning enemy could not be found");
    return nullptr;
}

int cWaveManager::NbEnemies() const {
    int count = 0;
    // Additional enemies are left out, as LiveCount covers the main list only.
    for (const std::unique_ptr<cWave>& wave : m_Waves) count += wave->LiveCount();
    return count;
}

// ---- Ending waves and stages ------------------------------------------------

void cWaveManager::KillAllEnemies() {
    // One death can take several enemies with it (a truck and its riders),
    // so walk a copy and pass over those already gone.
    for (size_t i = 0; i < m_Waves.size(); ++i) {
        std::vector<engine::Ref<cEnemy>> doomed;
        const cWave& wave = *m_Waves[i];
        // Copied back to front, so the enemies added last are hit first, the main list before the
        // additional one.
        doomed.insert(doomed.end(), wave.m_Enemies.rbegin(), wave.m_Enemies.rend());
        doomed.insert(doomed.end(), wave.m_AdditionalEnemies.rbegin(), wave.m_AdditionalEnemies.rend());
        for (const engine::Ref<cEnemy>& ref : doomed)
            if (cEnemy* enemy = ref.Get(); enemy && enemy->IsAlive()) enemy->Hit(9999, false, true);
    }
}

void cWaveManager::DisableUnlimitedWaves() {
    for (const std::unique_ptr<cWave>& wave : m_Waves)
        if (wave->m_IsUnlimited) wave->DisableUnlimitedWaves();
}

// Closes the waves by their flags alone: enemies still alive stay in the lists, and the stage's
// rule is not checked here.
void cWaveManager::CompleteAllWaves() {
    for (const std::unique_ptr<cWave>& wave : m_Waves) {
        wave->DisableUnlimitedWaves();
        wave->m_IsSpawning = false;
        wave->m_IsComplete = true;
        wave->m_CurrentTotalSpawnCount = wave->m_TargetTotalSpawnCount;
    }
}

bool cWaveManager::AllWavesComplete() const {
    // True for an empty list, so a stage without waves is held open only by its structures.
    return std::all_of(m_Waves.begin(), m_Waves.end(), [](const auto& wave) { return wave->m_IsComplete; });
}

bool cWaveManager::StageRuleHolds() const {
    switch (m_LevelType) {
        case eLevelType::HELICOPTER:
            return !AnyStructureAheadStanding();
        case eLevelType::AIR_FIGHT:
        case eLevelType::SNIPER:
        case eLevelType::CONVOY:
            return AllWavesComplete();
        case eLevelType::BASE_ASSAULT:
            // Looks at live enemies and not at completion, so the stage can be won between two
            // bursts once the structures are dead.
            return AllStructuresDead() && NbEnemies() <= 0;
        case eLevelType::NORMAL:
        case eLevelType::BOSS:
        case eLevelType::CAR_CHASE:
            return AllWavesComplete() && AllStructuresDead();
    }
    // Reached only by a value that none of the cases names; such a stage ends by force alone.
    return false;
}

void cWaveManager::CheckLevelResolution(bool force) {
    // A stage ends once: a death or a departure after the win must not end
    // the level a second time.
    if (m_StageResolved) return;
    if (!force && !StageRuleHolds()) return;
    // Lifts the killed hit points to the total, so PassedConvoyLevel holds for a win share of up
    // to 1.
    if (force && m_LevelType == eLevelType::CONVOY) m_TotalHPKilled = m_TotalHP;
    // Set before the calls below, so a check that comes back in through them returns at once.
    m_StageResolved = true;
    m_State = eWaveManagerState::NONE;
    MarkFinishedStructures();
    DespawnAllPickups();
    if (cLevel* level = Core::Level.Get()) level->StageComplete();
}

void cWaveManager::StructureHit() {
    RefreshProgressBar();
    if (Enums::IsHelicopterLevel(m_LevelType)) {
        CheckLevelResolution(false);
        return;
    }
    if (!AllStructuresDead()) return;
    // With the structures gone the endless entries stop, but limited enemies still to come or
    // alive must be dealt with before the waves complete.
    DisableUnlimitedWaves();
    CheckLevelResolution(false);
}

// ---- Revive ---------------------------------------------------------------

void cWaveManager::StoreReviveState() {
    for (const std::unique_ptr<cWave>& wave : m_Waves)
        for (const engine::Ref<cEnemy>& ref : wave->m_Enemies)
            if (cEnemy* enemy = ref.Get(); enemy && enemy->IsBoss())
                if (auto* boss = dynamic_cast<IReviveable*>(enemy)) {
                    m_ReviveState = boss->GetReviveState();
                    return;
                }
}

void cWaveManager::Revive() {
    ReviveStructures();
    const bool everyWave = m_LevelType == eLevelType::NORMAL || m_LevelType == eLevelType::CONVOY;
    // NORMAL and CONVOY replay the whole stage; other types keep their completed waves. A reset
    // wave does not spawn until TryStartSpawning is called again.
    for (const std::unique_ptr<cWave>& wave : m_Waves)
        if (everyWave || !wave->m_IsComplete) wave->Reset();
    if (m_LevelType == eLevelType::CONVOY) m_TotalHPKilled = 0;
    m_StageResolved = false;
    // In a boss level whose last structure already fell, no structure hit
    // can come to end the waves that the reset made endless again.
    if (m_LevelType == eLevelType::BOSS && !m_Structures.empty() && AllStructuresDead()) {
        DisableUnlimitedWaves();
        // The check is left to OnFrame and not made here, so the stage cannot be won in the middle
        // of the revive.
        m_CheckAfterRevive = true;
    }
    RefreshProgressBar();
}

void cWaveManager::LevelFailed() { DespawnAllPickups(); }

void cWaveManager::ReinitialiseWaves() {
    const int oldCount = m_TotalEnemies;
    const int oldHP = m_TotalHP;
    const sStageDifficulty& row = DifficultyRow(LevelData(), CurrentStageIndex());
    for (std::unique_ptr<cWave>& wave : m_Waves) {
        // The old wave's numbers go out before it is replaced and the new ones come in after: a
        // total of 30 with a wave of 10 rolled again as 12 ends at 32.
        m_TotalEnemies -= wave->m_TargetTotalSpawnCount;
        m_TotalHP -= wave->m_TotalWaveHP;
        // The new wave rolls its counts and delays afresh and is not spawning. It shares the old
        // wave's data, and the old wave is destroyed only after the new one is built.
        wave = std::make_unique<cWave>(wave->m_WaveData, row, m_Stage.Get(), m_LevelType);
        m_TotalEnemies += wave->m_TargetTotalSpawnCount;
        m_TotalHP += wave->m_TotalWaveHP;
    }
    Core::Log(fmt::format("[ReInit Waves] Enemy Count: {} -> {}   Total HP: {} -> {}", oldCount, m_TotalEnemies, oldHP,
                          m_TotalHP));
    ReinitialiseStructures();
}

namespace {
bool HoldsInMainList(const cWave& wave, const cEnemy& enemy) {
    return std::any_of(wave.m_Enemies.begin(), wave.m_Enemies.end(),
                       [&](const engine::Ref<cEnemy>& ref) { return ref.Get() == &enemy; });
}
}  // namespace

void cWaveManager::TryRespawnBossPlane(cBossPlane& enemy) {
    // The plane's next pass waits for its escorts; then they come again.
    for (const std::unique_ptr<cWave>& wave : m_Waves)
        if (!HoldsInMainList(*wave, enemy) && !wave->m_IsComplete) return;
    for (const std::unique_ptr<cWave>& wave : m_Waves) {
        // The plane's own wave is not reset, because Reset clears m_Enemies and the wave would
        // lose track of the plane.
        if (HoldsInMainList(*wave, enemy))
            enemy.Respawn();
        else
            wave->Reset();
    }
    // The plane's wave still has its spawn count, so this call does not open it a second time.
    TryStartSpawning();
}

// ---- Progress bar and statistics -------------------------------------------

float cWaveManager::ProgressBarValue() const {
    const float s = m_ProgressBarStagePercentage;
    // Stages before this one fill the base. With four stages, index 2 and 5 of 10 enemies killed,
    // the bar shows 0.5 + 0.25 * 0.5 = 0.625.
    const float base = s * float(m_StageIndex);
    const float kills = Ratio(float(m_TotalEnemiesKilled), float(m_TotalEnemies));
    const bool structures = !m_Structures.empty();
    switch (m_LevelType) {
        case eLevelType::HELICOPTER:
            return HelicopterProgress();
        case eLevelType::CONVOY:
            // Measured against the hit points needed to win: with 1000 in all, a share of 0.5 and
            // 250 killed the bar shows 0.5. It is not clamped here and can go above 1.
            return Ratio(float(m_TotalHPKilled), ConvoyWinShare() * float(m_TotalHP));
        case eLevelType::AIR_FIGHT:
            // With structures in the stage this returns the last value, so a refresh leaves the
            // bar where it is.
            return structures ? m_LastBarValue : base + s * kills;
        case eLevelType::BASE_ASSAULT:
            return structures ? base + s * StructuresLeft() : base;
        case eLevelType::BOSS:
            // StructuresLeft() is used as it stands here and as 1 minus it for NORMAL, so the two
            // bars run in opposite directions as structures fall.
            return structures ? base + s * StructuresLeft() : BossBarValue();
        case eLevelType::SNIPER:
            return base + s * kills;
        case eLevelType::NORMAL:
        case eLevelType::CAR_CHASE:
            return structures ? base + s * (1 - StructuresLeft()) : base + s * kills;
    }
    return 0;
}

void cWaveManager::RefreshProgressBar() {
    m_LastBarValue = ProgressBarValue();
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetProgressBar(m_LastBarValue);
}

float cWaveManager::BossBarValue() const {
    for (const std::unique_ptr<cWave>& wave : m_Waves)
        for (const engine::Ref<cEnemy>& ref : wave->m_Enemies) {
            const cEnemy* enemy = ref.Get();
            if (!enemy) continue;
            if (enemy->m_EnemyType == Enums::eEnemyType::BOSS_TANK ||
                enemy->m_EnemyType == Enums::eEnemyType::BOSS_HELICOPTER) {
                const cHP* hp = enemy->m_HP.Get();
                return hp ? hp->GetHPPercentage() : 0;
            }
            if (enemy->m_EnemyType == Enums::eEnemyType::BOSS_PLANE) {
                const auto* plane = dynamic_cast<const cBossPlane*>(enemy);
                return plane ? plane->GetEngineHPPercentage() : 0;
            }
        }
    // With no boss in any main list the bar reads full, as it does before the boss has spawned.
    return 1;
}

float cWaveManager::HelicopterProgress() const {
    const cPlayer* player = Core::Player.Get();
    const cLevel* level = Core::Level.Get();
    const cStageEnd* end = level ? level->m_StageEnd.Get() : nullptr;
    const engine::Transform* attach = end ? end->m_AttachPoint.Get() : nullptr;
    if (!player || !attach) return 0;
    // The bar is full 20 units short of the attach point: with that at z 220 the divisor is 200,
    // so a player at z 50 gives 0.25 and from z 200 on it stays at 1.
    const float divisor = attach->Position().z - 20;
    if (divisor == 0) return 0;
    const float p = player->GetTransform().Position().z / divisor;
    return p < 0 ? 0.0f : std::min(p, 1.0f);
}

float cWaveManager::ConvoyWinShare() const {
    const cSettings* settings = wave_context::Settings();
    // Without settings the whole convoy has to be destroyed.
    if (!settings) return 1;
    const cLevelData* data = LevelData();
    return data && data->Onboarding ? settings->m_ConvoyDestructionWinPercentage_OB
                                    : settings->m_ConvoyDestructionWinPercentage;
}

// Meeting the share exactly is enough: with 1000 hit points and a share of 0.5, 500 pass. A total
// of 0 passes as well.
bool cWaveManager::PassedConvoyLevel() const { return ConvoyWinShare() * float(m_TotalHP) <= float(m_TotalHPKilled); }

// Taken against the full total and not the winning share, so it can read 0.5 when the bar already
// reads 1.
float cWaveManager::GetConvoyTotalDamagePercentage() const { return Ratio(float(m_TotalHPKilled), float(m_TotalHP)); }
