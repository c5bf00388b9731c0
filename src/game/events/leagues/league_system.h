// The rules of the leagues: league XP per mission, the XP each of a league's
// five levels needs, each level's reward, the payout of banked league XP on
// the map, the rivals' shown statistics, and the poll that brings up the
// league page after the fifth level. A plain record held by cMeta as
// m_LeagueSystem; the player's league state lives in the save data.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "game/common/experience_reward.h"
#include "game/core/time_receivers.h"
#include "game/meta/meta_data.h"

// One league's rival names, a data asset; index 0 is the top rival.
class cLeaguePlayerNames : public engine::DataAsset {
    ENGINE_DATA_ASSET(cLeaguePlayerNames)
public:
    static void Describe(engine::Fields<cLeaguePlayerNames>& fields);
    std::vector<std::string> m_Names;
};

class cSettingsLeagueSystem : public IUpdateIntervals {
public:
    static constexpr int REWARDS_PER_LEAGUE = 5;
    using cPlayerNames = cLeaguePlayerNames;

    cSettingsLeagueSystem() = default;
    cSettingsLeagueSystem(const cSettingsLeagueSystem& other);
    cSettingsLeagueSystem& operator=(const cSettingsLeagueSystem& other);
    ~cSettingsLeagueSystem() override;
    static void Describe(engine::Fields<cSettingsLeagueSystem>& fields);

    int GetExpForMission(int leagueIndex, int leagueLevel, bool complete) const;
    int GetRequiredExperience(int leagueIndex, int leagueLevel) const;
    Enums::eExperienceReward GetExpRewardType(int leagueIndex, int leagueLevel) const;
    int GetExpRewardAmount(int leagueIndex, int leagueLevel, Enums::eExperienceReward type) const;
    int GetMissionsFromExp(int leagueIndex, int exp) const;
    int GetFakeKillsInLeague(int leagueIndex, int exp, double randomValue) const;
    int GetFakeHeadshotsInLeague(int leagueIndex, int exp, double randomValue) const;

    int GetRanksCount() const { return static_cast<int>(m_ExpRanks.size()); }
    const std::string* TryGetExpRankName(int leagueIndex) const;
    std::string GetRankIcon(int leagueIndex) const;
    const std::vector<std::string>& GetPlayerNames(int leagueIndex) const;
    int GetPlayersPerLeague() const { return m_PlayerPerLeague; }
    int GetUnlockLevel() const;
    int GetLeagueIndex() const;
    int GetTotalExpLevel() const;

    bool IsMaxLevel() const;
    bool IsLeagueSystemAvailable() const;
    bool IsExpGainEnabled() const;

    void RegisterMissionExperience(bool missionComplete) const;
    void TryGiveMissionExperience() const;
    void ForceLeagueScreen();

    void ProcessInterval() override;
    float GetInterval() override { return 0.1f; }
    void RemovedFromIntervals() override {}

    int m_UnlockAtLevel = 9;
    int m_UnlockAtLevelInDiorama = 10;
    bool m_DisableExpGainUntilUnlocked = true;
    int m_ExpGoldBase = 3;
    int m_ExpDollarBase = 600;
    float m_ExpRewardMultiplierIncrease = 0.25f;
    float m_ExpBase = 100;
    float m_ExpMultiplier = 1.125f;
    float m_ExpPerMissionBase = 50;
    float m_ExpPerMissionIncrease = 1.125f;
    float m_FailedMissionExpMultiplier = 0.2f;
    std::vector<std::string> m_ExpRanks;
    std::vector<std::string> m_RankIcons;  // sprites
    std::vector<int> m_MissionsToNextLevel{2, 3, 3, 4, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6,
                                           5, 6, 7, 6, 6, 5, 6, 7, 6, 5, 6, 5, 7, 6, 6};
    cMetaCrate m_LeagueCrate;
    cMetaCrate m_DioramaStandardCrate;
    cMetaCrate m_DioramaLongCrate;
    cMetaCrate m_DioramaFastCrate;
    std::vector<engine::DataRef<cPlayerNames>> m_PlayerNames;
    int m_PlayerPerLeague = 100;
    engine::IVec2 m_AverageKillsInitialLevels{15, 31};
    engine::IVec2 m_AverageHeadshotsInitialLevels{4, 8};
    engine::IVec2 m_AverageKills{30, 62};
    engine::IVec2 m_AverageHeadshots{10, 15};

private:
    bool m_RegisteredForIntervals = false;
};
