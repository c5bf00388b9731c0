// The pieces a machine throws off when it is destroyed, and the objects its
// death switches. At death each piece's local pose is noted and the piece is
// freed to fly; the next spawn takes it back to that pose, held still again.
// Flying, tank and boss kinds all keep one of these.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

using WreckPieceList = std::vector<engine::Ref<engine::Rigidbody>>;

class cWreckPieces {
public:
    // Every piece held kinematic at the pose noted at the last death; nothing
    // before the first death.
    void Restore(const WreckPieceList& pieces) const;
    // Notes each piece's pose, then frees it: dynamic, a push of `impulse`
    // and a spin of `spin` in random directions, its colliders on.
    void Fling(const WreckPieceList& pieces, float impulse, float spin);
    bool HasPoses() const { return !m_Positions.empty(); }

    std::vector<engine::Vec3> m_Positions;
    std::vector<engine::Quat> m_Rotations;
};

// Shows what a living machine shows (`alive`) or what its wreck shows.
void SwitchDeathObjects(const std::vector<engine::Ref<engine::Object>>& disableOnDeath,
                        const std::vector<engine::Ref<engine::Object>>& enableOnDeath, bool alive);
// A machine made whole for a new life: its living parts shown, its wreck
// hidden and its loose pieces back where they were.
void MakeWhole(const std::vector<engine::Ref<engine::Object>>& disableOnDeath,
               const std::vector<engine::Ref<engine::Object>>& enableOnDeath, const cWreckPieces& poses,
               const WreckPieceList& pieces);
