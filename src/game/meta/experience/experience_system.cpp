/*
 * Works out XP and reward figures from the settings record and moves earned XP from a bank in the
 * save data to the player. RegisterMissionExperience adds a played mission's XP to
 * m_DelayedExperience, and TryGiveMissionExperience later empties that bank while the map page is
 * active. Experience levels count from zero here, and a level's reward can be claimed once
 * m_ExperienceLevel has moved above it. The methods are const because they change the save data
 * reached through Core, not this record.
 */
#include "game/meta/experience/experience_system.h"

#include <cmath>

#include "engine/base/log.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/meta/experience/experience_curve.h"
#include "game/ui/currency/currency_icon_pool.h"
#include "game/ui/pages/ui_manager.h"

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

// Without an AB manager this falls back to m_UnlockAtLevel, the threshold used outside the
// diorama.
int cSettingsExperienceSystem::GetUnlockLevel() const {
    cABManager* ab = Core::ABManager.Get();
    return ab && ab->IsDioramaPresent() ? m_UnlockAtLevelInDiorama : m_UnlockAtLevel;
}

bool cSettingsExperienceSystem::IsExpSystemAvailable() const {
    auto* saves = Core::SaveDataManager.Get();
    return saves && saves->GetMissionIndex() >= GetUnlockLevel();
}

// With m_DisableExpGainUntilUnlocked off, gain is enabled at once; with it on, gain starts at the
// mission index that unlocks the system, and stays off while there is no save manager.
bool cSettingsExperienceSystem::IsExpGainEnabled() const {
    return !m_DisableExpGainUntilUnlocked || IsExpSystemAvailable();
}

int cSettingsExperienceSystem::GetExpForMission(int expLevel, bool complete) const {
    return experience_curve::ExpForMission(m_ExpPerMissionBase, m_ExpPerMissionIncrease, m_FailedMissionExpMultiplier,
                                           expLevel, complete);
}

// The XP of a completed mission at this same level goes into the curve, so changing the
// per-mission settings can also move the level requirements.
int cSettingsExperienceSystem::GetRequiredExperience(int expLevel) const {
    return experience_curve::RequiredExperience(m_MissionsToNextLevel, m_ExpBase, m_ExpMultiplier, expLevel,
                                                GetExpForMission(expLevel, true));
}

Enums::eExperienceReward cSettingsExperienceSystem::GetExpRewardType(int expLevel) const {
    // The crate test comes first because it overrides the odd/even rule: level 4 gives (4 + 1) % 5
    // == 0, a crate, though it is even. Levels 0 to 3 give cash, gold, cash, gold.
    if ((expLevel + 1) % 5 == 0) return Enums::eExperienceReward::CRATE;
    return expLevel % 2 != 0 ? Enums::eExperienceReward::GOLD : Enums::eExperienceReward::CASH;
}

int cSettingsExperienceSystem::GetExpRewardAmount(int expLevel, Enums::eExperienceReward type) const {
    if (type == Enums::eExperienceReward::CRATE) return 1;
    const int base = type == Enums::eExperienceReward::GOLD ? m_ExpGoldBase : m_ExpDollarBase;
    // The integer division raises the multiplier step once per five levels: levels 0 to 4 pass
    // step 0, levels 5 to 9 pass step 1.
    return experience_curve::RewardAmount(m_ExpRewardMultiplierIncrease, expLevel / 5, base);
}

const std::string* cSettingsExperienceSystem::TryGetExpRankName(int expLevel) const {
    const int n = expLevel + 1;
    // Level 4 gives n = 5 and the first rank, level 9 gives n = 10 and the second. The pointer
    // refers into m_ExpRanks, so it must not be kept across a change to that list.
    if (n >= 5 && n / 5 <= static_cast<int>(m_ExpRanks.size())) return &m_ExpRanks[size_t(n / 5 - 1)];
    engine::log::Error("Unable to get exp rank name: {}", n);
    return nullptr;
}

std::string cSettingsExperienceSystem::GetRankIcon(int expLevel) const {
    if (m_RankIcons.empty()) return {};
    // Levels 0 to 4 use icon 0 and levels 5 to 9 icon 1; the clamp keeps the last icon for levels
    // beyond the list.
    const int index = static_cast<int>(static_cast<float>(expLevel) / 5.0f);
    return m_RankIcons[size_t(std::clamp(index, 0, static_cast<int>(m_RankIcons.size()) - 1))];
}

// Only banks the XP, at the rate of the current experience level. IsExpGainEnabled is not
// consulted here, so a caller that wants the lock respected has to ask it first.
void cSettingsExperienceSystem::RegisterMissionExperience(bool missionComplete) const {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    auto& save = saves->SaveData();
    save.m_DelayedExperience =
        SaveData::SaturatingAdd(save.m_DelayedExperience, GetExpForMission(save.m_ExperienceLevel, missionComplete));
}

void cSettingsExperienceSystem::TryGiveMissionExperience() const {
    auto* saves = Core::SaveDataManager.Get();
    cUIManager* ui = Core::UIManager.Get();
    if (!saves || !ui || saves->SaveData().m_DelayedExperience <= 0) return;
    // Away from the map the bank is left untouched, so the payout waits for a later call.
    if (!ui->IsPageActive(cPage::ePage::MAP_SCREEN)) return;
    if (cAudioManager* audio = Core::AudioManager.Get()) {
        audio->PlaySound2D(cAudioManager::Sound::EXP_SPAWN);
        audio->PlaySound2D(cAudioManager::Sound::EXP_TRANSFER);
    }
    // The amount is copied before the bank is cleared, and the bank is cleared before the payout,
    // so a repeated call finds nothing left to pay twice.
    const int amount = saves->SaveData().m_DelayedExperience;
    saves->SaveData().m_DelayedExperience = 0;
    cABManager* ab = Core::ABManager.Get();
    const auto target = ab && ab->IsDioramaPresent() ? cCurrencyIconPool::eTarget::XP_BUTTON_BOTTOM_MENU
                                                     : cCurrencyIconPool::eTarget::XP_BUTTON_MAP;
    if (cCurrencyIconPool* pool = Core::CurrencyIconPool.Get())
        pool->SpawnCollectables(Enums::eCurrency::XP, target, amount, engine::Vec3(0), false, true);
    else
        saves->AddCurrency(Enums::eCurrency::XP, amount);  // no icons to carry it: credit it at once
}

bool cSettingsExperienceSystem::IsExpRewardAvailable() const {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return false;
    const auto& save = saves->SaveData();
    // Starts just below the current level, since that one is not passed yet: at level 3 it checks
    // 2, 1 and 0, at level 0 nothing. Levels beyond the end of the claimed list do not count as
    // available.
    for (int i = save.m_ExperienceLevel - 1; i >= 0; --i)
        if (i < static_cast<int>(save.m_ExperienceRewardsClaimed.size()) &&
            save.m_ExperienceRewardsClaimed[size_t(i)] == 0)
            return true;
    return false;
}
