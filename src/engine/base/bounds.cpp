/*
 * Grows a box to hold a point and finds the box around a transformed one.
 */
#include "engine/base/bounds.h"

namespace engine {

void Bounds::Encapsulate(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 center = Vec3(matrix * Vec4(Center(), 1.0f));
    Vec3 extents = Extents();
    Vec3 reach{0, 0, 0};
    // Absolute values keep a turned axis from shrinking the reach: x turned to -x still counts.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {center - reach, center + reach};
}

}  // namespace engine
