// An axis-aligned box, shared by the meshes and the physics so that code
// that meets both speaks of one kind of box.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(const Vec3& point);
    // The box that holds this one after the matrix is applied.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
