// Remote records: one JSON object keyed by record type, read from a file
// (the --remote option, else remote.json in the data folder). A record type
// is a described struct with `static constexpr std::string_view kRecordName`;
// what the file does not give keeps the type's defaults. A file that cannot
// be parsed, an unknown key or a wrong type is logged with the file's name,
// and the default holds.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/fields.h"

namespace quenlo::remote {

// Reads the file now; a missing file gives every record its defaults.
void LoadFile(const std::string& path);
void Clear();
const std::string& FilePath();

// Fills `record` (already holding its defaults) from the file's section.
void ReadRecord(std::string_view name, const engine::FieldTable& table, void* record);

template <typename T>
T GetItemOrDefault() {
    T record;
    ReadRecord(T::kRecordName, engine::FieldTableOf<T>(), &record);
    return record;
}

}  // namespace quenlo::remote
