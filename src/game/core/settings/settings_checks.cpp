// Rules on the authored settings that would otherwise break play quietly.
#include <set>

#include "engine/base/format.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/settings/settings.h"

namespace {

// Steps of 0.5 are exact in a float, so the walk lands on both ends: 0 to 10 gives 21 samples.
// Failing samples are reported one by one, and a dip between two samples goes unnoticed.
void CheckCurveAbove(const engine::Curve& curve, const char* name, float from, float to,
                     engine::content::CheckReport& report) {
    if (curve.Empty()) report.Fail(fmt::format("core/settings: {} has no keys", name));
    for (float x = from; x <= to; x += 0.5f)
        if (curve.Evaluate(x) <= 0) report.Fail(fmt::format("core/settings: {} is not above 0 at {}", name, x));
}

void CheckSettings(const cSettings& settings, engine::content::CheckReport& report) {
    // The range is written out here, so raising m_DifficultyMaxLevel above 10 does not widen what
    // is tested.
    CheckCurveAbove(settings.m_DifficultyCurve, "m_DifficultyCurve", 0, 10, report);
    CheckCurveAbove(settings.m_HarderDifficulty_DifficultyCurve, "m_HarderDifficulty_DifficultyCurve", 0, 10, report);
    const auto& order = settings.m_SpecialWaveOrder;
    // A set drops repeats, so a size difference reveals them: three listed waves with one repeated
    // leave two in the set.
    std::set<Enums::eSpecialWaveType> seen(order.begin(), order.end());
    if (order.empty() || seen.size() != order.size() || seen.count(Enums::eSpecialWaveType::NONE) ||
        seen.count(Enums::eSpecialWaveType::COUNT))
        report.Fail("core/settings: m_SpecialWaveOrder must list special waves, each once, and not be empty");
    if (settings.m_SplitPathsChanceIncrease <= 0) report.Fail("core/settings: m_SplitPathsChanceIncrease must be > 0");
    if (settings.m_MetaIncrementalDamageModifier.size() < 2)
        report.Fail("core/settings: m_MetaIncrementalDamageModifier needs 2 or more entries");
    if (settings.m_ElectricBulletTargets.empty()) report.Fail("core/settings: m_ElectricBulletTargets is empty");
    // Equal curves pass, since a draw between two equal ends is still valid.
    for (float x = 0; x <= 10; x += 0.5f)
        if (settings.m_AmmoLimitMin.Evaluate(x) > settings.m_AmmoLimitMax.Evaluate(x))
            report.Fail(fmt::format("core/settings: m_AmmoLimitMin is above m_AmmoLimitMax at {}", x));
    if (!settings.m_OfflineEarningsEnabled || !settings.m_SlowMotionUsed)
        report.Fail("core/settings: m_OfflineEarningsEnabled and m_SlowMotionUsed are meant to be on");
}

// The constant exists for its initialiser, which registers the rule during static initialisation.
// The lambda runs later with a report to fill, and stops early without a prototype because
// CheckSettings needs a real object.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("settings", [](engine::content::CheckReport& report) {
    engine::Object* prototype = engine::TemplatePrototype("core/settings");
    const cSettings* settings = prototype ? prototype->GetComponent<cSettings>() : nullptr;
    if (!settings) {
        report.Fail("core/settings: the template with cSettings is missing");
        return;
    }
    CheckSettings(*settings, report);
});

}  // namespace
