// Texts by key in the player's language. The table ("LocData") holds sheets
// of rows, each a key with one text per language column; the selected sheet
// becomes one dictionary per language. The language comes from the device
// (English when the table has no column for it), and a "*" in a text is a
// line break. A key the table lacks is logged and shown as itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvet::Distribution {

class Localization {
public:
    // The text of `key` in `languageCode` (the current language when empty).
    // A missing key is always logged, whatever logError says.
    static std::string GetTranslation(std::string_view key, std::string_view languageCode = {}, bool logError = true);
    static bool KeyExist(std::string_view key);

    static std::string LanguageCode();  // the forced language when set, else the current one
    static const std::vector<std::string>& LanguageCodes();
    static const std::vector<std::string>& TranslationKeys();
    static bool IsRightToLeftLanguage();  // only Hebrew
    static bool IsValid();

    static void SetLanguage(std::string_view languageCode);
    // A debug tool's choice; it overrides the current language. Empty clears it.
    static void SetForcedLanguage(std::string_view languageCode);
    // Re-translates every active Translator and tells the listeners.
    static void TranslateAll();
    // Forgets the table and the language; the next use loads them again.
    static void Dispose();

    static int AddLanguageChangedListener(std::function<void()> listener);
    static void RemoveLanguageChangedListener(int id);

    // The table's code for a device language ("fr" -> "FR", "zh" in "TW" ->
    // "ZH-TW"); "EN" for any language the game is not translated to.
    static std::string CodeForDeviceLanguage(std::string_view language, std::string_view region = {});

    // The rough width of a text, for finding each key's longest translation.
    static int RoughLength(std::string_view text);
    static void SetLongestStringMode(bool enabled);
};

}  // namespace Morvet::Distribution

using Morvet::Distribution::Localization;
