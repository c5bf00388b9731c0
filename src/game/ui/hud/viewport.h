// Where a world point lies on the gameplay camera's view, as a fraction of
// the screen from the bottom left (0..1, y up).
#pragma once

#include "engine/base/math.h"

namespace hud {
engine::Vec2 ViewportPoint(const engine::Vec3& world);
}
