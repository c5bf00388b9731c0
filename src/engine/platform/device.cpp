#include "engine/platform/device.h"

#include <SDL.h>

#include <cstdlib>

#include "build_config.h"

namespace engine::device {
namespace {

struct Overrides {
    std::optional<int> memoryMb;
    std::optional<std::string> language;
    std::optional<std::string> version;
    std::optional<Insets> safeArea;
    bool reachable = true;
};

Overrides& Current() {
    static Overrides overrides;
    return overrides;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The first of the environment's locale settings that names a language, in
// the order the C library itself consults them.
bool EnvironmentLocale(std::string* language, std::string* region) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value) continue;
        std::string text(value);
        // LANGUAGE may list several, "fr:en".
        text = text.substr(0, text.find(':'));
        if (ParseLocale(text, language, region)) return true;
    }
    return false;
}

}  // namespace

bool ParseLocale(const std::string& value, std::string* language, std::string* region) {
    size_t letters = 0;
    while (letters < value.size() && Letter(value[letters])) ++letters;
    if (letters < 2 || letters > 3 || value == "POSIX") return false;
    language->clear();
    for (size_t i = 0; i < letters; ++i) *language += Lower(value[i]);
    region->clear();
    if (letters < value.size() && (value[letters] == '_' || value[letters] == '-')) {
        size_t start = letters + 1, end = start;
        while (end < value.size() && Letter(value[end])) ++end;
        if (end - start == 2) {
            for (size_t i = start; i < end; ++i) *region += Upper(value[i]);
        }
    }
    return true;
}

int MemoryMb() {
    if (Current().memoryMb) return *Current().memoryMb;
    return SDL_GetSystemRAM();
}

void OverrideMemoryMb(std::optional<int> megabytes) { Current().memoryMb = megabytes; }

std::string Language() {
    std::string language, region;
    if (Current().language && ParseLocale(*Current().language, &language, &region)) return language;
    if (EnvironmentLocale(&language, &region)) return language;
    return "en";
}

std::string Region() {
    std::string language, region;
    if (Current().language && ParseLocale(*Current().language, &language, &region)) return region;
    if (EnvironmentLocale(&language, &region)) return region;
    return "";
}

void OverrideLanguage(std::optional<std::string> code) { Current().language = std::move(code); }

std::string AppVersion() { return Current().version.value_or(HOLDFIRE_VERSION); }
void OverrideAppVersion(std::optional<std::string> version) { Current().version = std::move(version); }

// A desktop window has no notch; phones report theirs here.
Insets SafeArea() { return Current().safeArea.value_or(Insets{}); }
void OverrideSafeArea(std::optional<Insets> insets) { Current().safeArea = insets; }

bool NetworkReachable() { return Current().reachable; }
void SetNetworkReachable(bool reachable) { Current().reachable = reachable; }

}  // namespace engine::device
