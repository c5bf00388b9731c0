// The ammunition limit of a level: a fixed figure for the first missions,
// then a draw between two curves of the difficulty, rounded to 25s.
#include "engine/base/random.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level.h"

namespace {

// A draw in [lo, hi], cut to a multiple of 25 and raised by 25, kept within
// the pair. So the low end itself is never drawn unless it is clamped to.
int DrawLimit(int lo, int hi) {
    const int r = engine::random::Range(lo, hi + 1);
    const int v = r / 25 * 25 + 25;
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

int cSettings::GetAmmoLimit() const {
    using Enums::eLevelType;
    const cLevel* level = Core::Level.Get();
    const eLevelType type = level ? level->GetLevelType() : eLevelType::NORMAL;
    switch (type) {
        case eLevelType::SNIPER:
            return DrawLimit(m_AmmoLimitSniper.x, m_AmmoLimitSniper.y);
        case eLevelType::CONVOY:
            return DrawLimit(m_AmmoLimitConvoy.x, m_AmmoLimitConvoy.y);
        case eLevelType::HELICOPTER:
        case eLevelType::AIR_FIGHT:
        case eLevelType::BASE_ASSAULT:
            return DrawLimit(m_AmmoLimitHelicopter.x, m_AmmoLimitHelicopter.y);
        default:
            break;
    }
    const SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    const int mission = saves ? saves->GetMissionIndex() : 0;
    if (mission >= 0 && mission < int(m_AmmoLimitPerLevel.size())) return m_AmmoLimitPerLevel[size_t(mission)];
    const float difficulty = saves ? float(saves->SaveData().GetDifficultyLevel()) : 0;
    return DrawLimit(int(m_AmmoLimitMin.Evaluate(difficulty)), int(m_AmmoLimitMax.Evaluate(difficulty)));
}
