/*
 * Plays a list of script commands against the running game, turning them into touches, keys, clock
 * shifts and calls on the inspector's hooks. Run passes the commands in order to Execute, which
 * does the short ones itself and leaves the long ones to Until, Play, Monkey and Expect. Game time
 * passes in Step, mostly by way of Frames, which also answers the consent popup and stops once a
 * quit is requested. Loops that may see a mission end call PrintMissionsEnded after their frames,
 * because it also keeps the loss streak that Play checks and the kills that the report lists. A
 * failing command prints where the game stood and ends the run with code 1.
 */
#include "runner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>

#include "app/runtime/inspector.h"
#include "common/allocation_counter.h"
#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace playtest {
namespace {

// The length of each simulated frame, however long it takes to compute. The counts of 60 frames a
// second elsewhere in these methods rely on it.
constexpr float kFrame = 1.0f / 60.0f;

// The whole text must be a number: "1.5s" stops at the s and is refused, and so is an empty text.
// The output is written even when the answer is false, so callers must check the result before
// using it.
bool ToFloat(const std::string& text, float* out) {
    char* end = nullptr;
    *out = std::strtof(text.c_str(), &end);
    return end && *end == 0 && !text.empty();
}

}  // namespace

// The bot and Monkey both draw from this one seed, which lets a run be repeated.
Runner::Runner(holdfire::Runtime& runtime, RunnerSettings settings, uint32_t seed)
    : m_Runtime(runtime), m_Settings(settings), m_Bot(runtime, seed), m_Seed(seed) {}

// Gives an empty string while the game has no state hook, which matches none of the states
// compared against here.
std::string Runner::State() const {
    auto& state = holdfire::GameInspector().state;
    return state ? state() : std::string();
}

bool Runner::PageShown(const std::string& page) const {
    auto& pages = holdfire::GameInspector().pages;
    if (!pages) return false;
    for (const auto& shown : pages())
        if (shown == page) return true;
    return false;
}

// Cheap enough to call after every frame: it does nothing until the count of ended missions
// differs from the one last printed.
void Runner::PrintMissionsEnded() {
    holdfire::Inspector& game = holdfire::GameInspector();
    if (!game.missionsEnded || !game.lastMission) return;
    int ended = game.missionsEnded();
    if (ended == m_MissionsPrinted) return;
    m_MissionsPrinted = ended;
    std::string line = game.lastMission();
    engine::Json parsed;
    // A line that is not a JSON object is still printed as it came, but it adds nothing to the
    // loss streak or the kills.
    if (engine::ParseJson(line, "mission line", &parsed) && parsed.is_object()) {
        // The resident size as the mission ends, to follow it mission by mission.
        parsed["rss_mb"] = int(std::lround(ResidentMegabytes()));
        line = parsed.dump();
        // Any result but "won" lengthens the streak, and one win sets it back to 0. Play gives up
        // when it reaches ten.
        if (parsed.contains("result")) m_LossesRunning = parsed["result"] == "won" ? 0 : m_LossesRunning + 1;
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (parsed.is_object() && parsed.contains("ally_kills"))
        for (const auto& [ally, kills] : parsed["ally_kills"].items())
            if (kills.is_number_integer()) m_AllyKills[ally] += kills.get<int>();
}

// Looks before it steps, so a state or page that is already there succeeds without a frame
// passing. The limit is in game seconds: the default 60 allows 3600 frames.
bool Runner::Until(const Command& command) {
    if (command.args.size() < 2 || (command.args[0] != "state" && command.args[0] != "page"))
        return Fail(command, "expected: until state NAME, or until page NAME, and at most S seconds (60)");
    bool state = command.args[0] == "state";
    const std::string& wanted = command.args[1];
    float seconds = 60;
    if (command.args.size() > 2 && (!ToFloat(command.args[2], &seconds) || seconds <= 0))
        return Fail(command, "the time limit must be a number of seconds above 0");
    const int frames = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
        if (state ? State() == wanted : PageShown(wanted)) return true;
        Frames(1);
        PrintMissionsEnded();
    }
    return Fail(command, fmt::format("not reached within {} s", seconds));
}

// From the title or the map: press the main action (or tap, for "tap to
// play") until a mission runs.
bool Runner::StartMission(const Command& command) {
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (State() == "GAMEPLAY") return true;
        // When the bot finds nothing to press, a tap goes to the middle at frames 45, 135, 225 and
        // so on, one every 1.5 s. The gap gives a page time to react to one tap before the next.
        if (!m_Bot.PageFrame(false) && frame % 90 == 45) {
            engine::Vec2 middle = ToPixels(0.5f, 0.6f);
            engine::input::TouchDown(0, middle);
            engine::input::TouchUp(0, middle);
        }
        Frames(1);
        PrintMissionsEnded();
        if (m_Runtime.QuitRequested()) return Fail(command, "asked to quit before a mission started");
    }
    return Fail(command, "no mission started within 60 s");
}

// The first button of that name wins. Nothing comes back when none is visible or the game has no
// button hook.
std::optional<engine::Vec2> Runner::VisibleButton(const std::string& name) const {
    auto& buttons = holdfire::GameInspector().buttons;
    if (!buttons) return std::nullopt;
    for (const auto& button : buttons())
        if (button.name == name) return button.center;
    return std::nullopt;
}

// Back on the map, a player who likes to spend opens the armory, presses
// every upgrade's cash button in view, scrolls on down the list and does
// the same, then goes back to the map. Only touches; a button that the cash
// does not cover just says no.
void Runner::SpendOnUpgrades() {
    auto onMap = [&] { return PageShown("META_MAP_SCREEN") && VisibleButton("ARMORY"); };
    // Waits up to 10 s for the map with its armory button. Leaving the title screen ends the
    // visit, and not getting there is no failure: upgrades are an extra, and Play carries on
    // without them.
    for (int frame = 0; frame < 60 * 10 && !onMap(); ++frame) {
        if (State() != "TITLE_SCREEN") return;
        // What stands over the map first (a crate to open, a new item) is
        // answered as in a run of missions: its main action, else a tap.
        if (!PageShown("META_MAP_SCREEN") && !m_Bot.PageFrame(false) && frame % 60 == 30) {
            engine::Vec2 middle = ToPixels(0.5f, 0.6f);
            engine::input::TouchDown(0, middle);
            engine::input::TouchUp(0, middle);
        }
        Frames(1);
        PrintMissionsEnded();
    }
    if (!onMap()) return;
    // The button can be looked up again without a check because no frame has passed since onMap
    // found it.
    Touch(*VisibleButton("ARMORY"), 1);
    Frames(45);
    if (!PageShown("META_ARMORY_SCREEN")) return;  // still locked
    for (int screen = 0; screen < 8; ++screen) {
        auto& buttons = holdfire::GameInspector().buttons;
        // The centres are gathered before any is touched, since Touch runs frames and the buttons
        // on screen can change in them.
        std::vector<engine::Vec2> cash;
        for (const auto& button : buttons())
            if (button.name == "Cash") cash.push_back(button.center);
        for (engine::Vec2 at : cash) {
            Touch(at, 2);
            Frames(30);  // a person looks before pressing again
        }
        // A thumb's flick up the list, slow enough not to fling it.
        engine::Vec2 from = ToPixels(0.5f, 0.7f), to = ToPixels(0.5f, 0.4f);
        // The finger goes up 0.3 of the height in 30 frames: on a screen 1170 pixels high that is
        // 351 pixels, or 11.7 a frame.
        engine::input::TouchDown(0, from);
        for (int step = 1; step <= 30; ++step) {
            engine::input::TouchMove(0, from + (to - from) * (float(step) / 30.0f));
            Frames(1);
        }
        // The finger rests before it lifts, so that it has no speed left at the release.
        Frames(10);
        engine::input::TouchUp(0, to);
        Frames(30);
    }
    if (auto map = VisibleButton("MAP")) Touch(*map, 1);
    for (int frame = 0; frame < 60 * 5 && !PageShown("META_MAP_SCREEN"); ++frame) Frames(1);
}

// One loop serves four commands. A positive number of seconds makes it a timed fight, a positive
// missions count ends it after that many missions, and a reachIndex of 0 or more ends it at that
// mission; 0 and -1 switch the last two off. Idle leaves the fight alone and declines offers on
// pages.
bool Runner::Play(const Command& command, int missions, int reachIndex, bool idle, float seconds) {
    holdfire::Inspector& game = holdfire::GameInspector();
    if (!game.state || !game.missionsEnded) return Fail(command, "the game does not run missions yet");
    // Counted from the missions already ended: "play 3" after five of them stops at eight.
    int target = game.missionsEnded() + missions;
    float fightTime = 0, pageIdle = 0, missionTime = 0;
    bool fightOnly = seconds > 0;
    if (!StartMission(command)) return false;
    for (;;) {
        std::string state = State();
        bool playing = state == "GAMEPLAY";
        // In a run of missions a choice over the fight (the split path's two
        // roads) is answered like any page; a timed fight leaves it to the
        // script. The fight's own button is the pause.
        bool choice = false;
        if (playing && !fightOnly && game.buttons)
            for (const auto& button : game.buttons())
                if (button.name != "Pause") choice = true;
        if (playing && !choice) {
            // Idle never touches the screen in a fight: a touch is a shot here.
            if (idle)
                m_Bot.Release();
            else
                m_Bot.FightFrame(kFrame);
            pageIdle = 0;
            missionTime += kFrame;
        } else {
            // A page that asks for a hold needs the finger to stay down from frame to frame, so it
            // is lifted only when the bot is not busy with such a page.
            if (!m_Bot.Holding()) m_Bot.Release();
            if (choice) missionTime += kFrame;
            if (m_Bot.PageFrame(idle))
                pageIdle = 0;
            else
                pageIdle += kFrame;
            // After two seconds with nothing pressed it taps about once a second. These taps do
            // not reset pageIdle, so a page that ignores them still reaches the 60 s limit below.
            if (pageIdle > 2.0f && int(pageIdle * 60) % 60 == 0) {
                engine::Vec2 middle = ToPixels(0.5f, 0.6f);  // "tap to continue"
                engine::input::TouchDown(0, middle);
                engine::input::TouchUp(0, middle);
            }
        }
        Frames(1);
        PrintMissionsEnded();
        // A signal (or the game) asking to stop ends the run, as a failure:
        // the missions asked for were not played.
        if (m_Runtime.QuitRequested()) return Fail(command, "asked to quit before the missions were played");
        // The streak is brought up to date by PrintMissionsEnded, so this check has to come after
        // that call.
        if (m_LossesRunning >= 10) return Fail(command, "one mission lost ten times running");
        if (missionTime > 600) return Fail(command, "a mission was not over after 600 s");
        if (pageIdle > 60) return Fail(command, "no way on from this page");
        // Read again because the frame just run may have changed the state; playing still tells
        // how it was before that frame.
        bool backOnMap = State() == "TITLE_SCREEN";
        if (fightOnly) {
            fightTime += kFrame;
            // A timed fight ends when its time is up, or earlier if its mission is over and the
            // fight has been left. It does not wait for the map.
            if (fightTime >= seconds || (game.missionsEnded() >= target && !playing)) break;
            continue;
        }
        // Both ways out wait for the map and come before the spending and the next start below. In
        // another order, a finished run would go on into one more mission.
        if (missions > 0 && game.missionsEnded() >= target && backOnMap) break;
        if (reachIndex >= 0 && game.mission && game.mission() >= reachIndex && backOnMap) break;
        if (backOnMap) missionTime = 0;
        if (backOnMap && m_Settings.spend) SpendOnUpgrades();
        if (backOnMap && !StartMission(command)) return false;
    }
    // Leaves no finger down for the next command, which uses the same touch number 0.
    m_Bot.Release();
    return true;
}

// Each turn makes one random draw to pick an action: 5% taps, 2% drags, 0.5% presses escape, 0.15%
// goes to the background and back, 0.15% makes videos fail, and the rest do nothing. At one turn a
// frame that is about three taps a second.
bool Runner::Monkey(const Command& command, float seconds) {
    std::mt19937 random(m_Seed * 7919u + 13u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int frames = int(seconds * 60.0f);
    // Counts turns, not frames: a drag takes three frames and a visit to the background takes
    // three as well, so a run lasts somewhat longer than the seconds asked for.
    for (int frame = 0; frame < frames && !m_Runtime.QuitRequested(); ++frame) {
        float roll = unit(random);
        engine::Vec2 at = ToPixels(unit(random), unit(random));
        if (roll < 0.05f) {
            engine::input::TouchDown(0, at);
            engine::input::TouchUp(0, at);
        } else if (roll < 0.07f) {
            engine::input::TouchDown(0, at);
            Frames(1);
            engine::input::TouchMove(0, ToPixels(unit(random), unit(random)));
            Frames(1);
            engine::input::TouchUp(0, at);
        } else if (roll < 0.075f) {
            engine::input::KeyDown("escape");
            Frames(1);
            engine::input::KeyUp("escape");
        } else if (roll < 0.0765f) {
            engine::lifecycle::EnterBackground();
            Frames(2);
            engine::lifecycle::ReturnToForeground();
        } else if (roll < 0.078f) {
            if (auto& videos = holdfire::GameInspector().setVideos) videos("fail");
        }
        Frames(1);
        PrintMissionsEnded();
        // Escape or a tap can lead the game to ask to quit. The request has to be cleared here,
        // before the loop's own condition sees it and ends the run early.
        if (m_Runtime.QuitRequested()) engine::lifecycle::ResetForTests();  // a quit is ignored
    }
    (void)command;
    return true;
}

// On a screen of 540 by 1170, (0.5, 0.6) becomes (270, 468), since 0.4 of the height lies below
// that point.
engine::Vec2 Runner::ToPixels(float x, float y) const {
    engine::IVec2 size = m_Runtime.ScreenSize();
    // Scripts give fractions from the top left, as in a screenshot; the engine's y runs up.
    return {x * float(size.x), (1.0f - y) * float(size.y)};
}

// Runs one frame and measures it. Only the simulation and the clock shift fall within the timed
// span; drawing is timed apart, so sim_ms means the same with and without it.
void Runner::Step() {
    uint64_t allocationsBefore = AllocationCount();
    auto started = std::chrono::steady_clock::now();
    m_Runtime.Frame(kFrame, false);
    // The wall clock advances with game time, so 60 steps move it by one second on a fast or a
    // slow machine alike.
    engine::clock::Shift(double(kFrame));
    float sim = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Read the count before our own lists grow, so that they are not charged to the game.
    uint64_t allocations = AllocationCount() - allocationsBefore;
    m_SimMs.Add(sim);
    m_Allocations.Add(double(allocations));
    // Repeated after every frame while allies are off, so that allies who turn up later are sent
    // away too.
    if (m_AlliesAway)
        if (auto& dismiss = holdfire::GameInspector().dismissAllies) dismiss();
    if (m_Settings.drawEveryFrame) {
        m_Runtime.Draw();
        m_DrawMs.Add(m_Runtime.LastDrawMilliseconds());
        const engine::RenderStats& stats = m_Runtime.LastDrawStats();
        m_DrawCallsMax = std::max(m_DrawCallsMax, stats.drawCalls);
        m_TrianglesMax = std::max(m_TrianglesMax, stats.triangles);
    }
    ++m_Frames;
    NoteFirstPage();
}

// The main thread's processor time up to here: start-up, the splash's frames
// and the first page's build. Processor time, not wall time, so that other
// programs on a busy machine do not count.
void Runner::NoteFirstPage() {
    // A value below 0 means not yet measured. The first frame with a page on it sets the figure,
    // and it stays for the rest of the run.
    if (m_FirstPageMs >= 0) return;
    auto& pages = holdfire::GameInspector().pages;
    if (!pages || pages().empty()) return;
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    m_FirstPageMs = double(used.tv_sec) * 1000.0 + double(used.tv_nsec) / 1e6;
}

// A finger down for `frames` frames, then up for one.
void Runner::Touch(engine::Vec2 at, int frames) {
    engine::input::TouchDown(0, at);
    Frames(frames);
    engine::input::TouchUp(0, at);
    Frames(1);
}

// Stops short when a quit is requested, so a caller's loop would go on turning without time
// passing; loops that wait long check for the quit themselves or run out their count. Answering
// the consent popup adds two frames to the count asked for.
void Runner::Frames(int count) {
    for (int i = 0; i < count && !m_Runtime.QuitRequested(); ++i) {
        Step();
        AnswerConsent();
    }
}

// The consent popup comes once, on the first start; playtest says yes to it
// through its button, unless the script is to answer it.
void Runner::AnswerConsent() {
    if (m_ConsentAnswered || !m_Settings.answerConsent) return;
    auto& buttons = holdfire::GameInspector().buttons;
    if (!buttons) return;
    for (const auto& button : buttons()) {
        if (button.name != "Accept") continue;
        engine::input::TouchDown(0, button.center);
        // Step and not Frames: Frames would call this method again while the button is still
        // there, and it would never get to the release.
        Step();
        engine::input::TouchUp(0, button.center);
        Step();
        m_ConsentAnswered = true;
        return;
    }
}

// Writes to stderr, apart from the JSON lines on stdout. It returns false in every case, so a
// caller can report and give up in one statement.
bool Runner::Fail(const Command& command, const std::string& why) {
    std::string state = holdfire::GameInspector().state ? holdfire::GameInspector().state() : "";
    std::string pages;
    if (holdfire::GameInspector().pages)
        for (const auto& page : holdfire::GameInspector().pages()) pages += (pages.empty() ? "" : ",") + page;
    std::string buttons;
    if (holdfire::GameInspector().buttons)
        for (const auto& button : holdfire::GameInspector().buttons())
            buttons += (buttons.empty() ? "" : ",") + button.name;
    std::fprintf(stderr, "playtest: line %d: %s: %s (state %s, pages [%s], buttons [%s])\n", command.line,
                 command.text.c_str(), why.c_str(), state.c_str(), pages.c_str(), buttons.c_str());
    return false;
}

// Finds the command by name and checks its arguments before acting. False means the command failed
// and Fail has already said why.
bool Runner::Execute(const Command& command) {
    const auto& args = command.args;
    auto number = [&](size_t index, float* out) { return index < args.size() && ToFloat(args[index], out); };
    const std::string& name = command.name;
    if (name == "wait") {
        float seconds;
        if (!number(0, &seconds)) return Fail(command, "expected: wait SECONDS");
        Frames(int(std::lround(seconds * 60.0f)));
        return true;
    }
    if (name == "tap" || name == "hold") {
        float x, y, seconds = 0;
        if (!number(0, &x) || !number(1, &y) || (name == "hold" && !number(2, &seconds)))
            return Fail(command, "expected: tap X Y, or hold X Y SECONDS");
        // A tap leaves seconds at 0, and the minimum turns that into one frame, so the game sees
        // the finger down before it lifts. A hold of 0.5 s keeps it down for 30 frames.
        Touch(ToPixels(x, y), std::max(1, int(std::lround(seconds * 60.0f))));
        return true;
    }
    if (name == "drag") {
        float x, y, x2, y2, seconds;
        if (!number(0, &x) || !number(1, &y) || !number(2, &x2) || !number(3, &y2) || !number(4, &seconds))
            return Fail(command, "expected: drag X Y X2 Y2 SECONDS");
        engine::Vec2 from = ToPixels(x, y), to = ToPixels(x2, y2);
        // At least one frame, which also keeps the division below from dividing by 0. The last
        // move lands exactly on the end point, where the finger is lifted.
        int frames = std::max(1, int(std::lround(seconds * 60.0f)));
        engine::input::TouchDown(0, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            engine::input::TouchMove(0, from + (to - from) * (float(i) / float(frames)));
            Frames(1);
        }
        engine::input::TouchUp(0, to);
        Frames(1);
        return true;
    }
    if (name == "press") {
        if (args.empty()) return Fail(command, "expected: press NAME");
        // Everything after the first space is the name, so a button whose name has spaces can be
        // pressed.
        std::string wanted = command.text.substr(command.text.find(' ') + 1);
        auto& buttons = holdfire::GameInspector().buttons;
        if (!buttons) return Fail(command, "no buttons are on screen");
        for (const auto& button : buttons()) {
            if (button.name != wanted) continue;
            Touch(button.center, 1);
            return true;
        }
        return Fail(command, "no visible button \"" + wanted + "\"");
    }
    if (name == "type") {
        // Skips "type" and its one space, five characters, and keeps all further spaces as typed
        // text.
        engine::input::TypeText(command.text.size() > 5 ? command.text.substr(5) : "");
        Frames(1);
        return true;
    }
    if (name == "back") {
        engine::input::KeyDown("escape");
        Frames(1);
        engine::input::KeyUp("escape");
        Frames(1);
        return true;
    }
    if (name == "key") {
        if (args.empty()) return Fail(command, "expected: key NAME");
        engine::input::KeyDown(args[0]);
        Frames(1);
        engine::input::KeyUp(args[0]);
        Frames(1);
        return true;
    }
    if (name == "background" || name == "foreground") {
        if (name == "background")
            engine::lifecycle::EnterBackground();
        else
            engine::lifecycle::ReturnToForeground();
        Frames(1);
        return true;
    }
    if (name == "clock") {
        float seconds;
        if (!number(0, &seconds)) return Fail(command, "expected: clock SECONDS");
        engine::clock::Shift(double(seconds));
        Frames(1);
        return true;
    }
    if (name == "network") {
        if (args.empty() || (args[0] != "on" && args[0] != "off")) return Fail(command, "expected: network on|off");
        engine::device::SetNetworkReachable(args[0] == "on");
        Frames(1);
        return true;
    }
    if (name == "shot") {
        if (args.empty()) return Fail(command, "expected: shot FILE.png");
        // Draws for itself, so shots work without drawing every frame, and this draw stays out of
        // the report's draw figures.
        m_Runtime.Draw();
        engine::Bitmap image;
        if (!m_Runtime.ReadFrame(&image) || !engine::WritePng(image, args[0]))
            return Fail(command, "could not write " + args[0]);
        return true;
    }
    if (name == "report") {
        m_LastReport = ReportLine();
        std::printf("%s\n", m_LastReport.c_str());
        std::fflush(stdout);
        return true;
    }
    if (name == "expect") return Expect(command);
    if (name == "dump") {
        // A development aid: every active object whose name contains the word, with its world pose.
        std::string filter = args.empty() ? "" : args[0];
        std::vector<engine::Object*> roots;
        m_Runtime.World().AllRoots(roots);
        for (engine::Object* root : roots)
            root->VisitTree(
                [&](engine::Object& object) {
                    if (!filter.empty() && object.Name().find(filter) == std::string::npos) return;
                    engine::Vec3 at = object.GetTransform().Position();
                    std::printf("{\"event\":\"object\",\"name\":\"%s\",\"position\":[%.1f,%.1f,%.1f]}\n",
                                object.Name().c_str(), at.x, at.y, at.z);
                },
                false);
        return true;
    }
    if (name == "until") return Until(command);
    if (name == "allies") {
        if (args.empty() || (args[0] != "on" && args[0] != "off")) return Fail(command, "expected: allies on|off");
        if (!holdfire::GameInspector().dismissAllies) return Fail(command, "the game has no allies yet");
        // Only sets the flag; the allies go at the next Step. "on" just stops the sending away and
        // calls nobody back.
        m_AlliesAway = args[0] == "off";
        return true;
    }
    if (name == "launcher") {
        if (args.empty() || (args[0] != "on" && args[0] != "off")) return Fail(command, "expected: launcher on|off");
        m_Bot.UseLauncher(args[0] == "on");
        return true;
    }
    if (name == "heard") {
        // The sound played since the script last asked about it.
        if (args.empty()) return Fail(command, "expected: heard SOUND");
        auto& heard = holdfire::GameInspector().timesHeard;
        const int times = heard ? heard(args[0]) : -1;
        if (times < 0) return Fail(command, "no sound is called " + args[0]);
        int& before = m_TimesHeard[args[0]];
        // The first question counts from 0, so any earlier play passes. With a count of 3 it
        // passes and stores 3; asked again at 3 it fails, and the stored count stays.
        if (times <= before) return Fail(command, args[0] + " has not played since it was last heard");
        before = times;
        return true;
    }
    if (name == "videos") {
        if (args.empty() || (args[0] != "ok" && args[0] != "fail" && args[0] != "none"))
            return Fail(command, "expected: videos ok|fail|none");
        auto& videos = holdfire::GameInspector().setVideos;
        if (!videos) return Fail(command, "the game has no videos yet");
        videos(args[0]);
        return true;
    }
    if (name == "mission") {
        float index;
        if (!number(0, &index)) return Fail(command, "expected: mission N");
        auto& jump = holdfire::GameInspector().jumpToMission;
        if (!jump) return Fail(command, "the game cannot jump to a mission yet");
        // The jump is made from the title screen, so this waits up to 60 s for it. The loop after
        // the jump runs a frame before each look, to give the game time to act on it.
        for (int frame = 0; frame < 60 * 60 && State() != "TITLE_SCREEN"; ++frame) Frames(1);
        if (!jump(int(index))) return Fail(command, "the jump was refused");
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frames(1);
            if (State() == "TITLE_SCREEN") return true;
        }
        return Fail(command, "the map did not come back within 60 s");
    }
    if (name == "fight") {
        float seconds;
        if (!number(0, &seconds)) return Fail(command, "expected: fight SECONDS");
        return Play(command, 1, -1, false, seconds);
    }
    if (name == "play") {
        float count;
        if (!number(0, &count)) return Fail(command, "expected: play N");
        return Play(command, int(count), -1, false, 0);
    }
    if (name == "reach") {
        float index;
        if (!number(0, &index)) return Fail(command, "expected: reach N");
        auto& mission = holdfire::GameInspector().mission;
        // Already at or past that mission: succeeds without starting another.
        if (mission && mission() >= int(index)) return true;
        return Play(command, 0, int(index), false, 0);
    }
    if (name == "idle") {
        float seconds = 0;
        if (!args.empty() && (!number(0, &seconds) || seconds <= 0))
            return Fail(command, "expected: idle, or idle SECONDS");
        // Plain "idle" passes 0 seconds, which makes it one whole mission and the way back to the
        // map instead of a timed fight.
        return Play(command, 1, -1, true, seconds);
    }
    if (name == "monkey") {
        float seconds;
        if (!number(0, &seconds)) return Fail(command, "expected: monkey SECONDS");
        return Monkey(command, seconds);
    }
    return Fail(command, "unknown command, or one this build of the game cannot do yet");
}

// Stops at the first command that fails and returns 1. A quit seen between two commands skips the
// rest and still returns 0.
int Runner::Run(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        if (m_Runtime.QuitRequested()) break;
        if (!Execute(command)) return 1;
    }
    return 0;
}

}  // namespace playtest
