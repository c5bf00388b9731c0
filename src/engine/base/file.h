// Whole-file reads and safe writes. A safe write goes to a temporary file
// beside the target, is synced, then renamed over it: the target always holds
// either the old or the new contents, never a mix.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine::file {

std::optional<std::string> Read(const std::string& path);
bool Exists(const std::string& path);
bool MakeDirectories(const std::string& path);
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
std::string Join(const std::string& a, const std::string& b);
std::string FileName(const std::string& path);  // "a/b/c.json" -> "c.json"
std::string Stem(const std::string& path);      // "a/b/c.json" -> "c"

// The steps of a safe write, so that tests can fail each in turn.
enum class Step : uint8_t { Open, Write, Sync, Rename };

// Returns false, logging why, when any step fails; the old file then stands.
bool WriteSafely(const std::string& path, const std::string& contents);

// Tests: called before each step; returning false makes that step fail
// (a failed Write writes half the bytes first, like a full disk).
using FaultHook = std::function<bool(Step step, const std::string& path)>;
void SetFaultHook(FaultHook hook);

}  // namespace engine::file
