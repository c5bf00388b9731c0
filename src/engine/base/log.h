// The engine's log: one place that every library writes to. Lines go to
// standard error and, once a data folder is known, to a capped file. Error
// lines are counted, because tools and tests treat any error as a failure.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level : uint8_t { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Opens (or reopens) the log file; it is cut to its last half when it
// passes maxBytes, so it never grows without bound.
void OpenFile(const std::string& path, size_t maxBytes = 4u << 20);
void CloseFile();

// Lowest level that reaches standard error (the file gets everything).
void SetConsoleLevel(Level level);

uint64_t ErrorCount();

// Listeners see every line (the debug log buffer, test captures). The id
// removes it again. Listeners may be called from any thread that logs.
using Listener = std::function<void(Level, std::string_view)>;
int AddListener(Listener listener);
void RemoveListener(int id);

// Tests: quieter console, and nothing from earlier tests leaks in.
void InitForTests();

// Collects the lines logged while it lives; tests assert on them.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    bool Contains(std::string_view text) const;
    size_t Count(Level level) const;
    const std::vector<std::pair<Level, std::string>>& Lines() const { return m_Lines; }

private:
    int m_Id = 0;
    std::vector<std::pair<Level, std::string>> m_Lines;
};

}  // namespace engine::log
