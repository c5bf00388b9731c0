// What a level pays, split-path rewards, crate progress and crate-roll
// settings, all from the chosen data set.
#include "engine/base/random.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/meta/meta.h"

namespace {

// The range grown once per completed chapter, compounding, in single
// precision; then a draw in it with the fraction cut off.
int ChapterScaledDraw(const engine::IVec2& range, float increasePerChapter, int level) {
    cSettings* settings = Core::Settings.Get();
    // Without settings the count is 0, which the next line turns into no growth instead of a
    // division by zero.
    const int perChapter = settings ? settings->GetLevelsPerChapter() : 0;
    // Whole chapters only: with 10 levels in a chapter, level 25 gives 2.
    const int chapters = perChapter > 0 ? level / perChapter : 0;
    float x = static_cast<float>(range.x);
    float y = static_cast<float>(range.y);
    // With the default 450..550 and 0.015, two chapters give about 456.8..558.3 and then
    // 463.6..566.6. A closed formula could round differently.
    for (int i = 0; i < chapters; ++i) {
        x = x + increasePerChapter * x;
        y = y + increasePerChapter * y;
    }
    return static_cast<int>(Vector2Extension::RandomValue(engine::Vec2(x, y)));
}

}  // namespace

// A failed level pays the fixed amount from the settings, whatever the level, and does so even
// when no data set was chosen.
int cMeta::GetCoinsForLevel(bool finished, int level) const {
    if (!finished) {
        cSettings* settings = Core::Settings.Get();
        return settings ? settings->m_LevelFailCoins : 0;
    }
    if (!m_DataUsed) return 0;
    return ChapterScaledDraw(m_DataUsed->m_LevelFinishCoinsABMeta, m_DataUsed->m_CoinsIncreasePerChapter, level);
}

// Draws anew on each call, so a caller must keep the answer to show and pay the same currency.
// With a chance of 0.5, a draw of 0.3 gives CASH and 0.7 gives GOLD.
Enums::eCurrency cMeta::GetSplitPathsCurrencyType() const {
    const float chance = m_DataUsed ? m_DataUsed->m_SplitPathsCoinRewardChance : 1.0f;
    return engine::random::Value() <= chance ? Enums::eCurrency::CASH : Enums::eCurrency::GOLD;
}

// Grows by the same m_CoinsIncreasePerChapter as the level reward, so tuning that field moves
// both.
int cMeta::GetSplitPathsCoinReward(int level) const {
    if (!m_DataUsed) return 0;
    return ChapterScaledDraw(m_DataUsed->m_SplitPathsCoinReward, m_DataUsed->m_CoinsIncreasePerChapter, level);
}

int cMeta::GetSplitPathsGoldReward() const {
    return m_DataUsed ? Vector2IntExtension::RandomValue(m_DataUsed->m_SplitPathsGoldReward) : 0;
}

int cMeta::GetCrateProgress() const {
    auto* saves = Core::SaveDataManager.Get();
    if (!m_DataUsed || !saves) return 0;
    // The maximum level itself still counts as onboarding: with the default 6, index 6 uses the
    // onboarding range and 7 the normal one.
    const bool onboarding = saves->GetMissionIndex() <= m_DataUsed->m_CrateProgressOnboardingMaxLevel;
    return Vector2IntExtension::RandomValue(onboarding ? m_DataUsed->m_CrateProgressPerLevelOnboarding
                                                       : m_DataUsed->m_CrateProgressPerLevel);
}

int cMeta::GetLevelCompleteV2Crate() const {
    // Without a data set the answer is INT_MAX, not 0, which would read as available from the
    // start.
    if (!m_DataUsed) return kNeverUnlocks;
    cABManager* ab = Core::ABManager.Get();
    const bool bossLevels = ab && ab->IsABActive(cABManager::eABs::BOSS_LEVELS_REVIVE);
    return bossLevels ? m_DataUsed->m_LevelCompleteV2Crate_BossLevelsAB : m_DataUsed->m_LevelCompleteV2Crate;
}

bool cMeta::ShouldForceCardsNeeded() const { return m_DataUsed && m_DataUsed->m_ForceCardsNeeded; }

float cMeta::GetMinWeighting() const { return m_DataUsed ? m_DataUsed->m_MinWeighting : 0.0f; }

// Rolls on each call, so asking twice for one lootbox can give two different answers.
bool cMeta::CanShowLootboxDoubleDollarRV() const {
    return m_DataUsed && engine::random::Value() <= m_DataUsed->m_LootboxDoubleDollarRVChance;
}

bool cMeta::CanShowLootboxDoubleScrapRV() const {
    return m_DataUsed && engine::random::Value() <= m_DataUsed->m_LootboxDoubleScrapRVChance;
}
