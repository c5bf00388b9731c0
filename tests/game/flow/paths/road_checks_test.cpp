#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/scene/world.h"
#include "support/content_root.h"

namespace {

// The road's first piece ends at z 130 (100 + one piece of 30): a point on
// the ground beyond it has nothing under it until the road rolls there; a
// flier's point, high up, needs no ground.
TEST(RoadChecks, FindGroundSpawnPointsBeyondTheFirstPiece) {
    std::vector<std::string> findings;
    {
        ScopedContentRoot content("road_checks");
        engine::World world;
        for (std::string& finding : engine::content::CheckAll().findings)
            if (finding.rfind("paths, roads and bases:", 0) == 0) findings.push_back(std::move(finding));
    }

    const std::vector<std::string> expected = {
        "paths, roads and bases: templates/chase: Road: spawn point Far lies beyond the road's first piece "
        "(z 150 > 130)",
    };
    EXPECT_EQ(findings, expected);
}

}  // namespace
