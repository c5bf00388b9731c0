// A save module is one record kept in one file of the data folder: JSON,
// enciphered and carried as Base64. Writing goes through a temporary file
// renamed over the old one, so a failed save leaves the previous file whole.
// A file that cannot be decoded is moved aside as <name>.damaged and the
// game goes on as without it; a file that exists but cannot be read at all
// is never written over in this run.
#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/content/fields.h"

namespace SaveData {

class cSaveDataModule {
public:
    virtual ~cSaveDataModule() = default;

    virtual std::string GetFileName() const;
    virtual void DataLoaded() {}

    const std::string& GetFilePath() const { return m_SaveDataPath; }
    void SetFilePath(std::string path) { m_SaveDataPath = std::move(path); }
    // The path in the current data folder.
    void UseDataFolder();
    int GetLastSaveFrame() const { return m_LastSaveFrame; }

    // False when nothing was written; the reason is logged.
    bool Save();

    enum class LoadResult { Loaded, Missing, Damaged, Unreadable };
    // Reads the file into this module; anything but Loaded leaves it as it was.
    LoadResult Load();

protected:
    virtual void ToJson(engine::Json& json) const = 0;
    // Reads over a freshly made record; false when a field was wrong.
    virtual bool FromJson(const engine::Json& json, const std::string& origin) = 0;

private:
    void KeepDamaged(const std::string& why, bool move);

    std::string m_SaveDataPath;
    int m_LastSaveFrame = 0;
    bool m_Writable = true;
};

// What a module's FromJson does: the file's keys read over a freshly made
// record, which then replaces the module. A key the file leaves out keeps
// its default and keys of other versions are ignored. False when a field
// had the wrong type.
template <typename T>
bool ReadOverFresh(T& module, const engine::Json& json, const std::string& origin) {
    T fresh;
    engine::ReadContext context;
    context.origin = origin;
    context.allowUnknownKeys = true;
    engine::ReadStruct(json, fresh, context);
    module = fresh;
    return context.errors == 0;
}

}  // namespace SaveData
