/*
 * Checks the seeded random streams: repeatability, independence of the gameplay and cosmetic
 * generators, and the bounds of the range and sphere helpers. Both generators are shared state
 * restarted by one Seed call, so each test seeds before it draws and does not depend on test
 * order.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

// Reseeds first, so each call returns the first eight gameplay values of that seed.
std::vector<uint32_t> Draws(int seed) {
    random::Seed(seed);
    std::vector<uint32_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(random::Gameplay().NextBits());
    return out;
}

TEST(Random, SameSeedSameStreamAndKnownValues) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(1), Draws(2));
    // Pinned so that a change of algorithm, which would change every seeded
    // playtest run, is noticed.
    random::Seed(12345);
    EXPECT_EQ(random::Gameplay().NextBits(), 759805382u);
    EXPECT_EQ(random::Gameplay().NextBits(), 3467228821u);
}

TEST(Random, CosmeticDrawsLeaveTheGameplayStreamAlone) {
    const std::vector<uint32_t> plain = Draws(5);
    random::Seed(5);
    std::vector<uint32_t> mixed;
    for (int i = 0; i < 8; ++i) {
        // Takes a growing number of cosmetic draws, 0 to 7, before each gameplay draw; with a
        // shared generator the second value would already differ.
        for (int j = 0; j < i; ++j) random::Cosmetic().OnUnitSphere();
        mixed.push_back(random::Gameplay().NextBits());
    }
    EXPECT_EQ(mixed, plain);
    // Both restart with the seed, and they are not the same sequence.
    random::Seed(5);
    const uint32_t first = random::Cosmetic().NextBits();
    random::Seed(5);
    EXPECT_EQ(random::Cosmetic().NextBits(), first);
    EXPECT_NE(first, plain[0]);
}

TEST(Random, FloatRangeIncludesBothEndsAndAcceptsReversedBounds) {
    random::Seed(7);
    for (int i = 0; i < 20000; ++i) {
        float v = random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = random::Range(5.0f, 2.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 5.0f);
    }
    // Equal bounds must return the bound itself.
    EXPECT_EQ(random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, IntRangeExcludesTheTop) {
    random::Seed(9);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random::Range(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // An empty range returns its start instead of failing on a width of zero.
    EXPECT_EQ(random::Range(4, 4), 4);
    seen.clear();
    for (int i = 0; i < 2000; ++i) seen.insert(random::Range(5, 2));
    // Reversed bounds count down from the first argument, which stays included, while the second
    // stays excluded: 5, 4, 3 but not 2.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    for (int i = 0; i < 2000; ++i) {
        // The width here is 4294967295, which overflows a signed 32-bit subtraction.
        int wide = random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
    }
}

TEST(Random, SpherePointsAndCircle) {
    random::Seed(3);
    for (int i = 0; i < 2000; ++i) {
        // The slack covers rounding in the length calculation.
        ASSERT_LE(glm::length(random::InsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(random::InsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(random::OnUnitSphere()), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
