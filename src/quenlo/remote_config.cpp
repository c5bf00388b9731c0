/*
 * Keeps the parsed records file in memory and fills described structs from its sections on
 * request. LoadFile replaces the records as a whole; ReadRecord looks up one section at each call,
 * so a record fetched earlier does not follow a later load.
 */
#include "quenlo/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/file.h"
#include "engine/base/log.h"

namespace quenlo::remote {

namespace {

struct sState {
    std::string path;
    engine::Json records = engine::Json::object();
};

sState& State() {
    static sState state;
    return state;
}

}  // namespace

void LoadFile(const std::string& path) {
    sState& state = State();
    state.path = path;
    // Emptied before reading, so that a failure below leaves the defaults and not the records of
    // an earlier file.
    state.records = engine::Json::object();
    std::optional<std::string> text = engine::file::Read(path);
    if (!text) {
        if (engine::file::Exists(path))
            engine::log::Error("{}: cannot be read; remote records keep their defaults", path);
        return;
    }
    engine::Json parsed;
    if (!engine::ParseJson(*text, path, &parsed)) {
        engine::log::Error("{}: remote records keep their defaults", path);
        return;
    }
    // Valid JSON such as [1, 2] gets this far but has no record names to look up.
    if (!parsed.is_object()) {
        engine::log::Error("{}: expected one object keyed by record type; remote records keep their defaults", path);
        return;
    }
    state.records = std::move(parsed);
    engine::log::Info("Remote records from {}", path);
}

void Clear() { State() = sState(); }

const std::string& FilePath() { return State().path; }

// The table must describe the type behind `record`, which void* hides; GetItemOrDefault takes both
// from the same T.
void ReadRecord(std::string_view name, const engine::FieldTable& table, void* record) {
    const sState& state = State();
    auto found = state.records.find(std::string(name));
    if (found == state.records.end()) return;
    engine::ReadContext context;
    context.origin = fmt::format("{}: {}", state.path, name);
    // Each wrong key is logged and skipped; the rest of the record applies.
    engine::ReadFields(table, *found, record, context);
}

}  // namespace quenlo::remote
