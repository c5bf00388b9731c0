// Rules on the authored diorama that would jam its page: a base without
// building places, a template set without buildings, a building that cannot
// show its progress, or a level cheaper than its buildings (each would be
// priced 0 and the page could not be left).
#include <algorithm>

#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/effects/dissolve_shader_data.h"
#include "game/core/settings/settings.h"
#include "game/meta/diorama/diorama_item.h"
#include "game/meta/diorama/diorama_screen.h"

namespace {

using engine::content::CheckReport;

// Returns the number of building places, or 0 after reporting a failure. The 0 lets the caller
// take the maximum over the bases without a broken one raising it.
int CheckBase(const engine::TemplateRef& base, CheckReport& report) {
    engine::Object* prototype = base ? engine::TemplatePrototype(base.Name()) : nullptr;
    const cDioramaBase* holders = prototype ? prototype->GetComponent<cDioramaBase>() : nullptr;
    if (!holders || holders->m_ItemHolders.empty()) {
        report.Fail(fmt::format("the base {} needs a cDioramaBase with one holder or more", base.Name()));
        return 0;
    }
    return int(holders->m_ItemHolders.size());
}

// Looks only at the template's prototype, so nothing is spawned. The dissolve driver is demanded
// here because cDioramaItem shows its progress and measures its height through it.
void CheckBuilding(const engine::TemplateRef& building, CheckReport& report) {
    engine::Object* prototype = building ? engine::TemplatePrototype(building.Name()) : nullptr;
    const cDioramaItem* item = prototype ? prototype->GetComponent<cDioramaItem>() : nullptr;
    if (!item || !item->itemContainer.Get())
        report.Fail(fmt::format("the building {} needs a cDioramaItem with its dissolve driver", building.Name()));
}

// Initialising this constant is what registers the rule; its value is never read, hence
// maybe_unused.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("diorama", [](CheckReport& report) {
    engine::Object* page = engine::TemplatePrototype("meta/diorama_page");
    const cDioramaScreen* screen = page ? page->GetComponentInChildren<cDioramaScreen>(true) : nullptr;
    if (!screen) {
        report.Fail("the page meta/diorama_page with cDioramaScreen is missing");
        return;
    }
    // Holds the largest number of building places on a single base, starting with the onboarding
    // base and raised by each template set below. The cost test at the end relies on it, so the
    // bases have to be counted first.
    int most = CheckBase(screen->m_OnboardingBase, report);
    CheckBuilding(screen->m_OnboardingStructure, report);
    if (screen->m_DioramaZonePrefabs.empty()) report.Fail("no template sets for the levels after the first");
    for (const auto& set : screen->m_DioramaZonePrefabs) {
        most = std::max(most, CheckBase(set.Base, report));
        if (set.Structures.empty()) report.Fail("a template set without buildings");
        for (const auto& building : set.Structures) CheckBuilding(building, report);
        // Unique buildings are optional: an empty list passes, while an empty Structures list was
        // reported above.
        for (const auto& building : set.UniqueStructures) CheckBuilding(building, report);
    }
    engine::Object* settingsObject = engine::TemplatePrototype("core/settings");
    const cSettings* settings = settingsObject ? settingsObject->GetComponent<cSettings>() : nullptr;
    // Without settings there are no costs to compare, so the rule ends here and keeps the failures
    // already reported.
    if (!settings) return;
    for (const cSettings::cDioramaVariant* variant :
         {&settings->m_DioramaStandard, &settings->m_DioramaLong, &settings->m_DioramaFast})
        if (std::min(variant->m_FirstDioramaCost, variant->m_DioramaBaseCost) < most)
            report.Fail(fmt::format("a level costs less than its {} buildings", most));
});

}  // namespace
