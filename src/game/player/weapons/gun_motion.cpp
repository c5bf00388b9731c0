/*
 * Advances the spin and smoke values that the callers own by one frame; this code keeps no state
 * of its own between calls.
 */
#include "game/player/weapons/gun_motion.h"

#include "engine/scene/transform.h"

namespace gun {

bool SpinDown(float& velocity, bool held, float rate, float dt) {
    if (held) {
        velocity = 1;
        return false;
    }
    if (velocity == 0) return false;
    velocity = engine::math::MoveTowards(velocity, 0.0f, rate * dt);
    return true;
}

bool CoolingSmoke(float& interval, float dt) {
    interval -= dt;
    if (interval >= 0) return false;
    // A reset, not an addition: however long dt is, a call gives at most one puff.
    interval = 0.2f;
    return true;
}

void SpinParts(const std::vector<engine::Ref<engine::Transform>>& parts, const std::vector<engine::Vec3>& rates,
               float scale) {
    for (size_t i = 0; i < parts.size() && i < rates.size(); ++i)
        if (engine::Transform* part = parts[i].Get()) part->Rotate(rates[i] * scale);
}

}  // namespace gun
