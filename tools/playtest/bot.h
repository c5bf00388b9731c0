// The playtest bot: plays as a keen player would, with a person's limits. It
// reads the scene only to find targets and buttons, reacts after 0.25 s,
// drags no faster than a thumb, misses by a little, and never changes the
// game's state except through touches and keys.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

namespace holdfire {
class Runtime;
struct VisibleButton;
}  // namespace holdfire

namespace playtest {

class Bot {
public:
    explicit Bot(holdfire::Runtime& runtime, uint32_t seed);

    // One frame of fighting: pick a target, drag toward it, hold to fire.
    void FightFrame(float dt);
    // Lifts the finger (between missions, on pages), the aiming one or one
    // held on a page.
    void Release();
    // Whether it is answering a page that asks for a hold: reading the
    // prompt, holding, or having given the hold up on that page.
    bool Holding() const { return m_Holding || m_HoldSeen >= 0; }
    // Whether the bot lifts its thumb, on target, once it sees the charged
    // launcher raised (off unless a script asks, so that older scripts keep
    // the fights they were written for).
    void UseLauncher(bool use) { m_UseLauncher = use; }
    // One frame away from the fight: press the page's main action, decline
    // offers when `decline`. True when it pressed something.
    bool PageFrame(bool decline);

private:
    bool ChooseTarget(engine::Vec2* screen);
    // Holds a finger where a page says "hold to ...", while it offers no
    // button to go on with. True while it reads the prompt or holds.
    bool HoldFrame(const std::vector<holdfire::VisibleButton>& visible);
    void MoveFinger(engine::Vec2 to);

    holdfire::Runtime& m_Runtime;
    std::mt19937 m_Random;
    bool m_Down = false;
    engine::Vec2 m_Finger{0};
    uint64_t m_Target = 0;
    uint64_t m_LastTarget = 0;
    std::unordered_map<uint64_t, float> m_FirstSeen;  // game seconds
    float m_Now = 0;
    engine::Vec2 m_AimError{0};
    float m_AimErrorSince = 0;   // game seconds
    float m_SwitchedAt = -1e9f;  // game seconds: when it last moved on to another target
    float m_NextPress = 0;
    bool m_Holding = false;
    float m_HoldSeen = -1;  // game seconds; below 0 while no page asks for a hold
    bool m_UseLauncher = false;
    float m_LauncherSeen = -1;      // game seconds; below 0 while it is not raised
    float m_Unsure = 0;             // seconds on a page with none of the known buttons
    std::set<std::string> m_Tried;  // ways home pressed since the last known button
    size_t m_NextTry = 0;
    // Pixels the target moves on screen per pixel the finger moves, learned.
    engine::Vec2 m_Gain{-1, -1};
    engine::Vec2 m_LastError{0};
    engine::Vec2 m_LastMove{0};
};

}  // namespace playtest
