/*
 * Fixes the conventions of the math helpers: angles in degrees, the sign of pitch, and how
 * degenerate input and ties are treated. Rotations are mostly compared by the angle between them
 * or by where they send the forward vector, since different Euler triples and both signs of a
 * quaternion can name one rotation.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The magnitude is needed because the callers only test an upper bound, which a negative
// difference of any size would pass.
float AngleGap(float a, float b) { return std::fabs(math::DeltaAngle(a, b)); }

TEST(Math, EulerReadsBackInZeroTo360) {
    // Includes negative angles, a yaw of two full turns and pitches near or beyond the vertical,
    // where the triple read back may differ from the one put in.
    const Vec3 angles[] = {{0, 0, 0},    {10, 20, 30},    {-10, 0, 0}, {0, -90, 0},  {350, 270, 5}, {45, 180, 90},
                           {80, 359, 1}, {-45, -45, -45}, {0, 0, 180}, {30, 720, 0}, {89, 10, 0},   {270, 30, 60}};
    for (const Vec3& in : angles) {
        Vec3 out = math::EulerAngles(math::Euler(in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
        }
        // The same rotation, whatever triple names it.
        EXPECT_LT(math::Angle(math::Euler(out), math::Euler(in)), 0.05f) << in.x << "," << in.y << "," << in.z;
    }
    Vec3 plain = math::EulerAngles(math::Euler(-10, 20, 30));
    EXPECT_LT(AngleGap(plain.x, 350), 1e-3f);
    EXPECT_LT(AngleGap(plain.y, 20), 1e-3f);
    EXPECT_LT(AngleGap(plain.z, 30), 1e-3f);
}

TEST(Math, PositivePitchLooksDown) {
    Vec3 ahead = math::Euler(30, 0, 0) * math::kForward;
    EXPECT_LT(ahead.y, 0.0f);
    EXPECT_GT(ahead.z, 0.0f);
}

TEST(Math, LookRotationOfZeroAndVerticalVectors) {
    EXPECT_EQ(math::LookRotation(Vec3(0)), math::Identity());
    // A vertical direction is parallel to the usual up vector, so their cross product is zero and
    // normalizing it would give NaN.
    for (Vec3 dir : {Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 5, 0)}) {
        Quat q = math::LookRotation(dir);
        for (int i = 0; i < 4; ++i) ASSERT_FALSE(std::isnan(q[i]));
        Vec3 ahead = q * math::kForward;
        EXPECT_NEAR(glm::dot(ahead, math::Normalized(dir)), 1.0f, 1e-5f);
    }
    Vec3 ahead = math::LookRotation(Vec3(1, 0, 1)) * math::kForward;
    EXPECT_NEAR(ahead.x, std::sqrt(0.5f), 1e-5f);
}

TEST(Math, QuaternionLerpTakesTheShortWay) {
    Quat a = math::Euler(0, 10, 0);
    Quat b = -math::Euler(0, 30, 0);  // the same rotation with the other sign
    // Blending the components as they stand would nearly cancel them and end up far from 20
    // degrees; one sign has to be flipped first.
    Quat mid = math::Lerp(a, b, 0.5f);
    EXPECT_NEAR(glm::length(mid), 1.0f, 1e-6f);
    EXPECT_LT(math::Angle(mid, math::Euler(0, 20, 0)), 0.01f);
}

TEST(Math, NormalizedBelowEpsilonIsZero) {
    // The inputs bracket the threshold: 1e-6 and 9e-6 count as zero, 2e-5 is still scaled to
    // length 1.
    EXPECT_EQ(math::Normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
    EXPECT_EQ(math::Normalized(Vec2(0, 9e-6f)), Vec2(0));
    EXPECT_NEAR(glm::length(math::Normalized(Vec3(2e-5f, 0, 0))), 1.0f, 1e-6f);
}

TEST(Math, RoundingAndFloatArithmetic) {
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (auto [value, expected] : cases) EXPECT_EQ(math::RoundToInt(value), expected) << value;
    volatile float price = 0.15f;  // kept out of constant folding
    // The float nearest 0.15 lies slightly above it, so the float product is just over 15 and its
    // ceiling is 16.
    EXPECT_EQ(math::CeilToInt(price * 100), 16);
    EXPECT_EQ(math::FloorToInt(-0.5f), -1);
}

}  // namespace
}  // namespace engine
