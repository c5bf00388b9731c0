// The loose parts of a vehicle that fly apart when it is destroyed. Their
// local poses are stored on the first burst and put back when the vehicle
// comes back from its pool, so every life starts whole.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Rigidbody;
}

class cWreckPieces {
public:
    // Stores the poses, then throws every piece with a random push and spin.
    void Burst(const std::vector<engine::Ref<engine::Rigidbody>>& pieces);
    // Makes the pieces kinematic again at their stored poses.
    void Restore(const std::vector<engine::Ref<engine::Rigidbody>>& pieces);
    bool Stored() const { return !m_Positions.empty(); }

private:
    std::vector<engine::Vec3> m_Positions;
    std::vector<engine::Quat> m_Rotations;
};
