// Rules on the in-level offers, the special-bullet reels, the tap-timing
// widget and the narrative page: each would otherwise fail quietly in play
// (a count-up that never runs, a reel that stops beside its offer, a
// pointer over a missing slot, a narrative with nothing to say).
#include <fmt/format.h>

#include <functional>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/content/checks.h"
#include "engine/content/enum_info.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/settings/settings.h"
#include "game/ui/bullets/special_bullets_spinner.h"
#include "game/ui/choices/narrative_screen.h"
#include "game/ui/pages/template_walk.h"
#include "game/ui/results/performance_crate_popup_text.h"
#include "game/ui/results/results_rv_minigame.h"
#include "game/ui/results/results_screen.h"

namespace {

using engine::content::CheckReport;

bool EndsAt(const engine::Curve& curve, float first, float last) {
    const auto& keys = curve.Keys();
    return !keys.empty() && keys.front().value == first && keys.back().value == last;
}

// Both delays share one report, so the message doesn't tell which of the two is too short. A delay
// of exactly 1 fails too, because it would leave a divisor of zero. The tests are written as "not
// above 1" rather than "1 or below" so that a NaN also fails.
void CheckSettings(const std::string& where, const cSettings& settings, CheckReport& report) {
    // The count-up's progress divides by the delay less its first second.
    if (!(settings.m_LevelCompletedDelay > 1) || !(settings.m_AmmoLimitLevelCompletedDelay > 1))
        report.Fail(fmt::format("{}: the level-complete delays must be above 1 s", where));
}

// Takes one spinner at a time and puts its object's name into each message, so that several
// spinners in one template can be told apart.
void CheckSpinner(const std::string& where, const cSpecialBulletsSpinner& spinner, CheckReport& report) {
    if (!EndsAt(spinner.m_DistanceCurve, 1, 0))
        report.Fail(fmt::format("{}: {} m_DistanceCurve must run from 1 to 0, or the reel stops beside its offer",
                                where, spinner.GetObject().Name()));
    // Each empty slot adds its own report, so a spinner with two missing icons fails twice with
    // the same text.
    for (const auto& slot : spinner.m_IconRects)
        if (!slot) report.Fail(fmt::format("{}: {} needs its three icon slots", where, spinner.GetObject().Name()));
}

// The slots, labels and multipliers are separate lists that belong together, so their sizes are
// held to the same count. Only the sizes are compared here, not whether each entry is filled.
void CheckMinigame(const std::string& where, const cResultsRvMinigame& minigame, CheckReport& report) {
    if (minigame.m_Bullets.size() != 5 || minigame.m_BulletText.size() != 5 || minigame.m_ClaimMultipliers.size() != 5)
        report.Fail(fmt::format("{}: the tap-timing widget needs exactly 5 slots, labels and multipliers", where));
    if (!EndsAt(minigame.m_Animation, 0, 0))
        report.Fail(fmt::format("{}: the tap-timing pointer curve must run 0, 1, 0", where));
    if (!EndsAt(minigame.m_AreaAnimation, 0, 0))
        report.Fail(fmt::format("{}: the tap-timing highlight curve must be 0 at both ends", where));
}

// Collects every fault of one results page instead of stopping at the first, so a single run lists
// all that has to be mended in the template.
void CheckResults(const std::string& where, const cResultsScreen& results, CheckReport& report) {
    // The widget is optional: a page without one passes. Once it is set, the level-complete holder
    // must be set as well, and the widget must sit below it in the hierarchy.
    const cResultsRvMinigame* minigame = results.m_MinigameHolder.Get();
    const engine::Object* complete = results.m_LevelCompleteHolder.Get();
    if (minigame && (!complete || !minigame->GetTransform().IsChildOf(complete->GetTransform())))
        report.Fail(fmt::format("{}: the tap-timing widget lies outside m_LevelCompleteHolder", where));
    // Under the performance crates the bar and its four stat lines replace
    // the tallies; a page without them would show an empty panel.
    if (!results.m_PerformanceCrateHolder || !results.m_PerformanceTextHolder || !results.m_PerformanceCrateBar ||
        !results.m_PerformanceCrateBarImage || !results.m_PerformanceCrateImage)
        report.Fail(fmt::format("{}: the crate bar needs its holders, bar, fill and crate picture", where));
    // Filled entries are counted apart from the list's size because both must be 4. Four entries
    // with one empty give 3 filled lines and fail; five entries with one empty give 4 filled lines
    // but a size of 5, and fail as well.
    int lines = 0;
    for (const auto& line : results.m_PerformanceCrateText) lines += line ? 1 : 0;
    if (lines != 4 || results.m_PerformanceCrateText.size() != 4)
        report.Fail(fmt::format("{}: m_PerformanceCrateText needs exactly 4 stat lines", where));
    // Empty entries are skipped, as the count above has already reported them. Without a
    // level-complete holder there is nothing to compare with, so this loop then stays silent.
    for (const auto& line : results.m_PerformanceCrateText)
        if (line && complete && !line->GetTransform().IsChildOf(complete->GetTransform()))
            report.Fail(fmt::format("{}: the stat line {} lies outside m_LevelCompleteHolder", where,
                                    line->GetObject().Name()));
}

void CheckNarrative(const std::string& where, const cNarrativeScreen& narrative, CheckReport& report) {
    if (narrative.m_CharacterPortraits.empty() || narrative.m_CharacterTextStrings.empty())
        report.Fail(fmt::format("{}: the narrative needs portraits and lines", where));
    // Any zone can be drawn, so each needs its pictures and names.
    for (int zone = 0; zone < 7; ++zone) {
        const auto name = engine::EnumName(Enums::eZone(zone));
        bool found = false;
        // The search goes on after a match, so if a zone is listed twice both entries are checked
        // and an incomplete duplicate is still reported.
        for (const auto& entry : narrative.m_ZoneNames) {
            if (int(entry.Zone) != zone) continue;
            found = true;
            if (entry.Names.empty() || entry.ZoneThumbnail.empty() || entry.ZoneThumbnailNight.empty())
                report.Fail(fmt::format("{}: zone {} needs names and day and night pictures", where, name));
        }
        // Reported once per zone, after the whole list has been searched. An entry that exists but
        // is incomplete counts as found and is reported only by the loop above.
        if (!found) report.Fail(fmt::format("{}: the narrative has no entry for zone {}", where, name));
    }
}

// The constant exists for its initialiser, which registers the rule during static initialisation;
// the lambda's body runs later, when the rule is called with a report. The inner lambdas may
// capture that report by reference because they are used only while the rule runs.
const bool kPagesRule = engine::content::AddCheck("offer and choice pages", [](CheckReport& report) {
    pages::ForEachInTemplates<cSettings>(
        [&](const std::string& where, cSettings& settings) { CheckSettings(where, settings, report); });
    pages::ForEachInTemplates<cSpecialBulletsSpinner>(
        [&](const std::string& where, cSpecialBulletsSpinner& spinner) { CheckSpinner(where, spinner, report); });
    pages::ForEachInTemplates<cResultsRvMinigame>(
        [&](const std::string& where, cResultsRvMinigame& minigame) { CheckMinigame(where, minigame, report); });
    pages::ForEachInTemplates<cResultsScreen>(
        [&](const std::string& where, cResultsScreen& results) { CheckResults(where, results, report); });
    pages::ForEachInTemplates<cNarrativeScreen>(
        [&](const std::string& where, cNarrativeScreen& narrative) { CheckNarrative(where, narrative, report); });
});

}  // namespace
