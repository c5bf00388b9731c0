#include "engine/physics/sphere_sweep.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

// Entry into a sphere of radius r at c: the smaller root of |p + t d - c| = r.
bool RaySphere(const Vec3& p, const Vec3& d, float length, const Vec3& c, float r, float* t) {
    Vec3 m = p - c;
    float b = glm::dot(m, d);
    float k = glm::dot(m, m) - r * r;
    if (k > 0 && b > 0) return false;
    float disc = b * b - k;
    if (disc < 0) return false;
    float hit = std::max(0.0f, -b - std::sqrt(disc));
    if (hit > length) return false;
    *t = hit;
    return true;
}

// Entry into the side of a capsule: a cylinder of radius r around a..b.
bool RayCylinder(const Vec3& p, const Vec3& d, float length, const Vec3& a, const Vec3& b, float r, float* t) {
    Vec3 axis = b - a;
    float axisLength2 = glm::dot(axis, axis);
    if (axisLength2 < 1e-12f) return false;
    Vec3 m = p - a;
    float md = glm::dot(m, axis), dd = glm::dot(d, axis);
    Vec3 mPerp = m - axis * (md / axisLength2), dPerp = d - axis * (dd / axisLength2);
    float qa = glm::dot(dPerp, dPerp);
    if (qa < 1e-12f) return false;  // parallel to the axis: the caps decide
    float qb = glm::dot(mPerp, dPerp), qc = glm::dot(mPerp, mPerp) - r * r;
    float disc = qb * qb - qa * qc;
    if (disc < 0) return false;
    float hit = (-qb - std::sqrt(disc)) / qa;
    if (hit < 0 || hit > length) return false;
    float along = (md + hit * dd) / axisLength2;
    if (along < 0 || along > 1) return false;
    *t = hit;
    return true;
}

Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    Vec3 ab = b - a;
    float length2 = glm::dot(ab, ab);
    float s = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return a + ab * s;
}

}  // namespace

bool SweepSphereSphere(const Vec3& from, const Vec3& dir, float length, float radius, float shapeRadius,
                       SweepResult* out) {
    float t = 0;
    if (!RaySphere(from, dir, length, Vec3(0), radius + shapeRadius, &t)) return false;
    out->distance = t;
    out->normal = math::Normalized(from + dir * t);
    return true;
}

bool SweepSphereCapsule(const Vec3& from, const Vec3& dir, float length, float radius, const Vec3& a, const Vec3& b,
                        float shapeRadius, SweepResult* out) {
    // The capsule is the union of its side and two end spheres, so its first
    // touch is the earliest of theirs.
    float r = radius + shapeRadius;
    float best = length + 1, t = 0;
    if (RayCylinder(from, dir, length, a, b, r, &t)) best = std::min(best, t);
    if (RaySphere(from, dir, length, a, r, &t)) best = std::min(best, t);
    if (RaySphere(from, dir, length, b, r, &t)) best = std::min(best, t);
    if (best > length) return false;
    Vec3 centre = from + dir * best;
    out->distance = best;
    out->normal = math::Normalized(centre - ClosestOnSegment(centre, a, b));
    return true;
}

bool SweepSphereBox(const Vec3& from, const Vec3& dir, float length, float radius, const Vec3& half, SweepResult* out) {
    // First the box grown by the radius on every side (slab test), then, if
    // the entry lies beyond an edge or a corner of the real box, the rounded
    // part there: the capsules along the nearby edges.
    Vec3 grown = half + Vec3(radius);
    float enter = 0, leave = length;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(dir[i]) < 1e-12f) {
            if (std::abs(from[i]) > grown[i]) return false;
            continue;
        }
        float t0 = (-grown[i] - from[i]) / dir[i], t1 = (grown[i] - from[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    Vec3 point = from + dir * enter;
    int outside = 0;
    Vec3 corner(0);
    for (int i = 0; i < 3; ++i) {
        corner[i] = point[i] < 0 ? -half[i] : half[i];
        if (std::abs(point[i]) > half[i]) ++outside;
    }
    if (outside <= 1) {
        out->distance = enter;
        out->normal = Vec3(0);
        if (enterAxis >= 0) out->normal[enterAxis] = dir[enterAxis] > 0 ? -1.0f : 1.0f;
        return true;
    }
    float best = length + 1;
    SweepResult edge;
    for (int i = 0; i < 3; ++i) {
        // The edges through the nearest corner, each along one axis.
        Vec3 far = corner;
        far[i] = -corner[i];
        if (SweepSphereCapsule(from, dir, length, radius, corner, far, 0, &edge) && edge.distance < best) {
            best = edge.distance;
            *out = edge;
        }
    }
    return best <= length;
}

}  // namespace engine::physics
