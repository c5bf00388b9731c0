/*
 * Loads the content under the root and gathers what is wrong with it as findings, then runs the
 * rules registered by other code. ListContent supplies the names for both CheckAll and
 * ForEachAuthoredObject, and both destroy each scene's objects before loading the next scene.
 */
#include "engine/content/checks.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::content {
namespace {
std::vector<std::pair<std::string, Check>>& Checks() {
    // A local static, because AddCheck is called while other source files initialise their
    // statics, when a global vector here might not be constructed yet.
    static std::vector<std::pair<std::string, Check>> checks;
    return checks;
}
}  // namespace

bool AddCheck(std::string name, Check check) {
    Checks().emplace_back(std::move(name), std::move(check));
    return true;
}

// A file ui/shop.json below the folder is listed as "ui/shop". A missing folder gives an empty
// list.
std::vector<std::string> ListContent(const std::string& folder) {
    std::vector<std::string> names;
    std::filesystem::path base = PathOf(folder);
    std::error_code error;
    if (!std::filesystem::is_directory(base, error)) return names;
    for (auto it = std::filesystem::recursive_directory_iterator(base, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::string relative = std::filesystem::relative(it->path(), base).replace_extension().generic_string();
        names.push_back(relative);
    }
    // Directory order is unspecified, so sorting keeps reports the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

void ForEachAuthoredObject(const AuthoredVisit& visit) {
    for (const std::string& name : ListContent("templates"))
        if (const Object* root = TemplatePrototype(name))
            root->VisitTree([&](Object& object) { visit("templates/" + name, object); });
    World& world = World::Current();
    for (const std::string& name : ListContent("scenes")) {
        const SceneId scene = scenes::LoadNow(name);
        if (!scene) continue;
        // The roots are copied out first, so destroying them does not disturb a list being walked.
        std::vector<Object*> roots;
        world.RootsOf(scene, roots);
        for (Object* root : roots) root->VisitTree([&](Object& object) { visit("scenes/" + name, object); });
        for (Object* root : roots) world.DestroyImmediate(*root);
    }
}

CheckResult CheckAll() {
    CheckResult result;
    uint64_t errorsBefore = log::ErrorCount();
    for (const std::string& name : ListContent("templates")) {
        ++result.templates;
        if (!TemplatePrototype(name)) result.findings.push_back("template " + name + " does not load");
    }
    for (const std::string& name : ListContent("data")) {
        ++result.dataAssets;
        std::string error;
        if (!LoadDataAsset(name, &error)) result.findings.push_back(fmt::format("data {}: {}", name, error));
    }
    World& world = World::Current();
    for (const std::string& name : ListContent("scenes")) {
        ++result.scenes;
        uint64_t before = log::ErrorCount();
        SceneId scene = scenes::LoadNow(name);
        // A scene can load and still have logged errors, so the count is compared as well: 3
        // before and 5 after is a finding even with a valid scene.
        if (!scene || log::ErrorCount() != before) result.findings.push_back("scene " + name + " has errors");
        if (scene) {
            std::vector<Object*> roots;
            world.RootsOf(scene, roots);
            for (Object* root : roots) world.DestroyImmediate(*root);
        }
    }
    // Taken before the rules run, so errors they log are not counted as load errors.
    result.loadErrors = int(log::ErrorCount() - errorsBefore);
    for (auto& [name, check] : Checks()) {
        CheckReport report;
        check(report);
        for (auto& finding : report.findings) result.findings.push_back(fmt::format("{}: {}", name, finding));
    }
    return result;
}

}  // namespace engine::content
