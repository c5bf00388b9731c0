#include "game/events/leagues/league_system.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_DATA_ASSET(cLeaguePlayerNames)

void cLeaguePlayerNames::Describe(engine::Fields<cLeaguePlayerNames>& fields) {
    fields.Add("m_Names", &cLeaguePlayerNames::m_Names);
}

void cSettingsLeagueSystem::Describe(engine::Fields<cSettingsLeagueSystem>& fields) {
    using S = cSettingsLeagueSystem;
    fields.Add("m_UnlockAtLevel", &S::m_UnlockAtLevel);
    fields.Add("m_UnlockAtLevelInDiorama", &S::m_UnlockAtLevelInDiorama);
    fields.Add("m_DisableExpGainUntilUnlocked", &S::m_DisableExpGainUntilUnlocked);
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
    fields.Add("m_LeagueCrate", &S::m_LeagueCrate);
    fields.Add("m_DioramaStandardCrate", &S::m_DioramaStandardCrate);
    fields.Add("m_DioramaLongCrate", &S::m_DioramaLongCrate);
    fields.Add("m_DioramaFastCrate", &S::m_DioramaFastCrate);
    fields.Add("m_PlayerNames", &S::m_PlayerNames);
    fields.Add("m_PlayerPerLeague", &S::m_PlayerPerLeague);
    fields.Add("m_AverageKillsInitialLevels", &S::m_AverageKillsInitialLevels);
    fields.Add("m_AverageHeadshotsInitialLevels", &S::m_AverageHeadshotsInitialLevels);
    fields.Add("m_AverageKills", &S::m_AverageKills);
    fields.Add("m_AverageHeadshots", &S::m_AverageHeadshots);
}

// A copy is a fresh set of rules: it is not registered with the update hub.
cSettingsLeagueSystem::cSettingsLeagueSystem(const cSettingsLeagueSystem& other) : IUpdateIntervals(other) {
    *this = other;
}

cSettingsLeagueSystem& cSettingsLeagueSystem::operator=(const cSettingsLeagueSystem& other) {
    if (this == &other) return *this;
    m_UnlockAtLevel = other.m_UnlockAtLevel;
    m_UnlockAtLevelInDiorama = other.m_UnlockAtLevelInDiorama;
    m_DisableExpGainUntilUnlocked = other.m_DisableExpGainUntilUnlocked;
    m_ExpGoldBase = other.m_ExpGoldBase;
    m_ExpDollarBase = other.m_ExpDollarBase;
    m_ExpRewardMultiplierIncrease = other.m_ExpRewardMultiplierIncrease;
    m_ExpBase = other.m_ExpBase;
    m_ExpMultiplier = other.m_ExpMultiplier;
    m_ExpPerMissionBase = other.m_ExpPerMissionBase;
    m_ExpPerMissionIncrease = other.m_ExpPerMissionIncrease;
    m_FailedMissionExpMultiplier = other.m_FailedMissionExpMultiplier;
    m_ExpRanks = other.m_ExpRanks;
    m_RankIcons = other.m_RankIcons;
    m_MissionsToNextLevel = other.m_MissionsToNextLevel;
    m_LeagueCrate = other.m_LeagueCrate;
    m_DioramaStandardCrate = other.m_DioramaStandardCrate;
    m_DioramaLongCrate = other.m_DioramaLongCrate;
    m_DioramaFastCrate = other.m_DioramaFastCrate;
    m_PlayerNames = other.m_PlayerNames;
    m_PlayerPerLeague = other.m_PlayerPerLeague;
    m_AverageKillsInitialLevels = other.m_AverageKillsInitialLevels;
    m_AverageHeadshotsInitialLevels = other.m_AverageHeadshotsInitialLevels;
    m_AverageKills = other.m_AverageKills;
    m_AverageHeadshots = other.m_AverageHeadshots;
    return *this;
}

cSettingsLeagueSystem::~cSettingsLeagueSystem() {
    // SKELETON: leave the update hub when still registered
}

int cSettingsLeagueSystem::GetExpForMission(int, int, bool) const {
    return 0;  // SKELETON
}

int cSettingsLeagueSystem::GetRequiredExperience(int, int) const {
    return 1;  // SKELETON
}

Enums::eExperienceReward cSettingsLeagueSystem::GetExpRewardType(int, int) const {
    return Enums::eExperienceReward::CASH;  // SKELETON
}

int cSettingsLeagueSystem::GetExpRewardAmount(int, int, Enums::eExperienceReward) const {
    return 0;  // SKELETON
}

int cSettingsLeagueSystem::GetMissionsFromExp(int, int) const {
    return 0;  // SKELETON
}

int cSettingsLeagueSystem::GetFakeKillsInLeague(int, int, double) const {
    return 0;  // SKELETON
}

int cSettingsLeagueSystem::GetFakeHeadshotsInLeague(int, int, double) const {
    return 0;  // SKELETON
}

const std::string* cSettingsLeagueSystem::TryGetExpRankName(int) const {
    return nullptr;  // SKELETON
}

std::string cSettingsLeagueSystem::GetRankIcon(int) const {
    return {};  // SKELETON
}

const std::vector<std::string>& cSettingsLeagueSystem::GetPlayerNames(int) const {
    static const std::vector<std::string> kNone;
    return kNone;  // SKELETON
}

int cSettingsLeagueSystem::GetUnlockLevel() const {
    return m_UnlockAtLevel;  // SKELETON
}

int cSettingsLeagueSystem::GetLeagueIndex() const {
    return 0;  // SKELETON
}

int cSettingsLeagueSystem::GetTotalExpLevel() const {
    return 0;  // SKELETON
}

bool cSettingsLeagueSystem::IsMaxLevel() const {
    return false;  // SKELETON
}

bool cSettingsLeagueSystem::IsLeagueSystemAvailable() const {
    return false;  // SKELETON
}

bool cSettingsLeagueSystem::IsExpGainEnabled() const {
    return false;  // SKELETON
}

void cSettingsLeagueSystem::RegisterMissionExperience(bool) const {
    // SKELETON
}

void cSettingsLeagueSystem::TryGiveMissionExperience() const {
    // SKELETON
}

void cSettingsLeagueSystem::ForceLeagueScreen() {
    // SKELETON
}

void cSettingsLeagueSystem::ProcessInterval() {
    // SKELETON
}
