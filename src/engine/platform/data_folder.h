// The player's data folder: saves, preferences, the log. It is created on
// demand and locked while the game runs, so that a second copy on the same
// folder is refused instead of the two overwriting each other's saves.
#pragma once

#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    // $XDG_DATA_HOME/holdfire, else ~/.local/share/holdfire.
    static std::string DefaultPath();

    // Creates the folder and takes its lock. On failure *error holds the
    // message for the player, e.g. "Holdfire is already running with the
    // data folder /home/ann/.local/share/holdfire".
    static std::optional<DataFolder> Open(const std::string& path, std::string* error);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();  // releases the lock

    const std::string& Path() const { return m_Path; }
    std::string File(const std::string& name) const;

private:
    DataFolder(std::string path, int lockFd) : m_Path(std::move(path)), m_LockFd(lockFd) {}
    void Release();

    std::string m_Path;
    int m_LockFd = -1;
};

// The folder opened most recently and still open; empty when none is.
const std::string& PersistentDataPath();

}  // namespace engine
