// playtest: starts the real game from the splash on the real content,
// without a window, at a fixed 60 frames a game second, and plays a script
// as a player would. See the README for the commands.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/runtime/command_line.h"
#include "app/runtime/runtime.h"
#include "engine/base/clock.h"
#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/platform/lifecycle.h"
#include "runner.h"
#include "script.h"

namespace {

// The wall clock of a run that names none: a Friday evening, as the test
// scenarios use.
constexpr const char* kDefaultClock = "2027-01-08T21:00:00Z";

int Run(int argc, char** argv) {
    holdfire::CommandLine line("Plays the real game from a script, without hands");
    std::string dataDir, remote, size, language, clockText, scriptFile, inline_;
    int seed = 1, memoryMb = 0;
    bool draw = false, askConsent = false, noGl = false, debug = false, spend = false;
    line.Option("--data-dir", &dataDir, "data folder (default: a new temporary one)");
    line.Option("--remote", &remote, "remote records file");
    line.Option("--seed", &seed, "seed of the global random source");
    line.Option("--size", &size, "screen size, e.g. 540x1170");
    line.Option("--language", &language, "language code");
    line.Option("--clock", &clockText, fmt::format("wall clock at the start (default {})", kDefaultClock));
    line.Option("--memory-mb", &memoryMb, "device memory to pretend");
    line.Flag("--draw", &draw, "draw every frame, offscreen");
    line.Flag("--spend", &spend, "between missions the bot buys every upgrade it can afford");
    line.Flag("--no-gl", &noGl, "open no GL context at all (no shots), to weigh the game's own memory");
    std::string scene;
    line.Option("--scene", &scene, "start in this scene instead of the splash (development)");
    line.Flag("--debug", &debug, "the game's debug screen, which the key F1 opens");
    line.Flag("--ask-consent", &askConsent, "leave the consent popup to the script");
    line.Option("-e", &inline_, "commands, separated by ';'");
    // Set by "relaunch" for the new start of the game: where the script goes
    // on, and whether this run owns the temporary data folder.
    size_t continueAt = 0;
    bool ownsDataDir = false;
    line.Option("--continue-at", &continueAt, "", true);
    line.Flag("--owns-data-dir", &ownsDataDir, "", true);
    line.Option("script", &scriptFile, "a script file");
    if (int exitCode = 0; !line.Parse(argc, argv, &exitCode)) return exitCode;

    std::string text = inline_;
    if (!scriptFile.empty()) {
        auto read = engine::file::Read(scriptFile);
        if (!read) {
            std::fprintf(stderr, "playtest: cannot read %s\n", scriptFile.c_str());
            return 2;
        }
        text = *read;
    }
    if (text.empty()) {
        std::fprintf(stderr, "playtest: give a SCRIPT or -e 'commands'\n");
        return 2;
    }

    bool temporary = dataDir.empty() || ownsDataDir;
    if (dataDir.empty()) {
        std::random_device entropy;
        dataDir =
            (std::filesystem::temp_directory_path() / ("holdfire-playtest-" + std::to_string(entropy()))).string();
    }
    holdfire::Options options;
    options.dataDir = dataDir;
    options.remoteFile = remote;
    options.language = language;
    options.memoryMb = memoryMb;
    options.scene = scene;
    options.debug = debug;
    if (!size.empty() && !holdfire::ParseSize(size, &options.width, &options.height)) {
        std::fprintf(stderr, "playtest: --size: expected WIDTHxHEIGHT\n");
        return 2;
    }
    // The wall clock runs with game time from --clock, or from one fixed
    // moment without it: the game seeds its shuffle bags (the order of spawn
    // points, among others) from the time of day, so a run started from now
    // would play another game every second. The same seed and script thus
    // give the same game.
    if (clockText.empty()) clockText = kDefaultClock;
    engine::DateTime start;
    if (!engine::DateTime::ParseIso8601(clockText, &start)) {
        std::fprintf(stderr, "playtest: --clock: expected a time like 2027-01-08T21:00:00Z\n");
        return 2;
    }
    engine::clock::Set(start, true);
    engine::random::Seed(seed);

    // "relaunch" closes the game, as a phone closes an app that was left in
    // the background, and starts this program again on the same data folder
    // and clock to play the rest of the script.
    std::vector<playtest::Command> commands = playtest::ParseScript(text);
    size_t relaunch = continueAt;
    while (relaunch < commands.size() && commands[relaunch].name != "relaunch") ++relaunch;
    int code = 1;
    {
        holdfire::Runtime runtime;
        std::string error;
        if (!runtime.Start(options, noGl ? holdfire::Runtime::Display::None : holdfire::Runtime::Display::Offscreen,
                           &error)) {
            std::fprintf(stderr, "playtest: %s\n", error.c_str());
            return 1;
        }
        playtest::RunnerSettings settings;
        settings.drawEveryFrame = draw;
        settings.answerConsent = !askConsent;
        settings.spend = spend;
        playtest::Runner runner(runtime, settings, uint32_t(seed));
        code =
            runner.Run(std::vector<playtest::Command>(commands.begin() + std::ptrdiff_t(std::min(continueAt, relaunch)),
                                                      commands.begin() + std::ptrdiff_t(relaunch)));
        // Closing sends the background notice first: the moment the game saves.
        if (code == 0 && relaunch < commands.size()) engine::lifecycle::RequestQuit();
    }
    if (code == 0 && relaunch < commands.size()) {
        const engine::DateTime now = engine::clock::UtcNow();
        std::vector<std::string> args = {argv[0],
                                         "--data-dir",
                                         dataDir,
                                         "--seed",
                                         std::to_string(seed),
                                         "--continue-at",
                                         std::to_string(relaunch + 1),
                                         "--clock",
                                         fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", now.Year(), now.Month(),
                                                     now.Day(), now.Hour(), now.Minute(), now.Second())};
        auto option = [&](const char* name, const std::string& value) {
            if (!value.empty()) args.insert(args.end(), {name, value});
        };
        option("--remote", remote);
        option("--size", size);
        option("--language", language);
        option("--scene", scene);
        if (memoryMb > 0) option("--memory-mb", std::to_string(memoryMb));
        for (auto [flag, on] : {std::pair{"--draw", draw},
                                {"--no-gl", noGl},
                                {"--debug", debug},
                                {"--ask-consent", askConsent},
                                {"--spend", spend},
                                {"--owns-data-dir", temporary}})
            if (on) args.emplace_back(flag);
        if (scriptFile.empty())
            option("-e", inline_);
        else
            args.push_back(scriptFile);
        std::vector<char*> pointers;
        pointers.reserve(args.size() + 1);
        for (std::string& arg : args) pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        std::fflush(stdout);
        std::fflush(stderr);
        execv("/proc/self/exe", pointers.data());
        std::fprintf(stderr, "playtest: relaunch: cannot start again\n");
        code = 1;
    }
    if (temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    return code;
}

}  // namespace

// A failure that escapes the run (a file that cannot be read, a bad script)
// ends it with a message and a non-zero code instead of an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "playtest: %s\n", e.what());
        return 2;
    }
}
