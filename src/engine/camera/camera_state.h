// A pose and a lens: what a virtual camera offers and what a brain blends.
#pragma once

#include "engine/base/math.h"
#include "engine/camera/lens.h"

namespace engine {

struct CameraState {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Lens lens;
};

CameraState Lerp(const CameraState& a, const CameraState& b, float t);

}  // namespace engine
