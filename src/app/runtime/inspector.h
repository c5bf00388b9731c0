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

// Words on screen, where a player reads them.
struct VisibleText {
    std::string text;
    engine::Vec2 center;  // pixels, y up
};

// Something the bot may shoot at: an id that stays the same while it lives,
// and the point a player would aim at.
struct VisibleTarget {
    uint64_t id = 0;
    engine::Vec3 aim{0};
};

struct Inspector {
    std::function<std::string()> state;
    std::function<int()> mission;
    std::function<std::vector<std::string>()> pages;
    std::function<std::vector<VisibleButton>()> buttons;
    std::function<std::vector<VisibleText>()> texts;
    std::function<int64_t(const std::string& currency)> balance;
    std::function<std::string()> saveBytes;  // for the checksum
    // The armory as its pages show it, a JSON object: "items" (item, level,
    // max, cards, unlocked) and "equipped" (the id of each kind, -1 for none).
    std::function<std::string()> armory;
    // Live enemies, for the bot to find its targets as a player sees them.
    std::function<std::vector<VisibleTarget>()> targets;
    // What flies or lies in play right now: the kinds among "bullets",
    // "flares" and "pickups" with at least one live object.
    std::function<std::vector<std::string>()> inPlay;
    // Whether the charged launcher stands raised on the gun, as a player sees
    // it, waiting for the finger to lift.
    std::function<bool()> launcherRaised;
    // The player's hit points, as the HUD's bar shows them (-1 with no player).
    std::function<int()> playerHp;
    // The player in the level, a JSON object ("{}" outside one): "stage"
    // (the current stage's index), "running" (on the way to that stage's
    // place), "cut_short" (a run that a death stopped, to be taken up on
    // revive), "camera_on_stage" (the view stands over the current stage's
    // place, within 10 units) and "ammo_limit" (the HUD's count, -1
    // without a limit).
    std::function<std::string()> player;
    // Sends the crew member and the drone of every stage away for the rest of
    // its fight: a measuring aid, to see what the enemies do to a player who
    // has nobody at their side.
    std::function<void()> dismissAllies;
    // The debug page's mission jump: leave any level, stand on the map at index.
    std::function<bool(int index)> jumpToMission;
    // The JSON object of the mission that ended last (playtest's "mission"
    // line), and a counter that moves on each time one ends.
    std::function<std::string()> lastMission;
    std::function<int()> missionsEnded;
    // How many times a sound (by its id, e.g. "SHOTGUN") has played, or -1
    // for a name that is no sound.
    std::function<int(const std::string& sound)> timesHeard;
    // The league and the weekly race as their pages show them, a JSON
    // object: "league" (index, level, xp inside the level, place, flag,
    // name) and "race" (window, racing, joined, claimed, medals, the ladder
    // row the settled medals reach, bank, bots, weeks finished and the
    // place the last finished week gave).
    std::function<std::string()> events;
    // How the local SDK's rewarded videos end: "ok", "fail" or "none".
    std::function<void(const std::string& mode)> setVideos;
};

Inspector& GameInspector();

}  // namespace holdfire
