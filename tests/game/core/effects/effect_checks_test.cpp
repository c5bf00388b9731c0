/*
 * Runs the content checks over the core_effects test content and compares the findings of the
 * effects and transform animation checks with an exact list. A missing finding fails the test, and
 * so does an extra one with either prefix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/scene/world.h"
#include "support/content_root.h"

namespace {

// The authored faults that would break play without a word.
TEST(EffectChecks, FindDecallessSurfacesFlatDecalsFallingTintsSprayingHoldersAndTimelessAnimations) {
    // Declared outside the block so that the findings outlive the world and the content root.
    std::vector<std::string> findings;
    {
        ScopedContentRoot content("core_effects");
        engine::World world;
        // rfind from position 0 can match only at the start, so it serves as a prefix test.
        for (std::string& finding : engine::content::CheckAll().findings)
            if (finding.rfind("effects:", 0) == 0 || finding.rfind("transform animations:", 0) == 0)
                findings.push_back(std::move(finding));
    }

    const std::vector<std::string> expected = {
        "effects: templates/bare_wall: BareWall: a collider on layer 28 needs a cDecal on it or above it",
        "effects: templates/ground: Wall: cDecal has a decal scale of 0",
        "effects: templates/guns: Falling: the gun tint needs its renderer and its frost and electric effects",
        "effects: templates/guns: Falling: the gun tint's blendCurve must rise from 0 to 1",
        "effects: templates/guns: Grass: cBurnedGrass needs its renderer, burned texture and fire effect",
        "effects: templates/guns: Rising: the gun tint needs its renderer and its frost and electric effects",
        std::string("effects: templates/pooled_impacts: Spraying: the ParticleSystem that holds the pooled effect ") +
            "emits at the engine's defaults; give it m_Rate 0 and a short m_Duration",
        "transform animations: data/pop: a transform animation needs a length above 0",
    };
    // Sorting makes the order of reporting irrelevant, but the expected list must itself be kept
    // in byte order: "tint needs" comes before "tint's" because a space sorts before an
    // apostrophe.
    std::sort(findings.begin(), findings.end());
    EXPECT_EQ(findings, expected);
}

}  // namespace
