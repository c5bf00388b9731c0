/*
 * Answers text lookups from dictionaries that are built on first use and kept in one shared State.
 * Lookups and language settings first go through Start, which loads the sheet once and picks a
 * language from the device. A lookup then tries the wanted language, English, and at last the key
 * itself. SetLanguage ends in TranslateAll, which refreshes the Translators and then the
 * listeners, while SetForcedLanguage leaves that call to its user. The State has no lock, so all
 * callers have to share one thread.
 */
#include "game/core/localization/localization.h"

#include "game/core/localization/translator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/platform/device.h"
#include "game/core/localization/localization_data.h"

namespace Morvet::Distribution {
namespace {

// Upper case like the registry's codes, since those are compared exactly.
constexpr const char* kEnglish = "EN";

using LanguageRegistry = std::unordered_map<std::string, std::string>;  // key -> text

// All that a reload must forget sits here, so that Dispose can reset it with one assignment.
// `started` says that a load was tried and `valid` that a sheet was found; after a failed load the
// first is true and the second false.
struct State {
    bool started = false;
    bool valid = false;
    std::string current = kEnglish;
    std::string forced;
    std::vector<std::string> codes;
    std::vector<std::string> keys;
    std::map<std::string, LanguageRegistry> languages;  // by upper-case code
    std::set<std::string> reportedCodes;
    bool longestMode = false;
    std::map<int, std::function<void()>> listeners;
    int nextListener = 1;
};

// Created on the first call, so code that runs during static initialisation can already subscribe.
State& S() {
    static State state;
    return state;
}

// The cast matters because toupper is undefined for negative values, which bytes of UTF-8 text
// have where char is signed.
std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = char(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

void Build(const LocalizationSheet& sheet) {
    State& s = S();
    for (const std::string& code : sheet.languageCodes) s.codes.push_back(Upper(code));
    // Indexing creates an empty dictionary, so a language counts as defined even when no row has a
    // text for it.
    for (const std::string& code : s.codes) s.languages[code];
    for (const LocalizationRow& row : sheet.translationRows) {
        s.keys.push_back(row.key);
        if (row.translations.size() < s.codes.size())
            engine::log::Error("{}: row \"{}\" has {} texts for {} languages", LocalizationData::kResourceName, row.key,
                               row.translations.size(), s.codes.size());
        // Stops at the shorter list: with three codes and two texts, the third language gets no
        // entry for this key and lookups fall back to English. When a key occurs twice, the later
        // row's texts replace the earlier ones.
        for (size_t i = 0; i < s.codes.size() && i < row.translations.size(); ++i)
            s.languages[s.codes[i]][row.key] = row.translations[i];
    }
    if (!s.languages.count(kEnglish))
        engine::log::Error("{}: the sheet \"{}\" has no \"EN\" column", LocalizationData::kResourceName, sheet.name);
    s.valid = true;
}

void Load() {
    std::string error;
    auto asset =
        std::dynamic_pointer_cast<LocalizationData>(engine::LoadDataAsset(LocalizationData::kResourceName, &error));
    const LocalizationSheet* sheet = asset ? asset->SelectedSheet() : nullptr;
    // Build copies the strings it needs, so the asset may be released when this function returns.
    if (sheet) Build(*sheet);
}

void Start() {
    State& s = S();
    if (s.started) return;
    // Set before loading, so a failed load is not tried and logged again at each lookup; only
    // Dispose allows another attempt.
    s.started = true;
    s.current = kEnglish;
    Load();
    if (!s.valid) {
        engine::log::Error("No valid Localization dataset could be load.");
        return;
    }
    const std::string detected =
        Localization::CodeForDeviceLanguage(engine::device::Language(), engine::device::Region());
    if (!s.languages.count(detected)) {
        engine::log::Error("{} is not defined in the localization registry. Switching to English as default.",
                           detected);
        s.current = kEnglish;
    } else {
        s.current = detected;
    }
}

// The text of a key in one language; none when that language has no
// column or its row is short.
const std::string* Find(const std::string& code, std::string_view key) {
    const State& s = S();
    const auto language = s.languages.find(code);
    if (language == s.languages.end()) return nullptr;
    const auto text = language->second.find(std::string(key));
    // The pointer leads into the shared State and lasts only until Dispose replaces it.
    return text == language->second.end() ? nullptr : &text->second;
}

// Columns in the sheet's order, so that of two texts of the same rough
// length the earlier column's wins.
std::string LongestText(std::string_view key) {
    std::string longest;
    int length = 0;
    for (const std::string& code : S().codes) {
        const std::string* text = Find(code, key);
        if (!text) continue;
        const int rough = Localization::RoughLength(*text);
        if (rough > length) {
            length = rough;
            longest = *text;
        }
    }
    return longest;
}

}  // namespace

std::string Localization::GetTranslation(std::string_view key, std::string_view languageCode, bool) {
    Start();
    if (!KeyExist(key)) {
        engine::log::Error("Key: <color=cyan>{}</color> doesn't exist.", key);
        return std::string(key);
    }
    State& s = S();
    std::string text;
    if (s.longestMode) {
        // The requested language plays no part in this mode. If no column has a text of any width,
        // the result is empty, not the key.
        text = LongestText(key);
    } else {
        const std::string code = languageCode.empty() ? LanguageCode() : Upper(languageCode);
        const std::string* found = Find(code, key);
        // The order of the tests matters: insert runs only for a code without a column, and its
        // result limits the log to once per code. A short row in a known language falls back
        // without a message.
        if (!found && s.languages.count(code) == 0 && s.reportedCodes.insert(code).second)
            engine::log::Error("{} is not defined in the localization registry. Switching to English as default.",
                               code);
        if (!found) found = Find(kEnglish, key);
        if (!found) return std::string(key);
        text = *found;
    }
    // Done after the lookup, so the tables keep their "*", and a key returned above in place of a
    // text keeps its own.
    std::replace(text.begin(), text.end(), '*', '\n');
    return text;
}

bool Localization::KeyExist(std::string_view key) {
    Start();
    const auto& keys = S().keys;
    // A linear search through the rows, repeated for each translation, so its cost grows with the
    // sheet.
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Localization::LanguageCode() {
    Start();
    return S().forced.empty() ? S().current : S().forced;
}

const std::vector<std::string>& Localization::LanguageCodes() {
    Start();
    return S().codes;
}

const std::vector<std::string>& Localization::TranslationKeys() {
    Start();
    return S().keys;
}

bool Localization::IsRightToLeftLanguage() { return LanguageCode() == "HE"; }

bool Localization::IsValid() {
    Start();
    return S().valid;
}

void Localization::SetLanguage(std::string_view languageCode) {
    Start();
    // The code is not checked against the sheet; one without a column stays current and its
    // lookups give English. While a forced language is set, it still wins over this one.
    S().current = Upper(languageCode);
    TranslateAll();
}

void Localization::SetForcedLanguage(std::string_view languageCode) {
    Start();
    S().forced = Upper(languageCode);
}

void Localization::TranslateAll() {
    Translator::TranslateActive();
    // Listeners may unsubscribe while being told.
    const auto listeners = S().listeners;
    // Runs in order of subscription, since the ids rise. A listener removed during the loop is
    // still called this once, because the loop walks the copy.
    for (const auto& [id, listener] : listeners) listener();
}

void Localization::Dispose() {
    State& s = S();
    auto listeners = std::move(s.listeners);
    // Subscriptions outlive the reset, and so must the counter: starting again at 1 would
    // overwrite the listener that holds that id.
    const int next = s.nextListener;
    s = State();
    s.listeners = std::move(listeners);
    s.nextListener = next;
}

int Localization::AddLanguageChangedListener(std::function<void()> listener) {
    State& s = S();
    s.listeners[s.nextListener] = std::move(listener);
    return s.nextListener++;
}

void Localization::RemoveLanguageChangedListener(int id) { S().listeners.erase(id); }

// Expects a bare language code: "fr" gives "FR", but "fr-CA" matches nothing and gives "EN". "iw"
// and "in" are the older codes for Hebrew and Indonesian. The region matters only for Chinese,
// where TW, HK and MO select the traditional script.
std::string Localization::CodeForDeviceLanguage(std::string_view language, std::string_view region) {
    static const std::map<std::string, std::string, std::less<>> kCodes = {
        {"ar", "AR"}, {"fr", "FR"}, {"de", "DE"}, {"he", "HE"}, {"iw", "HE"}, {"id", "ID"}, {"in", "ID"},
        {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"}, {"pt", "PT"}, {"ru", "RU"}, {"es", "ES"}, {"th", "TH"}};
    std::string lower(language);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "zh") {
        const std::string upperRegion = Upper(region);
        const bool traditional = upperRegion == "TW" || upperRegion == "HK" || upperRegion == "MO";
        return traditional ? "ZH-TW" : "ZH-CN";
    }
    const auto found = kCodes.find(lower);
    return found == kCodes.end() ? kEnglish : found->second;
}

// Widths are in arbitrary units, good only for comparing texts: "Will" counts 4 + 1 + 1 + 1 = 7. A
// multi-byte character counts 2, once, at its lead byte.
int Localization::RoughLength(std::string_view text) {
    int length = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // inside a UTF-8 character
        if (c == 'M' || c == 'W' || c == 'm' || c == 'w')
            length += 4;
        else if (c == 'I' || c == 'i' || c == 'l')
            length += 1;
        else
            length += 2;
    }
    return length;
}

void Localization::SetLongestStringMode(bool enabled) {
    Start();
    S().longestMode = enabled;
}

}  // namespace Morvet::Distribution
