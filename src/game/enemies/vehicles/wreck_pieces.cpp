/*
 * Notes where each loose piece sits, throws it, and later puts it back. Both methods match pieces
 * to poses by index, so they must be given the same list in the same order.
 */
#include "game/enemies/vehicles/wreck_pieces.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace {
constexpr float kPush = 5;
constexpr float kSpin = 360;
}  // namespace

// Each call overwrites the stored poses, so Restore has to run between two bursts or the scattered
// places become the stored ones.
void cWreckPieces::Burst(const std::vector<engine::Ref<engine::Rigidbody>>& pieces) {
    m_Positions.assign(pieces.size(), engine::Vec3(0));
    m_Rotations.assign(pieces.size(), engine::Quat(1, 0, 0, 0));
    for (size_t i = 0; i < pieces.size(); ++i) {
        engine::Rigidbody* piece = pieces[i].Get();
        // A missing piece keeps its placeholder slot, so later indices still line up.
        if (!piece) continue;
        m_Positions[i] = piece->GetTransform().LocalPosition();
        m_Rotations[i] = piece->GetTransform().LocalRotation();
        // Must come before the push, since a kinematic body ignores forces.
        piece->SetKinematic(false);
        piece->AddForce(engine::random::Cosmetic().OnUnitSphere() * kPush, engine::ForceMode::Impulse);
        piece->AddTorque(engine::random::Cosmetic().OnUnitSphere() * kSpin, engine::ForceMode::Impulse);
        if (auto* collider = piece->GetObject().GetComponent<engine::Collider>()) collider->SetEnabled(true);
    }
}

void cWreckPieces::Restore(const std::vector<engine::Ref<engine::Rigidbody>>& pieces) {
    // The second bound makes this do nothing before the first burst.
    for (size_t i = 0; i < pieces.size() && i < m_Positions.size(); ++i) {
        engine::Rigidbody* piece = pieces[i].Get();
        if (!piece) continue;
        piece->SetKinematic(true);
        piece->GetTransform().SetLocalPosition(m_Positions[i]);
        piece->GetTransform().SetLocalRotation(m_Rotations[i]);
    }
}
