#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/world.h"
#include "support/content_root.h"

namespace {

// Authored faults of the ground kinds that would break play without a word,
// among them a hull that the player's shots pass through.
// The findings of one rule on the enemy fixtures.
std::vector<std::string> Findings(const std::string& rule) {
    std::vector<std::string> findings;
    {
        ScopedContentRoot content("game_enemies");
        engine::ForgetTemplateFiles();  // its pools have the game's own name
        engine::World world;
        for (std::string& finding : engine::content::CheckAll().findings)
            if (finding.rfind(rule + ":", 0) == 0) findings.push_back(std::move(finding));
    }
    engine::ForgetTemplateFiles();
    std::sort(findings.begin(), findings.end());
    return findings;
}

TEST(GroundKindChecks, FindWrongPoolsBarsAndGunsImmortalsTwoCollidersAndARunawayTruck) {
    const std::vector<std::string> findings = Findings("ground kinds");

    const std::vector<std::string> expected = {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one finding, split to fit the line.
        "ground kinds: enemies/fast_truck: collider Hull rides its body on layer 0: shots would pass through it; "
        "use 10",
        "ground kinds: enemies/fast_truck: drives at 25 or more: its riders would be left behind",
        "ground kinds: enemies/fast_truck: every seat must be there, at scale 1",
        "ground kinds: enemies/fast_truck: m_SplitPaths_HardPathHP is 0; 1 to 9999",
        "ground kinds: enemies/two_colliders: a runner or road vehicle needs exactly one collider on its root",
        "ground kinds: enemies/unarmed: is a BIG in the BASIC pool",
        "ground kinds: enemies/unarmed: m_StartHP is 0; 1 to 9999",
        "ground kinds: enemies/unarmed: needs m_HP whose m_Enemy points back at it",
        "ground kinds: enemies/unarmed: needs m_Weapon for ranged attack targets",
        "ground kinds: enemies/unarmed: weapon Muzzle must name the enemy in m_Enemy",
    };
    EXPECT_EQ(findings, expected);
}

// The difficulty scales limited counts up: a boss entry without a cap of 1
// brings a second boss to a hard save.
TEST(GroundKindChecks, ABossEntryMustBeCappedAtOne) {
    const std::vector<std::string> expected = {
        "waves: waves/boss_uncapped: entry 0 is a boss; m_MaxSpawnCount must be 1 at every difficulty",
    };
    EXPECT_EQ(Findings("waves"), expected);
}

}  // namespace
