// Rules on the text table: a sheet the game can select, an English column,
// full rows, and texts whose format braces match.
#include <fmt/format.h>

#include <cctype>

#include "engine/content/checks.h"
#include "game/core/localization/localization_data.h"

namespace {

using Morvet::Distribution::LocalizationData;

// Depth may only be 0 or 1. "{0} of {1}" passes; "{{0}}" fails at its second brace, "}" fails by
// going to -1, and "{0" fails by ending at 1.
bool BracesMatch(const std::string& text) {
    int depth = 0;
    for (char c : text) {
        if (c == '{' && ++depth > 1) return false;
        if (c == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

// The variable exists for its initialiser, which registers the rule before main's work begins; its
// value is not read.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("localization", [](engine::content::CheckReport& report) {
    const char* file = LocalizationData::kResourceName;
    std::string error;
    auto data = std::dynamic_pointer_cast<LocalizationData>(engine::LoadDataAsset(file, &error));
    if (!data) {
        report.Fail(fmt::format("{}: the text table is missing ({})", file, error));
        return;
    }
    // Stricter than SelectedSheet, which reads the last sheet for an index past the end: with two
    // sheets, index 2 is reported here though the game would still show texts.
    if (data->selectedSheetIndex < 0 || data->selectedSheetIndex >= int(data->sheetVersions.size())) {
        report.Fail(fmt::format("{}: selectedSheetIndex {} names no sheet", file, data->selectedSheetIndex));
        return;
    }
    const auto& sheet = data->sheetVersions[size_t(data->selectedSheetIndex)];
    bool english = false;
    for (const std::string& code : sheet.languageCodes) {
        english = english || code == "EN";
        for (char c : code)
            if (std::islower(static_cast<unsigned char>(c))) {
                report.Fail(fmt::format("{}: language code \"{}\" must be upper case", file, code));
                // One report per code is enough, however many lower-case letters it has.
                break;
            }
    }
    if (!english) report.Fail(fmt::format("{}: sheet \"{}\" has no \"EN\" column", file, sheet.name));
    for (const auto& row : sheet.translationRows) {
        // Catches surplus texts too, which the game's own loading drops without a message.
        if (row.translations.size() != sheet.languageCodes.size())
            report.Fail(fmt::format("{}: row \"{}\" has {} texts for {} languages", file, row.key,
                                    row.translations.size(), sheet.languageCodes.size()));
        for (const std::string& text : row.translations)
            if (!BracesMatch(text)) report.Fail(fmt::format("{}: row \"{}\" has a stray brace", file, row.key));
    }
});

}  // namespace
