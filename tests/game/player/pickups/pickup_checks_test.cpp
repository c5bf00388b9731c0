#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/world.h"

namespace {

// A pickup under a canopy sinks at about g / drag: dropped from too high for
// its life, it leaves while still above the view and nobody ever sees it.
TEST(PickupChecks, ACanopyPickupMustLandWithTimeLeftToCollectIt) {
    const std::string root = std::string(engine::content::Root());  // SetRoot changes it
    engine::content::SetRoot(std::string(HOLDFIRE_TEST_FIXTURES) + "/pickup_checks");
    engine::ForgetAssets();
    engine::ForgetTemplateFiles();
    std::vector<std::string> findings;
    {
        engine::World world;
        for (std::string& finding : engine::content::CheckAll().findings)
            if (finding.rfind("helpers:", 0) == 0) findings.push_back(std::move(finding));
    }
    engine::content::SetRoot(root);
    engine::ForgetAssets();
    engine::ForgetTemplateFiles();
    std::sort(findings.begin(), findings.end());
    const std::vector<std::string> expected = {
        std::string("helpers: templates/dropped_high: DroppedHigh: from m_ParachuteHeightOffset 50 at 4.9 a ") +
            "second it lands 10.2 s into its m_AliveDuration of 10 s, too late to be collected",
        "helpers: templates/no_drag: NoDrag: the parachute's m_Drag must be above 0",
    };
    EXPECT_EQ(findings, expected);
}

}  // namespace
