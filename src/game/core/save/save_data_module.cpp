/*
 * Carries a record between memory and its file. Save turns the record into JSON, enciphers it and
 * writes it; Load goes the other way and touches the record only once the text has been decoded,
 * parsed and found to be an object. The two are tied by m_Writable: a load that could neither read
 * the file nor keep a copy clears it, and Save then refuses to write. Derived modules supply the
 * file name and the conversion to and from JSON.
 */
#include "game/core/save/save_data_module.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/time.h"
#include "game/core/save/encryption.h"

namespace SaveData {

namespace {

std::string Trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    // Both positions are inclusive, hence the + 1: two spaces, "ab" and a newline give begin 2,
    // end 3 and a length of 2.
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

}  // namespace

std::string cSaveDataModule::GetFileName() const {
    engine::log::Error("Save Data Path not set!");
    return "saveData.sav";
}

void cSaveDataModule::UseDataFolder() {
    m_SaveDataPath = engine::file::Join(engine::PersistentDataPath(), GetFileName());
}

bool cSaveDataModule::Save() {
    if (!m_Writable) {
        engine::log::Warning("{}: not saved, the file on disk could not be read and is kept as it is", m_SaveDataPath);
        return false;
    }
    m_LastSaveFrame = int(engine::Time::FrameCount());
    engine::Json json;
    ToJson(json);
    return engine::file::WriteSafely(m_SaveDataPath, cEncryption::EncryptString(json.dump()));
}

cSaveDataModule::LoadResult cSaveDataModule::Load() {
    if (!engine::file::Exists(m_SaveDataPath)) return LoadResult::Missing;
    std::error_code error;
    // The overload with an error code reports failure without throwing. A folder at this path is
    // not a regular file and so ends up as Unreadable.
    bool regular = std::filesystem::is_regular_file(m_SaveDataPath, error);
    std::optional<std::string> text = regular ? engine::file::Read(m_SaveDataPath) : std::nullopt;
    if (!text) {
        engine::log::Error("{}: cannot be read; it is left alone and this run will not save over it", m_SaveDataPath);
        m_Writable = false;
        return LoadResult::Unreadable;
    }
    std::string why;
    std::optional<std::string> plain = cEncryption::DecryptString(Trimmed(*text), &why);
    if (!plain) {
        KeepDamaged(why, true);
        return LoadResult::Damaged;
    }
    engine::Json json;
    if (!engine::ParseJson(*plain, m_SaveDataPath, &json)) {
        KeepDamaged("broken JSON", true);
        return LoadResult::Damaged;
    }
    if (!json.is_object()) {
        KeepDamaged("not a JSON object", true);
        return LoadResult::Damaged;
    }

    // FromJson may replace the whole module with a fresh one, as ReadOverFresh does, and that
    // would wipe the path and the frame number. Both are put back before KeepDamaged, which needs
    // the path.
    std::string path = m_SaveDataPath;
    int lastSaveFrame = m_LastSaveFrame;
    bool whole = FromJson(json, GetFileName());
    m_SaveDataPath = path;
    m_LastSaveFrame = lastSaveFrame;
    m_Writable = true;
    // A wrong field keeps its default; the rest of the progress is kept,
    // and so is a copy of the file as it was.
    if (!whole) KeepDamaged("a field of the wrong type", false);
    DataLoaded();
    return LoadResult::Loaded;
}

void cSaveDataModule::KeepDamaged(const std::string& why, bool move) {
    std::string kept = m_SaveDataPath + ".damaged";
    engine::log::Error("{}: damaged ({}); a copy is kept as {}", m_SaveDataPath, why, engine::file::FileName(kept));
    bool done = false;
    if (move) {
        // An earlier copy is removed to make room, so only the latest damaged file is kept.
        engine::file::Remove(kept);
        done = engine::file::Rename(m_SaveDataPath, kept);
    } else if (auto text = engine::file::Read(m_SaveDataPath)) {
        done = engine::file::WriteSafely(kept, *text);
    }
    if (done) return;
    // Without a copy elsewhere the file must stay as it is.
    engine::log::Error("{}: could not keep a copy; this run will not save over it", m_SaveDataPath);
    m_Writable = false;
}

}  // namespace SaveData
