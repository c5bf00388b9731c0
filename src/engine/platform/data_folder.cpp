#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/file.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr const char* kLockName = "holdfire.lock";

std::string& CurrentPath() {
    static std::string path;
    return path;
}

}  // namespace

std::string DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return file::Join(xdg, "holdfire");
    const char* home = std::getenv("HOME");
    std::string base = home && home[0] ? home : ".";
    return file::Join(file::Join(file::Join(base, ".local"), "share"), "holdfire");
}

std::optional<DataFolder> DataFolder::Open(const std::string& path, std::string* error) {
    std::error_code ignored;
    std::string absolute = std::filesystem::absolute(path, ignored).lexically_normal().string();
    if (absolute.empty()) absolute = path;
    if (!file::MakeDirectories(absolute)) {
        *error = "Could not create the data folder " + absolute;
        return std::nullopt;
    }
    std::string lockPath = file::Join(absolute, kLockName);
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "Could not open " + lockPath + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int why = errno;
        ::close(fd);
        *error = why == EWOULDBLOCK ? "Holdfire is already running with the data folder " + absolute
                                    : "Could not lock " + lockPath + ": " + std::strerror(why);
        return std::nullopt;
    }
    CurrentPath() = absolute;
    return DataFolder(absolute, fd);
}

DataFolder::DataFolder(DataFolder&& other) noexcept : m_Path(std::move(other.m_Path)), m_LockFd(other.m_LockFd) {
    other.m_LockFd = -1;
}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        Release();
        m_Path = std::move(other.m_Path);
        m_LockFd = other.m_LockFd;
        other.m_LockFd = -1;
    }
    return *this;
}

DataFolder::~DataFolder() { Release(); }

void DataFolder::Release() {
    if (m_LockFd < 0) return;
    ::close(m_LockFd);  // closing drops the flock
    m_LockFd = -1;
    if (CurrentPath() == m_Path) CurrentPath().clear();
}

std::string DataFolder::File(const std::string& name) const { return file::Join(m_Path, name); }

const std::string& PersistentDataPath() { return CurrentPath(); }

}  // namespace engine
