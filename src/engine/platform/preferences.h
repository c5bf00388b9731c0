// The key-value store for small settings (sound switches, session counts),
// kept as preferences.json in the data folder. Values change in memory; Flush
// writes them as safely as a save. A damaged file is kept aside as
// preferences.json.damaged and the game starts with what could be read.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class Preferences {
public:
    Preferences() = default;  // in memory only until Open

    // Reads the file if it exists; a missing file is an empty store.
    void Open(const std::string& path);
    const std::string& FilePath() const { return m_Path; }

    // A value of another type reads as the default, as an absent one does.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;

    // Setting a key of another type replaces it.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const { return m_Values.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file (a temporary file renamed over it); false when that
    // failed, the old file then stands.
    bool Flush();

    // The one store the game uses.
    static Preferences& Shared();

private:
    using Value = std::variant<int, float, std::string>;

    void Load(const std::string& text);
    void KeepDamaged(const std::string& why);

    std::string m_Path;
    std::map<std::string, Value> m_Values;
};

}  // namespace engine
