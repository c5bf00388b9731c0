#include "game/flow/level/level.h"

#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/flow/level/level_data.h"

ENGINE_REGISTER_COMPONENT(cLevel)

struct cLevel::SceneJob {};

void cLevel::StageEnds::Describe(engine::Fields<StageEnds>& fields) {
    fields.Add("LevelType", &StageEnds::LevelType);
    fields.Add("StartStage", &StageEnds::StartStage);
    fields.Add("EndStage", &StageEnds::EndStage);
}

void cLevel::Describe(engine::Fields<cLevel>& fields) {
    fields.Add("m_StageEnds", &cLevel::m_StageEnds);
    fields.Add("m_StageSplitter", &cLevel::m_StageSplitter);
}

int cLevel::SubscribeLoadingStateChanged(LoadingListener) {
    return 0;  // SKELETON
}

void cLevel::UnsubscribeLoadingStateChanged(int) {
    // SKELETON
}

void cLevel::OnCreate() { Core::Level = this; }

void cLevel::OnFrame() {}

void cLevel::OnDestroy() {}

void cLevel::Spawn(std::shared_ptr<cLevelData> data, Enums::eZone zone) {
    m_LevelData = std::move(data);  // SKELETON
    m_Zone = zone;
}

void cLevel::StageLoaded(cStage&) {
    // SKELETON
}

void cLevel::Despawn() {
    // SKELETON
}

void cLevel::LevelStart() {
    // SKELETON
}

void cLevel::StageComplete() {
    // SKELETON
}

void cLevel::ChooseSplitPath(bool) {
    // SKELETON
}

void cLevel::SetCurrentStageHard() {
    m_AwardSplitPathsReward = true;  // SKELETON
}

void cLevel::SetSplitPathRewards(Enums::eCurrency rewardCurrency, int rewardValue) {
    m_SplitPathsRewardCurrency = rewardCurrency;
    m_SplitPathsRewardValue = rewardValue;
}

bool cLevel::CanOfferRevive() const {
    return false;  // SKELETON
}

void cLevel::RegisterHeadshot() {
    m_Headshots++;  // SKELETON
}

void cLevel::RegisterEnemyKill(Enums::eEnemyType enemy) { m_EnemiesKilled[int(enemy)]++; }

int cLevel::GetKillCount() const {
    int total = 0;
    for (const auto& [type, kills] : m_EnemiesKilled)
        if (type >= 0 && type <= 18) total += kills;
    return total;
}

Enums::eLevelType cLevel::GetLevelType() const {
    return m_LevelData ? m_LevelData->m_LevelType : Enums::eLevelType::NORMAL;
}

float cLevel::GetLoadingProgress() const {
    return 0;  // SKELETON
}
