// The rules of the experience system: XP per played level, the XP each
// experience level needs, each level's reward (cash, gold, or a crate with a
// new rank every fifth level), and the payout of banked XP on the map. A
// plain record held by cMeta as m_ExpSystem; the player's XP lives in the
// save data.
#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "game/common/experience_reward.h"
#include "game/meta/meta_data.h"

class cSettingsExperienceSystem {
public:
    static void Describe(engine::Fields<cSettingsExperienceSystem>& fields);

    int GetUnlockLevel() const;
    bool IsExpSystemAvailable() const;
    bool IsExpGainEnabled() const;
    int GetExperienceLevelCount() const { return m_ExpLevelsCount; }
    int GetExpForMission(int expLevel, bool complete) const;
    int GetRequiredExperience(int expLevel) const;
    Enums::eExperienceReward GetExpRewardType(int expLevel) const;
    int GetExpRewardAmount(int expLevel, Enums::eExperienceReward type) const;
    // Null (with an error) below the first rank or past the last.
    const std::string* TryGetExpRankName(int expLevel) const;
    std::string GetRankIcon(int expLevel) const;
    void RegisterMissionExperience(bool missionComplete) const;
    void TryGiveMissionExperience() const;
    bool IsExpRewardAvailable() const;

    int m_UnlockAtLevel = 9;
    int m_UnlockAtLevelInDiorama = 10;
    bool m_DisableExpGainUntilUnlocked = true;
    int m_ExpLevelsCount = 100;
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
    cMetaCrate m_ExpCrate;
    cMetaCrate m_DioramaStandardCrate;
    cMetaCrate m_DioramaLongCrate;
    cMetaCrate m_DioramaFastCrate;
};
