// The text table as content holds it (content/data/LocData.json): sheets of
// rows, each row a key and one text per language column of its sheet.
#pragma once

#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/fields.h"

namespace Morvet::Distribution {

struct LocalizationRow {
    std::string key;
    std::vector<std::string> translations;  // parallel to the sheet's languageCodes
    static void Describe(engine::Fields<LocalizationRow>& fields);
};

struct LocalizationSheet {
    std::string name;
    std::vector<std::string> languageCodes;
    std::vector<LocalizationRow> translationRows;
    static void Describe(engine::Fields<LocalizationSheet>& fields);
};

class LocalizationData : public engine::DataAsset {
    ENGINE_DATA_ASSET(LocalizationData)
public:
    static constexpr const char* kResourceName = "LocData";
    static void Describe(engine::Fields<LocalizationData>& fields);

    // Null when the index is below 0 or there are no sheets; past the end
    // it reads the last sheet.
    const LocalizationSheet* SelectedSheet() const;

    int selectedSheetIndex = -1;
    std::vector<LocalizationSheet> sheetVersions;
};

}  // namespace Morvet::Distribution
