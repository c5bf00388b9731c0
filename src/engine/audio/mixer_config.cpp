/*
 * Applies a JSON description to a mixer: first the groups in list order, then the parameters that
 * name them. Load reads and parses the file and hands the result to Configure, which passes one
 * Problems through the helpers. A problem is logged with its place and counted, and work goes on
 * with whatever can still be used, so a false result may leave the mixer partly changed.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/mixer.h"
#include "engine/base/file.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Collects the problems of one description, each with its place in it.
struct Problems {
    // A reference, so the origin text must outlive this object; Configure keeps both within one
    // call.
    const std::string& origin;
    int count = 0;
    template <typename... Args>
    void Add(const std::string& place, fmt::format_string<Args...> format, Args&&... args) {
        // The place narrows as checks go deeper, as in "groups[1].parent", and follows the origin
        // in the log line.
        log::Error("{}: {}: {}", origin, place, fmt::format(format, std::forward<Args>(args)...));
        ++count;
    }
};

// Only a missing or non-text name drops the whole entry, since nothing can be done without it.
// Other faults are reported and the rest of the entry is still used.
void ConfigureGroup(Mixer& mixer, const Json& group, const std::string& place, Problems& problems) {
    if (!group.is_object() || !group.contains("name") || !group["name"].is_string()) {
        problems.Add(place, "a group needs a \"name\" text");
        return;
    }
    for (const auto& [key, value] : group.items()) {
        if (key != "name" && key != "parent" && key != "volume") problems.Add(place, "unknown key \"{}\"", key);
    }
    std::string name = group["name"];
    // Stays Master when no parent is given or the one given is not found, so the group is still
    // made.
    MixerGroup parent = Mixer::Master();
    if (group.contains("parent")) {
        const Json& parentName = group["parent"];
        std::optional<MixerGroup> found =
            parentName.is_string() ? mixer.Find(parentName.get<std::string>()) : std::nullopt;
        if (!found) {
            // dump prints the value as JSON, so a number or list given by mistake shows up as
            // written.
            problems.Add(place + ".parent", "no group named {} (parents come first)", parentName.dump());
        } else {
            parent = *found;
        }
    }
    std::optional<MixerGroup> existing = mixer.Find(name);
    // An existing group is not moved. The parent is compared only when the entry states one, so {
    // "name": "Music", "volume": -6 } just sets a volume.
    if (existing && group.contains("parent") && mixer.Parent(*existing) != parent) {
        problems.Add(place + ".parent", "{} already hangs under {}", name, mixer.Name(mixer.Parent(*existing)));
    }
    // Add is skipped for an existing group, so a differing parent is not logged a second time by
    // its warning.
    MixerGroup made = existing ? *existing : mixer.Add(name, parent);
    // Without a volume a new group stays at 0 dB and an existing one keeps its level.
    if (!group.contains("volume")) return;
    if (!group["volume"].is_number()) {
        problems.Add(place + ".volume", "decibels must be a number");
        return;
    }
    // Out of range values are clamped, not reported: 30 becomes 20.
    mixer.SetVolumeDb(made, group["volume"].get<float>());
}

void ExposeAll(Mixer& mixer, const Json& parameters, Problems& problems) {
    if (!parameters.is_object()) {
        problems.Add("parameters", "must map names to groups");
        return;
    }
    for (const auto& [name, group] : parameters.items()) {
        std::optional<MixerGroup> found = group.is_string() ? mixer.Find(group.get<std::string>()) : std::nullopt;
        if (!found) {
            problems.Add("parameters." + name, "no group named {}", group.dump());
        } else {
            mixer.Expose(name, *found);
        }
    }
}

}  // namespace

bool Mixer::Configure(const Json& description, const std::string& origin) {
    Problems problems{origin};
    if (!description.is_object()) {
        problems.Add("top", "a mixer is an object with \"groups\" and \"parameters\"");
        return false;
    }
    for (const auto& [key, value] : description.items()) {
        if (key != "groups" && key != "parameters") problems.Add(key, "unknown key");
    }
    if (description.contains("groups")) {
        const Json& groups = description["groups"];
        if (!groups.is_array()) problems.Add("groups", "must be a list");
        // The list check in the condition skips the loop for any other type, and the parameters
        // below are still applied.
        for (size_t i = 0; groups.is_array() && i < groups.size(); ++i) {
            ConfigureGroup(*this, groups[i], fmt::format("groups[{}]", i), problems);
        }
    }
    // Has to follow the groups, so that a parameter can name one added by the same description.
    if (description.contains("parameters")) ExposeAll(*this, description["parameters"], problems);
    return problems.count == 0;
}

bool Mixer::Load(const std::string& path) {
    std::optional<std::string> text = file::Read(path);
    if (!text) {
        log::Error("{}: mixer description cannot be read", path);
        return false;
    }
    Json description;
    // Configure runs only if parsing succeeded, so text that does not parse leaves the mixer
    // unchanged.
    return ParseJson(*text, path, &description) && Configure(description, path);
}

}  // namespace engine
