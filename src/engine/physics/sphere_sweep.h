// Exact first-touch tests of a moving sphere (a ray when its radius is 0)
// against the primitive shapes, in the shape's own frame. The solver's
// general sweep is iterative and costs far more per pair; bullets cast a
// hundred times a step, so these closed forms carry the casts.
#pragma once

#include "engine/base/math.h"

namespace engine::physics {

struct SweepResult {
    float distance = 0;    // along the unit direction
    Vec3 normal{0, 1, 0};  // of the shape's surface at the touch
};

// Each takes a start outside the shape (callers skip what the sphere starts
// in), a unit direction and a length, and is false when nothing is touched
// within the length.
bool SweepSphereSphere(const Vec3& from, const Vec3& dir, float length, float radius, float shapeRadius,
                       SweepResult* out);
// A capsule whose core runs from a to b.
bool SweepSphereCapsule(const Vec3& from, const Vec3& dir, float length, float radius, const Vec3& a, const Vec3& b,
                        float shapeRadius, SweepResult* out);
// A box centred on the origin, aligned with the axes.
bool SweepSphereBox(const Vec3& from, const Vec3& dir, float length, float radius, const Vec3& half, SweepResult* out);

}  // namespace engine::physics
