// check-content [DIR]: loads every template, scene and data asset, runs the
// rules each area of the game registers, and exits non-zero on any finding.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/runtime/command_line.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"

namespace {

int Run(int argc, char** argv) {
    holdfire::CommandLine line("Checks the game's content");
    std::string folder;
    line.Option("dir", &folder, "the content folder to check (default: the game's own)");
    if (int exitCode = 0; !line.Parse(argc, argv, &exitCode)) return exitCode;
    if (!folder.empty()) engine::content::SetRoot(folder);

    // Scenes hold managers that read and write the player's data: give them a
    // folder of their own that is thrown away afterwards.
    std::string dataPath =
        (std::filesystem::temp_directory_path() / ("holdfire-check-" + std::to_string(::getpid()))).string();
    std::string error;
    auto data = engine::DataFolder::Open(dataPath, &error);
    if (!data) {
        engine::log::Error("{}", error);
        return 1;
    }
    engine::Preferences::Shared().Open(data->File("preferences.json"));
    int code = 0;
    {
        engine::World world;
        engine::content::CheckResult result = engine::content::CheckAll();
        for (const auto& finding : result.findings) engine::log::Error("{}", finding);
        fmt::print("check-content: {} templates, {} scenes, {} data assets; {} load errors, {} findings\n",
                   result.templates, result.scenes, result.dataAssets, result.loadErrors, result.findings.size());
        code = result.loadErrors == 0 && result.findings.empty() ? 0 : 1;
    }
    data.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataPath, ignored);
    return code;
}

}  // namespace

// A failure that escapes the run (a file that cannot be read, a bad script)
// ends it with a message and a non-zero code instead of an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "check-content: %s\n", e.what());
        return 2;
    }
}
