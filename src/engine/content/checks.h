// Content checks: the rules that game code relies on and that a JSON schema
// cannot say ("every pool type has a template"). Each area registers its
// rules beside its code; check-content runs them all after loading
// everything, and any finding fails it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace engine::content {

struct CheckReport {
    std::vector<std::string> findings;
    void Fail(std::string finding) { findings.push_back(std::move(finding)); }
};

using Check = std::function<void(CheckReport& report)>;

// Returns true so that it can initialise a static in the rule's .cpp:
//   static const bool kRule = engine::content::AddCheck("pools", [](auto& report) { ... });
bool AddCheck(std::string name, Check check);

struct CheckResult {
    int loadErrors = 0;  // error lines logged while loading
    std::vector<std::string> findings;
    int templates = 0, scenes = 0, dataAssets = 0;
};

// Loads every template, scene and data asset under the content root, then
// runs every registered check. Needs a current World.
CheckResult CheckAll();

// Every file name (without ".json") under content/<folder>/, sorted.
std::vector<std::string> ListContent(const std::string& folder);

// Every object of every template and scene, with the file it comes from
// ("templates/x", "scenes/y"). Scenes are loaded for the walk and destroyed
// after it. Needs a current World.
using AuthoredVisit = std::function<void(const std::string& where, const Object& object)>;
void ForEachAuthoredObject(const AuthoredVisit& visit);

}  // namespace engine::content
