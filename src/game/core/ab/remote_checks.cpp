// Every switch of the remote records is on in at least one file of
// content/cohorts/, so that the soak can play each variant: a switch no file
// turns on is a variant nobody plays.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/file.h"
#include "engine/base/json.h"
#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "game/core/ab/remote_records.h"
#include "game/events/headshot/headshot_event_config.h"

namespace {

using engine::content::CheckReport;

// A parsed cohort file; records maps a record's name to an object holding its fields.
struct Cohort {
    std::string name;
    engine::Json records;
};

// Describes Record into a table, which needs no instance, then looks up each bool field by name in
// the cohorts. A literal true in one file is enough; a missing key, a null or a 1 counts as off.
template <typename Record>
void CheckSwitches(const std::vector<Cohort>& cohorts, CheckReport& report) {
    engine::FieldTable table;
    engine::Fields<Record> fields(table);
    Record::Describe(fields);
    const std::string record(Record::kRecordName);
    for (const engine::FieldRecord& field : table.records) {
        // Numbers such as noAdsUntilLevel are passed over. Comparing addresses relies on each type
        // having one shared FieldType.
        if (field.type != &engine::FieldTypeOf<bool>()) continue;
        bool on = false;
        for (const Cohort& cohort : cohorts) {
            const engine::Json& records = cohort.records;
            // The order matters: operator[] on a const Json must not be given an absent key, and
            // value() throws on anything but an object.
            if (!records.contains(record) || !records[record].is_object()) continue;
            const engine::Json& value = records[record].value(field.name, engine::Json());
            on = on || (value.is_boolean() && value.get<bool>());
        }
        if (!on) report.Fail("cohorts: no file turns on " + record + "." + field.name);
    }
}

// Initialising this constant registers the check; nothing reads its value.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("remote switches", [](CheckReport& report) {
    std::vector<Cohort> cohorts;
    for (const std::string& name : engine::content::ListContent("cohorts")) {
        const std::string path = engine::content::PathOf("cohorts/" + name + ".json");
        std::optional<std::string> text = engine::file::Read(path);
        Cohort cohort{name, {}};
        if (!text || !engine::ParseJson(*text, path, &cohort.records) || !cohort.records.is_object()) {
            // A bad file fails the report but the others are still examined. Switches that only it
            // turns on are then reported too.
            report.Fail("cohorts/" + name + ".json: not a JSON object");
            continue;
        }
        cohorts.push_back(std::move(cohort));
    }
    // A new record needs its own line here, or its switches go unchecked.
    CheckSwitches<RemoteData::ABConfig>(cohorts, report);
    CheckSwitches<RemoteData::MetaConfig>(cohorts, report);
    CheckSwitches<RemoteData::DroneRemoteConfig>(cohorts, report);
    CheckSwitches<RemoteData::AdsConfig>(cohorts, report);
    CheckSwitches<RemoteData::HeadshotEventConfig>(cohorts, report);
});

}  // namespace
