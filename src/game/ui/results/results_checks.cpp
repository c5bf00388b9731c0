// Rules on the results pages and the flying-currency overlay: each would
// otherwise fail quietly in play (an offer that never hides with its layout,
// stat lines that never pop, icons of no size, an overlay that never shows).
#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/ui/currency/collected_currency.h"
#include "game/ui/currency/currency_icon_pool.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/page_animator.h"
#include "game/ui/pages/template_walk.h"
#include "game/ui/results/results_screen.h"

namespace {

using engine::content::CheckReport;

// Null on either side gives false, so an unset reference counts as outside.
bool Inside(const engine::Object* object, const engine::Object* holder) {
    return object && holder && object->GetTransform().IsChildOf(holder->GetTransform());
}

void CheckResults(const std::string& where, cResultsScreen& results, CheckReport& report) {
    const engine::Object* complete = results.m_LevelCompleteHolder.Get();
    const engine::Object* failed = results.m_LevelFailedHolder.Get();
    auto objectOf = [](auto& ref) -> const engine::Object* { return ref ? &ref->GetObject() : nullptr; };
    // Unset buttons become null here and the loop skips them, so a page may leave out any of the
    // four offers.
    const engine::Object* offers[] = {
        objectOf(results.m_RewardedAdsButton), objectOf(results.m_HeadshotRewardedAdsButton),
        objectOf(results.m_DioramaRewardedAdsButton), objectOf(results.m_TapTimingRvButton)};
    // With m_LevelCompleteHolder unset, Inside is false for each offer and every offer that is set
    // gets reported.
    for (const engine::Object* offer : offers)
        if (offer && !Inside(offer, complete))
            report.Fail(fmt::format("{}: the offer {} lies outside m_LevelCompleteHolder", where, offer->Name()));
    // UpdateTapToContinue switches on this one text whatever the outcome; inside a layout it would
    // stay hidden whenever that layout is off. An unset text passes.
    if (const engine::Object* text = objectOf(results.m_ContinueText); Inside(text, complete) || Inside(text, failed))
        report.Fail(fmt::format("{}: m_ContinueText must lie outside both layouts", where));
    // One time for each of the four lines of PerformanceStatLines. PopUpNextStatLine stops at a
    // hidden line that has no time, so a short list would hold back that line and those after it.
    if (results.m_PerformanceCrateTextTriggers.size() != 4)
        report.Fail(fmt::format("{}: m_PerformanceCrateTextTriggers needs exactly 4 times", where));
}

void CheckIconPool(const std::string& where, cCurrencyIconPool& pool, CheckReport& report) {
    if (const cPage* page = pool.GetObject().GetComponentInParent<cPage>();
        page && page->GetObject().GetComponent<cPageAnimator>())
        report.Fail(fmt::format("{}: the flying-currency page must have no animator", where));
    // The sizes sit on the pooled prefab, not on the pool, so the check reads the prefab's
    // prototype.
    engine::Object* icon = engine::TemplatePrototype(pool.m_PooledObjectPrefab.Name());
    const cCollectedCurrency* flying = icon ? icon->GetComponent<cCollectedCurrency>() : nullptr;
    if (!flying) {
        report.Fail(fmt::format("{}: m_PooledObjectPrefab has no cCollectedCurrency", where));
        // The size check below reads flying->m_Setup, so it cannot go on without the component.
        return;
    }
    // Each currency the pool defines needs a setup of the same type on the prefab; setups for
    // other currencies are not reported.
    for (const auto& definition : pool.m_CurrencyData) {
        bool sized = false;
        for (const auto& setup : flying->m_Setup) sized = sized || setup.m_Type == definition.m_Currency;
        if (!sized)
            report.Fail(fmt::format("{}: no size setup for {}", pool.m_PooledObjectPrefab.Name(),
                                    engine::EnumName(definition.m_Currency)));
    }
}

// The initialiser of this constant registers the rule during static initialisation; the constant
// itself is not read here.
const bool kResultsRule = engine::content::AddCheck("results pages", [](CheckReport& report) {
    pages::ForEachInTemplates<cResultsScreen>(
        [&](const std::string& where, cResultsScreen& results) { CheckResults(where, results, report); });
    pages::ForEachInTemplates<cCurrencyIconPool>(
        [&](const std::string& where, cCurrencyIconPool& pool) { CheckIconPool(where, pool, report); });
});

}  // namespace
