// Small helpers of the results page's parts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/canvas/text.h"
#include "engine/scene/ref.h"
#include "game/common/level_type.h"
#include "game/core/ab/ab_manager.h"

namespace results {

Enums::eLevelType LevelType();
// The translation of key, a format with {0}, filled with value.
std::string Translate(std::string_view key, int value);
// "<sprite name="icon">1,234"
std::string Amount(std::string_view icon, int value);
// The cash a level pays, from the meta rules.
int CoinsForLevel(bool complete, int missionIndex);
bool ArmoryUnlocked();

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* target = text.Get()) target->SetText(value);
}

inline void DisableTexts(std::initializer_list<engine::Text*> texts) {
    for (auto* text : texts)
        if (text) text->SetEnabled(false);
}

}  // namespace results
