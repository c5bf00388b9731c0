// check-content [DIR]: loads every template, scene and data asset, runs the
// rules each area of the game registers, and exits non-zero on any finding.
#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/scene/world.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks the game's content"};
    std::string folder;
    app.add_option("dir", folder, "the content folder to check (default: the game's own)");
    CLI11_PARSE(app, argc, argv);
    if (!folder.empty()) engine::content::SetRoot(folder);

    engine::World world;
    engine::content::CheckResult result = engine::content::CheckAll();
    for (const auto& finding : result.findings) engine::log::Error("{}", finding);
    fmt::print("check-content: {} templates, {} scenes, {} data assets; {} load errors, {} findings\n",
               result.templates, result.scenes, result.dataAssets, result.loadErrors, result.findings.size());
    return result.loadErrors == 0 && result.findings.empty() ? 0 : 1;
}
