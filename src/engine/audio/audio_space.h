// Sound in the game's space: how loud a 3D voice is at a distance, and the
// game's left-handed axes (+z ahead) turned into OpenAL's right-handed ones
// (-z ahead) by mirroring z.
#pragma once

#include "engine/base/math.h"

namespace engine {

// 1 up to minDistance, falling in a straight line to 0 at maxDistance.
inline float LinearRolloff(float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    return 1 - (distance - minDistance) / (maxDistance - minDistance);
}

inline Vec3 ToOpenAlSpace(const Vec3& v) { return {v.x, v.y, -v.z}; }

}  // namespace engine
