#include "game/meta/experience/experience_system.h"

void cSettingsExperienceSystem::Describe(engine::Fields<cSettingsExperienceSystem>& fields) {
    using S = cSettingsExperienceSystem;
    fields.Add("m_UnlockAtLevel", &S::m_UnlockAtLevel);
    fields.Add("m_UnlockAtLevelInDiorama", &S::m_UnlockAtLevelInDiorama);
    fields.Add("m_DisableExpGainUntilUnlocked", &S::m_DisableExpGainUntilUnlocked);
    fields.Add("m_ExpLevelsCount", &S::m_ExpLevelsCount);
    fields.Add("m_ExpGoldBase", &S::m_ExpGoldBase);
    fields.Add("m_ExpDollarBase", &S::m_ExpDollarBase);
    fields.Add("m_ExpRewardMultiplierIncrease", &S::m_ExpRewardMultiplierIncrease);
    fields.Add("m_ExpBase", &S::m_ExpBase);
    fields.Add("m_ExpMultiplier", &S::m_ExpMultiplier);
    fields.Add("m_ExpPerMissionBase", &S::m_ExpPerMissionBase);
    fields.Add("m_ExpPerMissionIncrease", &S::m_ExpPerMissionIncrease);
    fields.Add("m_FailedMissionExpMultiplier", &S::m_FailedMissionExpMultiplier);
    fields.Add("m_ExpRanks", &S::m_ExpRanks);
    fields.Add("m_RankIcons", &S::m_RankIcons);
    fields.Add("m_MissionsToNextLevel", &S::m_MissionsToNextLevel);
    fields.Add("m_ExpCrate", &S::m_ExpCrate);
    fields.Add("m_DioramaStandardCrate", &S::m_DioramaStandardCrate);
    fields.Add("m_DioramaLongCrate", &S::m_DioramaLongCrate);
    fields.Add("m_DioramaFastCrate", &S::m_DioramaFastCrate);
}

int cSettingsExperienceSystem::GetUnlockLevel() const {
    return m_UnlockAtLevel;  // SKELETON
}

bool cSettingsExperienceSystem::IsExpSystemAvailable() const {
    return false;  // SKELETON
}

bool cSettingsExperienceSystem::IsExpGainEnabled() const {
    return false;  // SKELETON
}

int cSettingsExperienceSystem::GetExpForMission(int, bool) const {
    return 0;  // SKELETON
}

int cSettingsExperienceSystem::GetRequiredExperience(int) const {
    return 1;  // SKELETON
}

Enums::eExperienceReward cSettingsExperienceSystem::GetExpRewardType(int) const {
    return Enums::eExperienceReward::CASH;  // SKELETON
}

int cSettingsExperienceSystem::GetExpRewardAmount(int, Enums::eExperienceReward) const {
    return 0;  // SKELETON
}

const std::string* cSettingsExperienceSystem::TryGetExpRankName(int) const {
    return nullptr;  // SKELETON
}

std::string cSettingsExperienceSystem::GetRankIcon(int) const {
    return {};  // SKELETON
}

void cSettingsExperienceSystem::RegisterMissionExperience(bool) const {
    // SKELETON
}

void cSettingsExperienceSystem::TryGiveMissionExperience() const {
    // SKELETON
}

bool cSettingsExperienceSystem::IsExpRewardAvailable() const {
    return false;  // SKELETON
}
