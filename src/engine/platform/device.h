// What the game asks of the device: its memory, language, version and safe
// area, whether the network is reachable, and haptics. Each reading comes
// from the machine but can be overridden from outside the game (command-line
// options, playtest commands), which then holds until reset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine::device {

// System memory in MB.
int MemoryMb();
void OverrideMemoryMb(std::optional<int> megabytes);

// Lower-case ISO 639 code ("en", "he"); "en" when the environment names none.
std::string Language();
// Upper-case region ("US", "TW") when the environment gives one, else "".
std::string Region();
// From an option such as --language he or --language zh-TW.
void OverrideLanguage(std::optional<std::string> code);

std::string AppVersion();
void OverrideAppVersion(std::optional<std::string> version);

// Screen edges the interface must keep clear of (notches, rounded corners),
// in pixels.
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
};
Insets SafeArea();
void OverrideSafeArea(std::optional<Insets> insets);

// Reads reachable unless set otherwise.
bool NetworkReachable();
void SetNetworkReachable(bool reachable);

// The two-part code from an environment value such as "pt_BR.UTF-8";
// false for "C", "POSIX" and empty values.
bool ParseLocale(const std::string& value, std::string* language, std::string* region);

}  // namespace engine::device
