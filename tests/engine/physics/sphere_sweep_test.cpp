/*
 * Checks the sweeps of a moving sphere against a box, a capsule and another sphere by comparing
 * them with a slow search. Random paths go through the sweep and through Marched, which walks the
 * same path using the shape's distance function. Both must agree on hit or miss and on the
 * distance, and the normal must lead back from the sphere's centre to the surface. Paths that
 * start in contact or only graze the shape are left out.
 */
#include "engine/physics/sphere_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace engine::physics {
namespace {

// Distance from a point to each shape's surface (negative inside).
float BoxDistance(const Vec3& p, const Vec3& half) {
    Vec3 q = glm::abs(p) - half;
    // The first term is the distance outside the box, the second the depth inside, and one of them
    // is zero. For p = (2, 0, 0) and half = (1, 0.4, 0.7), q is (1, -0.4, -0.7) and the result is
    // 1 + 0 = 1.
    return glm::length(glm::max(q, Vec3(0))) + std::min(std::max({q.x, q.y, q.z}), 0.0f);
}

float CapsuleDistance(const Vec3& p, const Vec3& a, const Vec3& b, float r) {
    Vec3 ab = b - a;
    // Clamping keeps the nearest point on the segment, which gives the capsule its round ends. a
    // and b must differ, or this divides by zero.
    float s = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * s)) - r;
}

// Marches the sphere's centre along the path; the first touch is where the
// distance falls to the sphere's radius. Returns -1 for a miss, -2 when the
// path only grazes the shape and either answer would be fair.
float Marched(const std::function<float(const Vec3&)>& distance, const Vec3& from, const Vec3& dir, float length,
              float radius) {
    constexpr float kStep = 0.002f;
    float closest = 1e9f;
    for (float t = 0; t <= length; t += kStep) {
        float d = distance(from + dir * t) - radius;
        closest = std::min(closest, d);
        if (d <= 0) {
            // The first touch lies within the last step. Halving that interval keeps hi on the
            // touching side, so the value returned is a touch.
            float lo = std::max(0.0f, t - kStep), hi = t;
            for (int i = 0; i < 30; ++i) {
                float mid = (lo + hi) / 2;
                (distance(from + dir * mid) - radius <= 0 ? hi : lo) = mid;
            }
            return hi;
        }
    }
    return closest < 0.01f ? -2 : -1;
}

TEST(SphereSweepTest, AgreesWithAMarchedPathForEachShape) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    const Vec3 half{1.0f, 0.4f, 0.7f};
    const Vec3 capA{0, -0.6f, 0}, capB{0, 0.6f, 0};
    int hits = 0, checked = 0;
    for (int i = 0; i < 3000; ++i) {
        Vec3 from = Vec3(unit(random), unit(random), unit(random)) * 3.0f;
        Vec3 target = Vec3(unit(random), unit(random), unit(random)) * 1.2f;
        Vec3 dir = math::Normalized(target - from);
        // i / 3 changes once all three shapes have had a turn, so each shape gets radius 0 in a
        // third of its cases. With i % 3 here, only the box would. Other radii run from 0 to 0.6.
        float radius = (i / 3) % 3 == 0 ? 0.0f : 0.3f * (unit(random) + 1);
        float length = 6;
        int shape = i % 3;
        std::function<float(const Vec3&)> distance;
        SweepResult result;
        bool hit = false;
        if (shape == 0) {
            distance = [&](const Vec3& p) { return BoxDistance(p, half); };
            hit = SweepSphereBox(from, dir, length, radius, half, &result);
        } else if (shape == 1) {
            distance = [&](const Vec3& p) { return CapsuleDistance(p, capA, capB, 0.5f); };
            hit = SweepSphereCapsule(from, dir, length, radius, capA, capB, 0.5f, &result);
        } else {
            distance = [&](const Vec3& p) { return glm::length(p) - 0.8f; };
            hit = SweepSphereSphere(from, dir, length, radius, 0.8f, &result);
        }
        if (distance(from) <= radius) continue;  // starts inside: callers skip those
        float expected = Marched(distance, from, dir, length, radius);
        if (expected == -2) continue;
        ++checked;
        ASSERT_EQ(hit, expected >= 0) << "shape " << shape << " case " << i;
        if (!hit) continue;
        ++hits;
        EXPECT_NEAR(result.distance, expected, 2e-3f) << "shape " << shape << " case " << i;
        // The normal points from the surface toward the sphere's centre.
        Vec3 centre = from + dir * result.distance;
        Vec3 surface = centre - result.normal * radius;
        EXPECT_NEAR(distance(surface), 0, 3e-3f) << "shape " << shape << " case " << i;
        EXPECT_NEAR(glm::length(result.normal), 1, 1e-4f);
    }
    // Skipped cases prove nothing, so these floors stop the test from passing with too few real
    // comparisons.
    EXPECT_GT(checked, 2000);
    EXPECT_GT(hits, 500);
}

}  // namespace
}  // namespace engine::physics
