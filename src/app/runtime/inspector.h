// What playtest may read of the running game, the way a player sees it: the
// game state, the mission, the pages and buttons on screen, the balances.
// The game's wiring fills it; until it does, every answer is empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace holdfire {

struct VisibleButton {
    std::string name;
    engine::Vec2 center;  // pixels, y up
};

struct Inspector {
    std::function<std::string()> state;
    std::function<int()> mission;
    std::function<std::vector<std::string>()> pages;
    std::function<std::vector<VisibleButton>()> buttons;
    std::function<int64_t(const std::string& currency)> balance;
    std::function<std::string()> saveBytes;  // for the checksum
};

Inspector& GameInspector();

}  // namespace holdfire
