// Small steps of gun motion that several gun kinds share: the spin of the
// barrels, the puffs of smoke while they cool, and turning the spun parts.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

namespace gun {

// The spin velocity is 1 while held; otherwise it moves toward 0 by rate per
// second. True in the frames in which it moves toward 0.
bool SpinDown(float& velocity, bool held, float rate, float dt);
// Counts the interval down; true when it runs out (and it restarts at 0.2 s).
bool CoolingSmoke(float& interval, float dt);
// Turns each part by its Euler rate (degrees) times scale, locally.
void SpinParts(const std::vector<engine::Ref<engine::Transform>>& parts, const std::vector<engine::Vec3>& rates,
               float scale);

}  // namespace gun
