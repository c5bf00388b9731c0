/*
 * Keeps typed settings in a map in memory, filled from a JSON file by Open and written back whole
 * by Flush. Changes made by the setters are lost unless Flush follows. Anything unusable in the
 * file makes Open move it aside, while the entries that could be read stay in the map.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/file.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace engine {

Preferences& Preferences::Shared() {
    static Preferences shared;
    return shared;
}

void Preferences::Open(const std::string& path) {
    // Set even when the file is missing, so that a later Flush can create it.
    m_Path = path;
    m_Values.clear();
    if (!file::Exists(path)) return;
    std::optional<std::string> text = file::Read(path);
    if (!text) {
        KeepDamaged("it cannot be read");
        return;
    }
    Load(*text);
}

void Preferences::Load(const std::string& text) {
    Json root;
    if (!ParseJson(text, m_Path, &root)) {
        KeepDamaged("it is not valid JSON");
        return;
    }
    if (!root.is_object()) {
        KeepDamaged("it is not a JSON object");
        return;
    }
    bool damaged = false;
    for (const auto& [key, value] : root.items()) {
        // A whole number outside the range of int matches no branch: 3000000000 is not a float to
        // the parser either, so it is logged and skipped.
        if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<int64_t>() <= std::numeric_limits<int>::max()) {
            m_Values[key] = static_cast<int>(value.get<int64_t>());
        } else if (value.is_number_float()) {
            m_Values[key] = static_cast<float>(value.get<double>());
        } else if (value.is_string()) {
            m_Values[key] = value.get<std::string>();
        } else {
            log::Error("{}: \"{}\": expected a whole number, a number or a text, got {}", m_Path, key, value.dump());
            damaged = true;
        }
    }
    // Called once after the loop, so that one bad entry does not stop the others from loading. The
    // values already read stay in m_Values, and the next Flush writes them to a new file.
    if (damaged) KeepDamaged("some values were skipped");
}

// Renames rather than copies, which leaves m_Path free for the next Flush. If the rename fails,
// only the log tells of it and the game goes on.
void Preferences::KeepDamaged(const std::string& why) {
    std::string kept = m_Path + ".damaged";
    bool moved = file::Rename(m_Path, kept);
    log::Error("Preferences {} are damaged ({}); {}", m_Path, why,
               moved ? "kept as " + kept : std::string("could not keep a copy"));
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto found = m_Values.find(key);
    if (found == m_Values.end()) return defaultValue;
    // get_if gives null when the key holds another type. Nothing is converted: a value stored by
    // SetFloat as 2.0 is not read here as 2.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto found = m_Values.find(key);
    if (found == m_Values.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = m_Values.find(key);
    if (found == m_Values.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) { m_Values[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) { m_Values[key] = value; }
void Preferences::SetString(const std::string& key, const std::string& value) { m_Values[key] = value; }
void Preferences::DeleteKey(const std::string& key) { m_Values.erase(key); }
void Preferences::DeleteAll() { m_Values.clear(); }

bool Preferences::Flush() {
    if (m_Path.empty()) {
        log::Error("Preferences have no file to be written to");
        return false;
    }
    Json root = Json::object();
    for (const auto& [key, value] : m_Values) {
        if (const int* i = std::get_if<int>(&value)) {
            root[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // Through the float's shortest text, so 0.1 is stored as 0.1.
            double stored = std::isfinite(*f) ? std::strtod(ToText(*f).c_str(), nullptr) : 0.0;
            // Stored as a JSON float even when whole: 2.0f is written as 2.0, so Load brings it
            // back as a float and GetFloat still finds it.
            root[key] = Json::number_float_t(stored);
        } else {
            root[key] = std::get<std::string>(value);
        }
    }
    return file::WriteSafely(m_Path, root.dump(2) + "\n");
}

}  // namespace engine
