/*
 * Tests that SeededRandom gives fixed sequences for given seeds, stays in range and takes a known
 * number of samples per call. Two generators with the same seed run side by side: if one call
 * should use n samples, the other generator is stepped n times and their next draws must agree.
 * These counts matter because one sample more or less shifts all later draws.
 */
#include "game/core/random/seeded_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

namespace {

// Builds a new generator on each call, so two results can be compared from their first draw on.
std::vector<int> FirstDraws(int seed, int count = 5) {
    SeededRandom random(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Next());
    return draws;
}

// Worked out by hand from the seeding and stepping rules (with 32-bit
// wrap-around), independently of this code.
TEST(SeededRandomTest, KnownSequences) {
    struct Case {
        int seed;
        std::vector<int> draws;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        // Above the seeding constant: these overflowed before.
        {161803399, {613510103, 1016357251, 1046844936, 471173604, 1073983017}},
        {2000000000, {224431583, 2141996799, 1553033465, 1565626964, 1582548916}},
        {INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstDraws(c.seed), c.draws) << "seed " << c.seed;
}

TEST(SeededRandomTest, NegativeSeedsMirrorPositiveOnes) {
    EXPECT_EQ(FirstDraws(-5, 20), FirstDraws(5, 20));
    // INT_MIN has no positive counterpart in an int, so it has to share the sequence of INT_MAX.
    EXPECT_EQ(FirstDraws(INT_MIN, 20), FirstDraws(INT_MAX, 20));
}

TEST(SeededRandomTest, LargeSeedsStayInRange) {
    // The seeds lie just below, at and far above the seeding constant. INT_MIN + 1 is the lowest
    // seed that can still be negated.
    for (int seed : {161803398, 161803399, 500000000, 1234567890, 2100000000, INT_MAX, INT_MIN + 1}) {
        SeededRandom random(seed);
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Next();
            ASSERT_GE(value, 0) << seed;
            ASSERT_LT(value, SeededRandom::MBIG) << seed;
            const double d = random.NextDouble();
            ASSERT_GE(d, 0.0);
            ASSERT_LT(d, 1.0);
        }
    }
}

TEST(SeededRandomTest, RangesAndTheSamplesTheyTake) {
    SeededRandom a(7), b(7);
    // An empty range has one possible answer, yet the sample is still taken; b is stepped once to
    // match.
    EXPECT_EQ(a.Next(3, 3), 3);  // consumes one sample
    b.Next();
    EXPECT_EQ(a.Next(), b.Next());

    EXPECT_EQ(a.Next(0), 0);
    b.Next();
    EXPECT_EQ(a.Next(), b.Next());

    // The wide range draws twice.
    const int wide = a.Next(INT_MIN, INT_MAX);
    (void)wide;
    // INT_MAX - INT_MIN is 4294967295, too wide for an int, and this path takes two samples, so b
    // needs two steps.
    b.Next();
    b.Next();
    EXPECT_EQ(a.Next(), b.Next());

    // Next(max) and Next(min, max) scale one sample.
    SeededRandom c(99), d(99);
    const double sample = d.NextDouble();
    // The cast cuts the fraction off: a sample of 0.75 would give 750 here and -10 + 15 = 5 for
    // the range below.
    EXPECT_EQ(c.Next(1000), int(sample * 1000));
    SeededRandom e(99);
    EXPECT_EQ(e.Next(-10, 10), -10 + int(sample * 20));
}

TEST(SeededRandomTest, BadArgumentsThrow) {
    SeededRandom random(1);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    // The upper bound may equal the lower one, as 3 and 3 do above, but must not lie below it.
    EXPECT_THROW(random.Next(5, 4), std::out_of_range);
}

TEST(SeededRandomTest, SameSeedSameMixOfCalls) {
    SeededRandom a(123456), b(123456);
    for (int i = 0; i < 200; ++i) {
        // Alternates the four kinds of call, 50 times each, so a difference in samples used by one
        // would show in those after it.
        switch (i % 4) {
            case 0:
                EXPECT_EQ(a.Next(), b.Next());
                break;
            case 1:
                EXPECT_EQ(a.Next(17), b.Next(17));
                break;
            case 2:
                EXPECT_EQ(a.Next(-5, 50), b.Next(-5, 50));
                break;
            default:
                EXPECT_EQ(a.NextDouble(), b.NextDouble());
                break;
        }
    }
}

}  // namespace
