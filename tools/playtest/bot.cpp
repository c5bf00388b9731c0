#include "bot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "app/runtime/inspector.h"
#include "app/runtime/runtime.h"
#include "engine/platform/input.h"

namespace playtest {
namespace {

constexpr float kReaction = 0.25f;          // seconds before a new enemy is noticed
constexpr float kThumbSpeed = 2200.0f;      // pixels a second, at most
constexpr float kOnTargetFraction = 0.04f;  // of the screen's height: close enough to let a launcher go
constexpr float kAimErrorFraction = 0.012f;
constexpr float kReaim = 0.6f;         // seconds on one target before the aim is corrected
constexpr float kLongestHold = 30.0f;  // seconds a person holds before deciding it does nothing

// What a keen player presses first on a page, best first: a revive, and the
// free refill, before the page's "Continue", which gives the mission up.
const char* const kMainActions[] = {"Revive", "Refill",   "Continue", "Claim", "Collect", "Play", "Next",
                                    "Open",   "Option01", "Upgrade",  "Equip", "OK",      "Yes",  "Tap"};
const char* const kDeclines[] = {"No thanks", "No Thanks", "Skip", "Close", "Continue", "Play", "OK"};

}  // namespace

Bot::Bot(holdfire::Runtime& runtime, uint32_t seed) : m_Runtime(runtime), m_Random(seed) {}

void Bot::Release() {
    if (m_Down || m_Holding) engine::input::TouchUp(0, m_Finger);
    m_Down = false;
    m_Holding = false;
    m_HoldSeen = -1;
    m_Target = 0;
}

bool Bot::ChooseTarget(engine::Vec2* screen) {
    auto& targets = holdfire::GameInspector().targets;
    if (!targets) return false;
    engine::IVec2 size = m_Runtime.ScreenSize();
    engine::Vec2 center(float(size.x) * 0.5f, float(size.y) * 0.5f);
    float best = 1e30f;
    uint64_t chosen = 0;
    engine::Vec2 chosenScreen{0};
    for (const auto& target : targets()) {
        auto seen = m_FirstSeen.try_emplace(target.id, m_Now).first->second;
        if (m_Now - seen < kReaction) continue;
        engine::Vec2 at;
        if (!m_Runtime.WorldToScreen(target.aim, &at)) continue;
        // One out of view still counts (the screen's markers point at it), but
        // one in view comes first; and the current target is kept while it
        // lives: people do not flick between enemies.
        bool inView = at.x >= 0 && at.y >= 0 && at.x <= float(size.x) && at.y <= float(size.y);
        float score = glm::length(at - center) * (target.id == m_Target ? 0.5f : 1.0f) + (inView ? 0.0f : 1e5f);
        if (score < best) {
            best = score;
            chosen = target.id;
            chosenScreen = at;
        }
    }
    if (!chosen) return false;
    // A person's aim is off by a little, and is put right again every so
    // often: a steady miss on a far target does not last.
    if (chosen != m_Target || m_Now - m_AimErrorSince > kReaim) {
        std::normal_distribution<float> error(0.0f, kAimErrorFraction * float(size.y));
        m_AimError = {error(m_Random), error(m_Random)};
        m_AimErrorSince = m_Now;
        // Seeing the last one fall, or choosing another, takes a person the
        // same time as noticing a new enemy: the thumb rests meanwhile.
        if (chosen != m_Target && m_Target != 0) m_SwitchedAt = m_Now;
        m_Target = chosen;
    }
    *screen = chosenScreen + m_AimError;
    // Far off screen, aim only toward it: the drag is bounded anyway.
    screen->x = std::clamp(screen->x, -float(size.x), 2.0f * float(size.x));
    screen->y = std::clamp(screen->y, -float(size.y), 2.0f * float(size.y));
    return true;
}

void Bot::MoveFinger(engine::Vec2 to) {
    engine::IVec2 size = m_Runtime.ScreenSize();
    float margin = float(size.y) * 0.08f;
    bool offScreen = to.x < margin || to.y < margin || to.x > float(size.x) - margin || to.y > float(size.y) - margin;
    if (offScreen) {
        // A thumb at the edge lifts and comes back to the middle.
        Release();
        return;
    }
    m_Finger = to;
    engine::input::TouchMove(0, m_Finger);
}

void Bot::FightFrame(float dt) {
    m_Now += dt;
    if (m_Holding) Release();
    engine::IVec2 size = m_Runtime.ScreenSize();
    engine::Vec2 center(float(size.x) * 0.5f, float(size.y) * 0.42f);
    engine::Vec2 screen;
    if (!ChooseTarget(&screen)) {
        Release();
        return;
    }
    engine::Vec2 crosshair(float(size.x) * 0.5f, float(size.y) * 0.5f);
    engine::Vec2 error = screen - crosshair;
    // A new target moves the error by itself: that jump says nothing of how
    // the view answers the thumb.
    bool sameTarget = m_Target == m_LastTarget;
    m_LastTarget = m_Target;
    if (!m_Down) {
        m_Finger = center;
        engine::input::TouchDown(0, m_Finger);
        m_Down = true;
        m_LastMove = {0, 0};
        m_LastError = error;
        return;
    }
    // Learn how the view answers the thumb, one axis at a time.
    // A player knows which way to drag; only how far is learnt, so an
    // observation against the known sign (the view held at its limit, a
    // target that moved) is ignored.
    for (int axis = 0; axis < 2 && sameTarget; ++axis) {
        float moved = m_LastMove[axis];
        if (std::fabs(moved) > 2.0f) {
            float observed = (error[axis] - m_LastError[axis]) / moved;
            if (observed < -0.05f && observed > -20.0f) m_Gain[axis] = m_Gain[axis] * 0.7f + observed * 0.3f;
        }
    }
    engine::Vec2 move{0};
    if (m_Now - m_SwitchedAt >= kReaction)
        for (int axis = 0; axis < 2; ++axis) move[axis] = -error[axis] / m_Gain[axis] * 0.5f;
    float limit = kThumbSpeed * dt;
    if (glm::length(move) > limit) move = move / glm::length(move) * limit;
    m_LastError = error;
    m_LastMove = move;
    // A raised launcher fires when the thumb lifts: a player who has noticed
    // it lifts once the crosshair is on the target, and presses again.
    auto& raised = holdfire::GameInspector().launcherRaised;
    if (m_UseLauncher && raised && raised()) {
        if (m_LauncherSeen < 0) m_LauncherSeen = m_Now;
        if (m_Now - m_LauncherSeen >= kReaction && glm::length(error) < kOnTargetFraction * float(size.y)) {
            m_LauncherSeen = -1;
            Release();
            return;
        }
    } else {
        m_LauncherSeen = -1;
    }
    MoveFinger(m_Finger + move);
}

bool Bot::HoldFrame(const std::vector<holdfire::VisibleButton>& visible) {
    // Only the page's words say a hold is wanted: "HOLD TO BUILD", not the
    // game's name. Not at a mission's start: the first mission's "HOLD TO
    // PLAY" is the fight's start, which the first touch answers.
    auto& texts = holdfire::GameInspector().texts;
    auto& state = holdfire::GameInspector().state;
    const std::string now = state ? state() : std::string();
    std::optional<engine::Vec2> prompt;
    if (texts && now != "FIRST_LEVEL_START" && now != "SPECIAL_BULLETS_LEVEL_START")
        for (const auto& text : texts()) {
            std::string upper;
            for (char c : text.text) upper += char(std::toupper(static_cast<unsigned char>(c)));
            if (upper.starts_with("HOLD ") || upper.find(" HOLD ") != std::string::npos) {
                prompt = text.center;
                break;
            }
        }
    // A button that goes on (or home) ends the hold: the page has what it
    // wanted, or nothing more to take.
    bool wayOn = false;
    for (const auto& button : visible)
        for (const char* name : kMainActions)
            if (button.name == name) wayOn = true;
    for (const auto& button : visible)
        for (const char* name : {"MAP", "Back", "Close"})
            if (button.name == name) wayOn = true;
    if (!prompt || wayOn) {
        if (m_Holding) {
            Release();
            m_NextPress = m_Now + kReaction;  // seeing what changed
        }
        m_HoldSeen = -1;
        return false;
    }
    if (m_HoldSeen < 0) m_HoldSeen = m_Now;
    if (m_Now - m_HoldSeen < kReaction) return true;  // reading it
    // A hold that changes nothing for this long is given up, and the page
    // is treated as one it does not know, until the prompt goes.
    if (m_Now - m_HoldSeen > kLongestHold) {
        if (m_Holding) {
            engine::input::TouchUp(0, m_Finger);
            m_Holding = false;
        }
        return false;
    }
    if (!m_Holding) {
        m_Finger = *prompt;
        engine::input::TouchDown(0, m_Finger);
        m_Holding = true;
        m_Unsure = 0;
    }
    return true;
}

bool Bot::PageFrame(bool decline) {
    m_Now += 1.0f / 60.0f;
    auto& buttons = holdfire::GameInspector().buttons;
    if (!buttons) return false;
    auto visible = buttons();
    if (HoldFrame(visible)) return true;
    if (m_Now < m_NextPress) return false;
    auto press = [&](const holdfire::VisibleButton& button) {
        engine::input::TouchDown(0, button.center);
        engine::input::TouchUp(0, button.center);
        m_NextPress = m_Now + 0.5f;  // a person looks before pressing again
        return true;
    };
    const auto& order = decline ? kDeclines : kMainActions;
    size_t count = decline ? std::size(kDeclines) : std::size(kMainActions);
    for (size_t i = 0; i < count; ++i)
        for (const auto& button : visible)
            if (button.name == order[i]) {
                m_Unsure = 0;
                m_Tried.clear();
                return press(button);
            }
    // A page it does not know: after a while a person tries what is there,
    // but not the buttons that only lead aside.
    m_Unsure += 1.0f / 60.0f;
    if (m_Unsure < 3.0f) return false;
    m_Unsure = 0;
    // First the way home, to the map; then, each time, the next button along,
    // so that a page whose first button leads nowhere cannot hold it.
    for (const char* home : {"MAP", "Back", "Close"})
        for (const auto& button : visible)
            if (button.name == home && m_Tried.insert(button.name).second) return press(button);
    std::vector<const holdfire::VisibleButton*> candidates;
    for (const auto& button : visible)
        if (button.name != "Pause" && button.name != "Settings" && button.name != "Privacy")
            candidates.push_back(&button);
    if (candidates.empty()) return false;
    m_Tried.clear();
    return press(*candidates[m_NextTry++ % candidates.size()]);
}

}  // namespace playtest
