#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/scene/world.h"

namespace {

class ObstacleSetChecks : public testing::Test {
protected:
    void SetUp() override {
        m_Root = engine::content::Root();
        engine::content::SetRoot(std::string(HOLDFIRE_TEST_FIXTURES) + "/obstacle_set_checks");
        engine::ForgetAssets();
    }
    void TearDown() override {
        engine::content::SetRoot(m_Root);
        engine::ForgetAssets();
    }
    std::string m_Root;
};

// The run goes straight up the middle, from the player's spot at z 8 to the
// next stage's at z 108. The clear set stands off it to both sides; in the
// other one a piece floats and one stands on it, while one turned along the
// lane keeps clear only because it is turned (its 2 deep side lies across x).
TEST_F(ObstacleSetChecks, FindPiecesOffTheGroundAndOnTheRun) {
    std::vector<std::string> findings;
    {
        engine::World world;
        for (std::string& finding : engine::content::CheckAll().findings)
            if (finding.rfind("obstacle sets:", 0) == 0) findings.push_back(std::move(finding));
    }
    const std::vector<std::string> expected = {
        "obstacle sets: scenes/Lane: Floating of sets/in_the_way stands 1.50 off the ground",
        "obstacle sets: scenes/Lane: Across of sets/in_the_way stands on the run to the next stage",
    };
    EXPECT_EQ(findings, expected);
}

}  // namespace
