/*
 * Sets a level up and keeps its tallies. Spawn stores the data, draws the stages, makes the rolls
 * for NORMAL levels and then moves the loading state on, which calls the listeners. The rolls
 * compare against chances kept in the save, and UpdateChances raises or resets those same chances
 * depending on which stage indices are still -1. The loading listeners are shared by all levels,
 * while the tallies belong to one.
 */
#include "game/flow/level/level.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "game/common/enemy_type.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/core.h"
#include "game/core/random/seeded_random.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/events/headshot/event_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level_data.h"
#include "game/flow/level/level_manager.h"
#include "game/flow/stages/stage.h"
#include "game/player/carriers/player_helicopter.h"
#include "game/player/carriers/player_vehicle.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cLevel)

namespace {
// Counts from 0; without a save manager the mission reads as the first one.
int MissionIndex() {
    auto* save = Core::SaveDataManager.Get();
    return save ? save->GetMissionIndex() : 0;
}

struct Listener {
    int id;
    cLevel::LoadingListener call;
};
// A function-local static is built on first use, so subscribing works even during the start-up of
// other globals.
std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

// The split and variety rolls and their bookkeeping share these tests.
bool SplitPathsEligible(int missionIndex) {
    auto* settings = Core::Settings.Get();
    // The setting counts levels from 1 and the index from 0: a start level of 5 admits index 4 and
    // up.
    return ABActive(cABManager::eABs::SPLIT_PATHS) && settings && missionIndex >= settings->m_SplitPathsStartLevel - 1;
}

bool VarietyEligible(int missionIndex) {
    auto* levels = Core::LevelManager.Get();
    return levels && missionIndex >= levels->GetVarietyUnlockLevel();
}
}  // namespace

void cLevel::StageEnds::Describe(engine::Fields<StageEnds>& fields) {
    fields.Add("LevelType", &StageEnds::LevelType);
    fields.Add("StartStage", &StageEnds::StartStage);
    fields.Add("EndStage", &StageEnds::EndStage);
}

void cLevel::Describe(engine::Fields<cLevel>& fields) {
    fields.Add("m_StageEnds", &cLevel::m_StageEnds);
    fields.Add("m_StageSplitter", &cLevel::m_StageSplitter);
    fields.Add("m_PlayerHelicopter", &cLevel::m_PlayerHelicopter);
    fields.Add("m_PlayerVehicle", &cLevel::m_PlayerVehicle);
}

// Ids start at 1 and count up, so a caller can use 0 for no subscription.
int cLevel::SubscribeLoadingStateChanged(LoadingListener listener) {
    static int nextId = 0;
    Listeners().push_back({++nextId, std::move(listener)});
    return nextId;
}

void cLevel::UnsubscribeLoadingStateChanged(int id) {
    auto& listeners = Listeners();
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const Listener& l) { return l.id == id; }),
                    listeners.end());
}

// The round runs over a copy, so changes to the list count from the next state on: a listener
// added during a call misses this state, and one removed during it may still hear it.
void cLevel::SetLoadingState(eLoadingState state) {
    m_LoadingState = state;
    auto listeners = Listeners();  // a listener may unsubscribe while called
    for (auto& listener : listeners) listener.call(state);
}

void cLevel::OnCreate() { Core::Level = this; }

// The data must not be null. The order matters: MakeRolls needs the m_TotalStages that
// ChooseStages sets, and listeners run inside SetLoadingState, so everything they may read has to
// be in place first.
void cLevel::Spawn(std::shared_ptr<cLevelData> data, Enums::eZone zone) {
    m_LevelData = std::move(data);
    m_Zone = zone;
    ChooseStages();
    if (m_LevelData->m_LevelType == Enums::eLevelType::NORMAL) MakeRolls();
    SetLoadingState(eLoadingState::TRY_LOAD_STAGE);
}

// Onboarding levels play all their stages in the listed order. Others draw each stage
// independently, so the same stage data can turn up more than once in a level.
void cLevel::ChooseStages() {
    const cLevelData& data = *m_LevelData;
    int available = int(data.Stages.size());
    if (data.Onboarding) {
        m_TotalStages = available;
    } else {
        // Bad ranges are pulled into shape: (0, 4) becomes 1 to 4, and a reversed (5, 3) becomes 3
        // to 3.
        int low = std::max(1, std::min(data.StageCount.x, data.StageCount.y));
        int high = std::max(low, data.StageCount.y);
        m_TotalStages = Core::LevelRandom.Next(low, high + 1);
    }
    // A drawn count above 0 would make the loop below index into an empty list.
    if (available == 0) {
        engine::log::Error("Level data {} has no stages", data.AssetName());
        m_TotalStages = 0;
    }
    m_StageDatas.clear();
    for (int i = 0; i < m_TotalStages; i++) {
        int index = data.Onboarding ? i : Core::LevelRandom.Next(available);
        m_StageDatas.push_back(data.Stages[size_t(index)].Shared());
    }
}

// The generator is seeded from the mission index, so replaying a mission repeats the same draws
// and only changed chances alter the outcome. All rolls share one sequence: adding, removing or
// skipping a draw shifts the ones after it.
void cLevel::MakeRolls() {
    auto* saveManager = Core::SaveDataManager.Get();
    if (!saveManager) return;
    const SaveData::cSaveData& save = saveManager->SaveData();
    int mission = MissionIndex();
    SeededRandom rolls(mission * 10);
    std::string line = fmt::format("[{}]", mission + 1);
    auto note = [&line](const char* what, float chance, double roll) {
        line += fmt::format("{}{} Roll: {} Outcome: {})", what, chance, roll, roll <= chance ? "True" : "False");
    };

    if (!m_LevelData->Onboarding) {
        double roll = rolls.NextDouble();
        note(" (Special Wave. Chance: ", save.m_SpecialWaveChance, roll);
        if (roll <= save.m_SpecialWaveChance) {
            // The lower bound of 1 keeps special waves off index 0, and a helicopter wave drawn
            // for 1 moves on to 2.
            m_SpecialWaveStage = rolls.Next(1, std::max(1, m_TotalStages));
            if (save.GetNextSpecialType() == Enums::eSpecialWaveType::HELICOPTER && m_SpecialWaveStage == 1)
                m_SpecialWaveStage = 2;
        }
    }
    if (SplitPathsEligible(mission)) {
        double roll = rolls.NextDouble();
        note("\n(Split Paths. Chance: ", save.m_SplitPathsChance, roll);
        if (roll < save.m_SplitPathsChance) m_SplitStage = 1;
    }
    // A split and a varied stage exclude each other; the variety roll is not even made after a
    // split.
    if (m_SplitStage == -1 && VarietyEligible(mission)) {
        double roll = rolls.NextDouble();
        note("\n(Variety Stage. Chance: ", save.m_StageVariationChance, roll);
        if (roll < save.m_StageVariationChance) {
            // With a special wave placed, the varied stage goes to index 0, which a special wave
            // never takes, so the two cannot meet.
            int varied = rolls.Next(std::max(1, m_TotalStages));
            m_VariedStage = m_SpecialWaveStage == -1 ? varied : 0;
        }
    }
    Core::Log(line);
}

// Must run while the mission index is still the one MakeRolls saw, or the eligibility tests could
// answer differently from the rolls.
void cLevel::UpdateChances() {
    auto* saveManager = Core::SaveDataManager.Get();
    auto* settings = Core::Settings.Get();
    if (!saveManager || !settings) return;
    SaveData::cSaveData& save = saveManager->SaveData();
    int mission = MissionIndex();
    if (!m_LevelData->Onboarding) {
        if (m_SpecialWaveStage == -1) {
            // The sum is capped at certainty: 0.9 with an increase of 0.2 is stored as 1.
            save.m_SpecialWaveChance =
                std::min(1.0f, save.m_SpecialWaveChance + settings->m_SpecialWavesChanceIncrease);
        } else {
            save.m_SpecialWaveChance = 0;
            save.m_LastSpecialWaveType = int(save.GetNextSpecialType());
        }
    }
    if (SplitPathsEligible(mission)) {
        if (m_SplitStage == -1)
            save.m_SplitPathsChance += settings->m_SplitPathsChanceIncrease;
        else
            save.m_SplitPathsChance = 0;
    }
    // After a split no variety roll took place, so that chance stays as it was.
    if (m_SplitStage == -1 && !m_LevelData->Onboarding && VarietyEligible(mission)) {
        if (m_VariedStage == -1)
            save.m_StageVariationChance += settings->m_StageVariationChanceIncrease;
        else
            save.m_StageVariationChance = 0;
    }
}

// A NORMAL level offers no revive on its first stage; other types offer it from the start. Without
// an ads manager the answer is no.
bool cLevel::CanOfferRevive() const {
    auto* ads = Core::AdsManager.Get();
    bool videoReady = ads && ads->IsRewardedVideoReady(cAdsManager::eRewardedAd::PLAYER_REVIVE);
    return videoReady && (GetLevelType() != Enums::eLevelType::NORMAL || m_StageIndex > 0);
}

// The level's own tally rises first, whatever the state of the headshot event; only the event
// counter and the HUD depend on the checks below.
void cLevel::RegisterHeadshot() {
    m_Headshots++;
    cABManager* ab = Core::ABManager.Get();
    auto* saves = Core::SaveDataManager.Get();
    if (!ab || !saves || !ab->IsABActive(cABManager::eABs::HEADSHOT_EVENT)) return;
    const auto& event = saves->SaveData().headshotEventSaveData;
    if (!event.eventActive || !event.raceActive || !event.isPlayed) return;
    if (cEventManager* events = Core::EventManager.Get()) events->HeadshotEventIncrementPlayerCounter();
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->AddKillHeadshot(1);
}

void cLevel::RegisterEnemyKill(Enums::eEnemyType enemy) { m_EnemiesKilled[int(enemy)]++; }

// Kills are stored under any enemy value, but only real kinds, from 0 to below COUNT, enter the
// total.
int cLevel::GetKillCount() const {
    int total = 0;
    for (const auto& [type, kills] : m_EnemiesKilled)
        if (type >= 0 && type < int(Enums::eEnemyType::COUNT)) total += kills;
    return total;
}

Enums::eLevelType cLevel::GetLevelType() const {
    return m_LevelData ? m_LevelData->m_LevelType : Enums::eLevelType::NORMAL;
}

// The reward flag is set even when there is no current stage to harden.
void cLevel::SetCurrentStageHard() {
    if (auto* stage = m_CurrentStage.Get()) stage->SetHardStage(true);
    m_AwardSplitPathsReward = true;
}

void cLevel::SetSplitPathRewards(Enums::eCurrency rewardCurrency, int rewardValue) {
    m_SplitPathsRewardCurrency = rewardCurrency;
    m_SplitPathsRewardValue = rewardValue;
}
