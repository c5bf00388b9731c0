// The page manager refuses an id without a page quietly, so a route into a
// page that the main scene does not hold would leave the player on an empty
// screen without a word: every page that the game shows by name must be
// there.
#include <set>
#include <string>

#include "engine/content/checks.h"
#include "engine/content/enum_info.h"
#include "engine/scene/object.h"
#include "game/ui/pages/page.h"

namespace {

using ePage = cPage::ePage;

[[maybe_unused]] const bool kRule = engine::content::AddCheck("page ids", [](engine::content::CheckReport& report) {
    std::set<ePage> found;
    engine::content::ForEachAuthoredObject([&](const std::string& where, const engine::Object& object) {
        if (where != "scenes/MainScene") return;
        if (const auto* page = object.GetComponent<cPage>()) found.insert(page->m_Page);
    });
    for (int id = 0; id <= int(ePage::HEADSHOT_EVENT_PREVIEW_SCREEN); ++id) {
        const auto page = ePage(id);
        // No operation of the game names the overlay page; 9 and 22 are no ids.
        if (page == ePage::CURRENCY_OVERLAY_SCREEN || engine::EnumName(page).empty()) continue;
        if (!found.count(page))
            report.Fail("scenes/MainScene: no page " + std::string(engine::EnumName(page)) +
                        ", which the game shows by name");
    }
});

}  // namespace
