/*
 * Wraps file access so that failures come back as return values instead of exceptions. Most
 * helpers are thin calls into std::filesystem, while WriteSafely drives POSIX calls through open,
 * write, sync and rename. Before each of those steps it asks Allowed, which consults one
 * process-wide hook that SetFaultHook replaces.
 */
#include "engine/base/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace engine::file {
namespace {

FaultHook& Hook() {
    static FaultHook hook;
    return hook;
}

// An empty hook allows every step, so ordinary runs need no setup.
bool Allowed(Step step, const std::string& path) { return !Hook() || Hook()(step, path); }

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Only a read error counts here. Streaming an empty file sets the fail bit on `buffer`, not
    // the bad bit on `in`, so it yields "" and not nullopt.
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool MakeDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Judged by the error, because create_directories itself returns false when the directory
    // already exists.
    return !error;
}

bool Remove(const std::string& path) {
    std::error_code error;
    // Also false when there was nothing at the path to remove.
    return std::filesystem::remove(path, error);
}

bool Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    // An absolute `b` replaces `a` altogether: "/data" and "/tmp/x" give "/tmp/x".
    return (std::filesystem::path(a) / b).string();
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }
std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

bool WriteSafely(const std::string& path, const std::string& contents) {
    std::string temporary = path + ".tmp";
    if (!Allowed(Step::Open, path)) {
        log::Error("Could not open {} for writing: injected failure", temporary);
        return false;
    }
    // O_TRUNC clears whatever an interrupted save left under the same temporary name.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Error("Could not open {} for writing: {}", temporary, std::strerror(errno));
        return false;
    }
    // For failures while `fd` is open. Callers pass strerror(errno) as an argument, so the reason
    // is taken before close and unlink can change errno.
    auto fail = [&](const char* what, const char* why) {
        log::Error("Could not save {}: {} failed: {}", path, what, why);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };

    size_t size = contents.size();
    if (!Allowed(Step::Write, path)) {
        // A full disk: part of the data reaches the temporary file.
        [[maybe_unused]] ssize_t half = ::write(fd, contents.data(), size / 2);
        return fail("write", "no space left on device (injected)");
    }
    size_t written = 0;
    while (written < size) {
        // A write may accept fewer bytes than asked: if 6 of 10 are taken, the next call starts at
        // byte 6 with 4 left.
        ssize_t now = ::write(fd, contents.data() + written, size - written);
        if (now < 0) {
            if (errno == EINTR) continue;
            return fail("write", std::strerror(errno));
        }
        written += static_cast<size_t>(now);
    }
    if (!Allowed(Step::Sync, path)) return fail("sync", "injected failure");
    // Must come before the rename, or a crash could leave the target name pointing at data that
    // never reached the disk.
    if (::fsync(fd) != 0) return fail("sync", std::strerror(errno));
    ::close(fd);
    fd = -1;

    // The descriptor is closed by now, so the rename failures clean up by themselves instead of
    // calling `fail`.
    if (!Allowed(Step::Rename, path)) {
        ::unlink(temporary.c_str());
        log::Error("Could not save {}: rename failed: injected failure", path);
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        log::Error("Could not save {}: rename failed: {}", path, std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }

}  // namespace engine::file
