/*
 * Sends each message to the console, an optional size-capped file and any registered listeners.
 * Everything hangs on one State with a mutex: Write updates the sinks under the lock, then calls
 * copies of the listeners after releasing it. Capture is a listener tied to an object's lifetime.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    // Atomic so that ErrorCount can read it without taking the mutex; the other members are
    // guarded by it.
    std::atomic<uint64_t> errors{0};
    Level consoleLevel = Level::Info;
    std::FILE* file = nullptr;
    std::string filePath;
    // 0 means no cap.
    size_t fileMax = 0;
    // Tracked by hand, so that Write need not ask the file system on every line.
    size_t fileSize = 0;
    // Starts at 1 and only grows, so an id is not handed out again after its listener is removed.
    int nextListener = 1;
    std::vector<std::pair<int, Listener>> listeners;
};

State& GetState() {
    static State state;
    return state;
}

spdlog::logger& Console() {
    // Created once, on first use: spdlog registers loggers by name and throws if the same name is
    // created twice.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = spdlog::stderr_color_mt("holdfire");
        made->set_pattern("%^%L%$ %v");
        // Lets everything through, because Write already filters by consoleLevel.
        made->set_level(spdlog::level::trace);
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

const char* Tag(Level level) {
    switch (level) {
        case Level::Debug:
            return "D";
        case Level::Info:
            return "I";
        case Level::Warning:
            return "W";
        case Level::Error:
            return "E";
    }
    return "?";
}

// Keeps the newest half of the file once it passes its cap.
void TrimFile(State& state) {
    std::fclose(state.file);
    state.file = nullptr;
    std::string kept;
    {
        std::ifstream in(state.filePath, std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t from = all.size() > state.fileMax / 2 ? all.size() - state.fileMax / 2 : 0;
        // Moves on to the next line break so the file does not start mid-line. With a cap of 100
        // and 120 bytes, `from` is 70; a break at 75 keeps the 44 bytes from 76 on. Without a
        // break nothing is kept.
        size_t newline = all.find('\n', from);
        kept = newline == std::string::npos ? std::string() : all.substr(newline + 1);
    }
    state.file = std::fopen(state.filePath.c_str(), "wb");
    if (state.file) {
        std::fwrite(kept.data(), 1, kept.size(), state.file);
        state.fileSize = kept.size();
    }
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = GetState();
    if (level == Level::Error) state.errors++;

    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        // The message goes in as an argument, not as the format, so braces in it are harmless.
        if (level >= state.consoleLevel) Console().log(ToSpd(level), "{}", message);
        if (state.file) {
            std::string line = fmt::format("{} {}\n", Tag(level), message);
            std::fwrite(line.data(), 1, line.size(), state.file);
            // Flushed per line so that the last lines before a crash reach the file.
            std::fflush(state.file);
            state.fileSize += line.size();
            if (state.fileMax && state.fileSize > state.fileMax) TrimFile(state);
        }
        for (auto& [id, listener] : state.listeners) listeners.push_back(listener);
    }
    // Outside the lock, because the mutex is not recursive: a listener that logs or adds or
    // removes listeners would otherwise deadlock.
    for (auto& listener : listeners) listener(level, message);
}

// Appends to an existing file, whose size counts towards the cap; one already too large is trimmed
// at the next Write.
void OpenFile(const std::string& path, size_t maxBytes) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = std::fopen(path.c_str(), "ab");
    state.filePath = path;
    state.fileMax = maxBytes;
    state.fileSize = 0;
    if (state.file) {
        // The position of a freshly opened append stream is not guaranteed to be the end, so seek
        // before asking for the size.
        std::fseek(state.file, 0, SEEK_END);
        state.fileSize = static_cast<size_t>(std::ftell(state.file));
    }
}

void CloseFile() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
}

void SetConsoleLevel(Level level) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.consoleLevel = level;
}

uint64_t ErrorCount() { return GetState().errors.load(); }

int AddListener(Listener listener) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    int id = state.nextListener++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

// An unknown id does nothing.
void RemoveListener(int id) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

// Debug and info lines still reach the file and the listeners.
void InitForTests() { SetConsoleLevel(Level::Warning); }

Capture::Capture() {
    // The listener holds `this`, so the object must stay at its address until the destructor
    // removes the listener.
    m_Id = AddListener([this](Level level, std::string_view text) { m_Lines.emplace_back(level, std::string(text)); });
}

Capture::~Capture() { RemoveListener(m_Id); }

// Matches part of a line, at any level.
bool Capture::Contains(std::string_view text) const {
    for (const auto& [level, line] : m_Lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

size_t Capture::Count(Level level) const {
    size_t count = 0;
    for (const auto& [lineLevel, line] : m_Lines) count += lineLevel == level;
    return count;
}

}  // namespace engine::log
