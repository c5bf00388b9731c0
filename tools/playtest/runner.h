// Plays a script against the real game at a fixed 60 frames a game second,
// acting only as a player or a device could: touches, keys, the clock, the
// background. Prints JSON lines; exits non-zero on a failed expectation.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/runtime.h"
#include "bot.h"
#include "script.h"
#include "tally.h"

namespace playtest {

struct RunnerSettings {
    bool drawEveryFrame = false;
    bool answerConsent = true;  // press "Accept" on the consent popup, as a player would
    bool spend = false;         // between missions, buy every upgrade the cash allows
};

// This process's resident memory, in megabytes.
double ResidentMegabytes();

class Runner {
public:
    Runner(holdfire::Runtime& runtime, RunnerSettings settings, uint32_t seed);

    // 0 when the script ran to its end, 1 when it failed (reason on stderr).
    int Run(const std::vector<Command>& commands);

private:
    bool Execute(const Command& command);
    void Frames(int count);
    void Touch(engine::Vec2 at, int frames);
    void Step();
    void AnswerConsent();
    void NoteFirstPage();
    engine::Vec2 ToPixels(float x, float y) const;
    bool Fail(const Command& command, const std::string& why);
    std::string ReportLine();
    bool Expect(const Command& command);
    bool Until(const Command& command);
    bool StartMission(const Command& command);
    void SpendOnUpgrades();
    std::optional<engine::Vec2> VisibleButton(const std::string& name) const;
    bool Play(const Command& command, int missions, int reachIndex, bool idle, float seconds);
    bool Monkey(const Command& command, float seconds);
    void PrintMissionsEnded();
    std::string State() const;
    bool PageShown(const std::string& page) const;

    holdfire::Runtime& m_Runtime;
    RunnerSettings m_Settings;
    Tally m_SimMs{0.01};     // milliseconds a frame took, draws aside
    Tally m_DrawMs{0.1};     // milliseconds a frame's drawing took (--draw)
    Tally m_Allocations{1};  // heap allocations a frame made
    uint32_t m_DrawCallsMax = 0;
    uint64_t m_TrianglesMax = 0;
    uint64_t m_Frames = 0;
    double m_FirstPageMs = -1;  // processor time from launch until a page was first fully shown
    std::string m_LastReport;
    std::map<std::string, int> m_TimesHeard;        // what "heard" has seen of each sound
    std::map<std::string, int64_t> m_LastExpected;  // the whole numbers that "expect" last saw, by key
    Bot m_Bot;
    int m_MissionsPrinted = 0;
    std::map<std::string, int> m_AllyKills;  // the allies' kills over every mission ended so far
    int m_LossesRunning = 0;
    uint32_t m_Seed = 1;
    bool m_ConsentAnswered = false;
    bool m_AlliesAway = false;  // "allies off": no crew member or drone in the fights
};

}  // namespace playtest
