/*
 * These helpers read the game's global objects and fall back to a plain value when one is missing:
 * a normal level, no coins or a locked armory.
 */
#include "game/ui/results/results_shared.h"

#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/meta/meta.h"

namespace results {

Enums::eLevelType LevelType() {
    auto* level = Core::Level.Get();
    // A level without data counts as normal, so the results page lists kills and headshots for it.
    return level && level->m_LevelData ? level->m_LevelData->m_LevelType : Enums::eLevelType::NORMAL;
}

std::string Translate(std::string_view key, int value) {
    return engine::Format(Localization::GetTranslation(key), value);
}

std::string Amount(std::string_view icon, int value) {
    return engine::Format("<sprite name=\"{0}\">{1:N0}", icon, value);
}

int CoinsForLevel(bool complete, int missionIndex) {
    auto* meta = Core::Meta.Get();
    return meta ? meta->GetCoinsForLevel(complete, missionIndex) : 0;
}

bool ArmoryUnlocked() {
    auto* meta = Core::Meta.Get();
    return meta && meta->IsArmoryUnlocked();
}

}  // namespace results
