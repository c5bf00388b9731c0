// Rules on the race's and the leagues' authored pages that would break play
// without a word: a ladder row with the wrong rank pictures or a decoration
// among its portraits (any child ranks a row as gold), a medal rain that
// never ends, pages without their transition or with the wrong single-page
// flag, and a flag list without the default flag.
#include <set>

#include "engine/canvas/rect_transform.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/events/headshot/ladder/event_portrait.h"
#include "game/events/headshot/ladder/level_cell.h"
#include "game/events/headshot/ladder/medal_shower.h"
#include "game/events/headshot/pages/event_prestart_screen.h"
#include "game/events/headshot/widgets/race_widget.h"
#include "game/events/leagues/pages/league_screen.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/page_animator.h"

namespace {

using engine::content::CheckReport;
using ePage = cPage::ePage;

// Checks one page of the events' own set and ignores the others. Failures are added to the report
// and checking goes on, so one run can list several faults of the same page.
void CheckPage(const std::string& where, const cPage& page, CheckReport& report) {
    static const std::set<ePage> kOurs = {ePage::LEAGUE_SCREEN,
                                          ePage::LEAGUE_REWARD_SCREEN,
                                          ePage::FLAG_SELECTION,
                                          ePage::HEADSHOT_EVENT_TUTORIAL,
                                          ePage::HEADSHOT_EVENT_SCREEN,
                                          ePage::HEADSHOT_EVENT_PRESTART_SCREEN,
                                          ePage::HEADSHOT_EVENT_PLACING_SCREEN,
                                          ePage::HEADSHOT_EVENT_REWARD_SCREEN,
                                          ePage::HEADSHOT_EVENT_PREVIEW_SCREEN};
    // Without this filter the rules below would also be applied to pages that belong to other
    // parts of the game.
    if (!kOurs.count(page.m_Page)) return;
    const std::string name = where + " " + std::string(engine::EnumName(page.m_Page));
    if (!page.GetObject().GetComponent<cPageAnimator>())
        report.Fail(name + ": needs a page animator, or its buttons stay locked and the queue stalls");
    // The page script sits on the root and the visible page is its first child. The count is
    // tested first because a root without children has no child 0 to ask.
    const engine::Transform& root = page.GetObject().GetTransform();
    if (root.ChildCount() == 0 || root.Child(0).GetObject().ActiveSelf())
        report.Fail(name + ": the page object (the first child) must be authored inactive");
    // The ladder queues behind the tutorial; the pages that come back to the
    // one beneath them must not take the single slot.
    const bool single = page.m_Page == ePage::HEADSHOT_EVENT_TUTORIAL || page.m_Page == ePage::HEADSHOT_EVENT_SCREEN;
    // The prestart, reward and preview screens are in neither group, so either value of the flag
    // passes for them.
    const bool shared = page.m_Page == ePage::HEADSHOT_EVENT_PLACING_SCREEN ||
                        page.m_Page == ePage::LEAGUE_REWARD_SCREEN || page.m_Page == ePage::FLAG_SELECTION ||
                        page.m_Page == ePage::LEAGUE_SCREEN;
    if (single && !page.m_SinglePageOnly) report.Fail(name + ": must be single-only");
    if (shared && page.m_SinglePageOnly) report.Fail(name + ": must not be single-only");
}

// Registration happens as the initializer of this constant, during static initialization; nothing
// reads the value afterwards, hence the attribute.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("events", [](CheckReport& report) {
    // One object may hold several of these components, so each is looked up separately instead of
    // stopping at the first match.
    engine::content::ForEachAuthoredObject([&](const std::string& where, const engine::Object& object) {
        if (const auto* page = object.GetComponent<cPage>()) CheckPage(where, *page, report);
        if (const auto* cell = object.GetComponent<cHeadshotLevelCell>()) {
            // The size must match exactly, because a picture is identified by its position in the
            // list, in the order the message gives.
            if (cell->rankSprites.size() != 5)
                report.Fail(where + ": a ladder row needs 5 rank pictures: LOCKED, GOLD, SILVER, BRONZE, WOOD");
            // A missing strip is reported by itself; its children are examined only when it
            // exists.
            const engine::RectTransform* strip = cell->PortraitsContainer();
            if (!strip)
                report.Fail(where + ": a ladder row needs its portraits strip");
            else
                for (const engine::Transform* child : strip->GetTransform().Children())
                    if (!child->GetObject().GetComponent<cHeadshotEventPortrait>()) {
                        report.Fail(where + ": a ladder row's portraits strip must hold nothing but portraits");
                        // One report per row is enough, however many stray children the strip
                        // holds.
                        break;
                    }
        }
        // Equal heights fail as well as an end above the start: with start 500 and end 500 there
        // is no distance to fall.
        if (const auto* shower = object.GetComponent<cHeadshotEventMedalShower>())
            if (shower->endPos.y >= shower->startPos.y || shower->speed <= 0)
                report.Fail(where + ": the medal rain must fall: end below start, speed above 0");
        // The slide runs toward smaller x, so a start of 300 and an end of 0 passes, while 0 to
        // 300 or equal positions fail.
        if (const auto* prestart = object.GetComponent<cHeadshotEventPrestartScreen>())
            if (prestart->portraitMoveSpeed <= 0 || prestart->portraitStartMoveX <= prestart->portraitEndMoveX)
                report.Fail(where + ": the prestart portraits must slide from their start to their end");
        // Either direction is accepted here, as long as the shown and hidden positions differ.
        if (const auto* race = object.GetComponent<cHeadshotEventRaceWidget>())
            if (race->showDuration <= 0 || race->showPosX == race->hidePosX)
                report.Fail(where + ": the race widget's panel needs a slide (two positions and a duration)");
        if (const auto* league = object.GetComponent<cLeagueScreen>()) {
            // The default is an index, so the count has to be greater than it: index 2 needs 3
            // flags, and a count of 2 fails.
            if (league->GetFlagCount() <= cLeagueScreen::DEFAULT_FLAG_INDEX)
                report.Fail(where + ": the league page needs at least 3 flags (the player's default is flag 2)");
            if (league->m_Rewards.size() != 4)
                report.Fail(where + ": the league page needs the 4 reward buttons of levels 0 to 3");
            // One empty picture name is enough to fail, and the single message covers all four.
            if (league->m_GoldIcon.empty() || league->m_GoldDoubleIcon.empty() || league->m_DollarIcon.empty() ||
                league->m_DollarDoubleIcon.empty())
                report.Fail(where + ": the league page needs its four reward pictures");
        }
    });
});

}  // namespace
