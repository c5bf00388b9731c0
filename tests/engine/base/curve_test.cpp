/*
 * Checks curve evaluation against values computed by hand: end values held outside the keys, cubic
 * Hermite segments between them, and steps. A key is written as time, value, incoming tangent,
 * outgoing tangent. A segment is shaped by the outgoing tangent of its left key and the incoming
 * tangent of its right one.
 */
#include "engine/base/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Curve, EmptyIsZeroAndHoldsEndValuesOutsideItsKeys) {
    EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(Curve().LastKeyTime(), 0.0f);

    Curve curve = Curve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_EQ(curve.Evaluate(-10.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), 6.0f);
    EXPECT_EQ(curve.Evaluate(99.0f), 6.0f);
    EXPECT_EQ(curve.LastKeyTime(), 3.0f);
    EXPECT_EQ(curve.FirstKeyTime(), 1.0f);
}

TEST(Curve, LinearAndConstantHelpers) {
    Curve line = Curve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    for (float t : {0.25f, 0.5f, 1.0f, 1.5f}) EXPECT_NEAR(line.Evaluate(t), 5.0f * t, 1e-5f) << t;
    Curve flat = Curve::Constant(0.0f, 1.0f, 7.0f);
    for (float t : {-1.0f, 0.3f, 0.9f, 2.0f}) EXPECT_EQ(flat.Evaluate(t), 7.0f);
}

TEST(Curve, HermiteWithFlatTangentsEasesInAndOut) {
    Curve curve({CurveKey{0, 0}, CurveKey{1, 1}});
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // At s = 0.25 this is 0.1875 - 0.03125, where a straight line would give 0.25.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
    EXPECT_NEAR(curve.Evaluate(0.75f), 0.84375f, 1e-6f);
}

TEST(Curve, TangentsShapeTheSegmentAndKeysStaySorted) {
    Curve curve;
    curve.AddKey(CurveKey{2, 0, 0, 0});
    // Arrives after the key at time 2, so AddKey has to place it in front.
    curve.AddKey(CurveKey{0, 0, 0, 4});  // leaves steeply upward
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    // h10(0.5) * span * slope = 0.125 * 2 * 4
    EXPECT_NEAR(curve.Evaluate(1.0f), 1.0f, 1e-6f);
    curve.AddKey(CurveKey{2, 5, 0, 0});  // same time replaces
    EXPECT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Evaluate(3.0f), 5.0f);
}

TEST(Curve, InfiniteTangentMakesAStep) {
    float inf = std::numeric_limits<float>::infinity();
    // An infinite slope would turn the Hermite sum into infinity or NaN, so such a segment instead
    // holds its left value until the next key's time is reached.
    Curve curve({CurveKey{0, 1, 0, inf}, CurveKey{1, 3, inf, 0}});
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 3.0f);
}

}  // namespace
}  // namespace engine
