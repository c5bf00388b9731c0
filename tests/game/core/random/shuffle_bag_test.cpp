/*
 * Tests the drawing helpers: a shuffle bag that deals out its elements in rounds, an index picker
 * driven by weights, and the vector extensions. A bag swaps each drawn element behind its cursor
 * and draws next from those in front of it. Bags here get a seed of their own, while the weights
 * and random vectors use the engine's shared generator, which their tests seed first.
 */
#include "game/core/random/shuffle_bag.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/random.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/random/weighted_value.h"

namespace {

TEST(ShuffleBagTest, ARoundReturnsEachElementOnceThenFinishes) {
    cShuffleBag<char> bag;
    bag.PredefinedSeed(3);
    bag.Add('A');
    bag.Add('B');
    bag.Add('C');
    std::set<char> seen;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(bag.HasFinished());
        // With false the bag stops at the end of the round and reports it; with true it goes on,
        // which is why HasFinished is false after the looped round below.
        seen.insert(bag.GetNext(false));
    }
    EXPECT_EQ(seen, (std::set<char>{'A', 'B', 'C'}));
    EXPECT_TRUE(bag.HasFinished());

    // Looped, the next round starts at once.
    bag.Restart();
    seen.clear();
    for (int i = 0; i < 3; ++i) seen.insert(bag.GetNext(true));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FALSE(bag.HasFinished());
}

TEST(ShuffleBagTest, DrawsFollowTheSeed) {
    // Seed 0's first sample is 1559595546 / MBIG = 0.7262...: of [0, 1, 2, 3]
    // with the cursor at 3 that picks index 2, which swaps with the last.
    cShuffleBag<int> bag;
    bag.PredefinedSeed(0);
    for (int i = 0; i < 4; ++i) bag.Add(i);
    // 0.7262 times 4 elements is 2.90, cut to index 2.
    EXPECT_EQ(bag.GetNext(false), 2);
    EXPECT_EQ(bag.Elements(), (std::vector<int>{0, 1, 3, 2}));

    cShuffleBag<int> same;
    same.PredefinedSeed(0);
    for (int i = 0; i < 4; ++i) same.Add(i);
    same.GetNext(false);
    // Seven draws cover the three left in this round and all four of the next, so the step between
    // rounds is compared too.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bag.GetNext(true), same.GetNext(true));
}

TEST(ShuffleBagTest, AddDuringARoundRestartsTheCursorButKeepsTheMark) {
    cShuffleBag<int> bag;
    bag.PredefinedSeed(11);
    bag.Add(1);
    bag.GetNext(false);  // one element: the round ends at once
    EXPECT_TRUE(bag.HasFinished());
    // The second argument is the number of copies: 1 + 2 gives 3 elements, and the 0 copies
    // further down add none.
    bag.Add(2, 2);
    EXPECT_EQ(bag.GetNumberOfElements(), 3);
    EXPECT_TRUE(bag.HasFinished());
    bag.Add(5, 0);
    EXPECT_EQ(bag.GetNumberOfElements(), 3);
}

TEST(ShuffleBagTest, EmptyAndSingleBags) {
    cShuffleBag<float> empty;
    EXPECT_TRUE(empty.HasFinished());
    // With nothing to draw, the bag returns the element type's default value, 0 here and the empty
    // string below.
    EXPECT_EQ(empty.GetNext(true), 0.0f);
    cShuffleBag<std::string> single;
    single.Add("only");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(single.GetNext(true), "only");
    single.Clear();
    EXPECT_EQ(single.GetNumberOfElements(), 0);
    EXPECT_EQ(single.GetNext(false), "");
}

TEST(WeightedValueTest, ZeroWeightsAreNeverDrawnUnlessLast) {
    engine::random::Seed(5);
    // The weights are shared by the whole program, so values left by earlier code must go first.
    // With none, GetNext gives -1, which is no valid index.
    cWeightedValue::Clear();
    EXPECT_EQ(cWeightedValue::GetNext(), -1);
    for (float weight : {1.0f, 0.0f, 3.0f}) cWeightedValue::AddValue(weight);
    std::set<int> seen;
    // GetNext returns indices, not weights. Of a total of 4, index 0 takes one part and index 2
    // three, so 500 draws practically always hit both, while index 1 has no width to hit.
    for (int i = 0; i < 500; ++i) seen.insert(cWeightedValue::GetNext());
    EXPECT_EQ(seen, (std::set<int>{0, 2}));

    cWeightedValue::Clear();
    cWeightedValue::AddValue(0);
    cWeightedValue::AddValue(0);
    // With a total of 0 no entry can be hit, and the last index, 1, is the answer.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(cWeightedValue::GetNext(), 1);
}

TEST(VectorExtensionTest, IntRangeIncludesBothEnds) {
    engine::random::Seed(9);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(Vector2IntExtension::RandomValue({2, 4}));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(Vector3Extension::Flattened({1, 2, 3}), engine::Vec3(1, 0, 3));
    EXPECT_EQ(Vector3Extension::Flattened({1, 2, 3}, 7), engine::Vec3(1, 7, 3));
}

}  // namespace
