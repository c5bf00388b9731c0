/*
 * Ties the table's structs to the field names used in content, and picks the one sheet that the
 * game reads.
 */
#include "game/core/localization/localization_data.h"

#include <algorithm>

#include "engine/content/templates.h"

namespace Morvet::Distribution {

ENGINE_REGISTER_DATA_ASSET(LocalizationData)

void LocalizationRow::Describe(engine::Fields<LocalizationRow>& fields) {
    fields.Add("key", &LocalizationRow::key).Required();
    fields.Add("translations", &LocalizationRow::translations).Required();
}

void LocalizationSheet::Describe(engine::Fields<LocalizationSheet>& fields) {
    fields.Add("name", &LocalizationSheet::name);
    fields.Add("languageCodes", &LocalizationSheet::languageCodes).Required();
    fields.Add("translationRows", &LocalizationSheet::translationRows);
}

void LocalizationData::Describe(engine::Fields<LocalizationData>& fields) {
    fields.Add("selectedSheetIndex", &LocalizationData::selectedSheetIndex).Required();
    fields.Add("sheetVersions", &LocalizationData::sheetVersions);
}

const LocalizationSheet* LocalizationData::SelectedSheet() const {
    // Both tests must precede the clamp: cast to size_t, -1 would become huge and select the last
    // sheet, and size() - 1 would wrap around for an empty list.
    if (selectedSheetIndex < 0 || sheetVersions.empty()) return nullptr;
    // With three sheets, index 5 gives min(5, 2) = 2. The asset still owns the sheet, so the
    // pointer must not outlive it.
    return &sheetVersions[std::min(size_t(selectedSheetIndex), sheetVersions.size() - 1)];
}

}  // namespace Morvet::Distribution
