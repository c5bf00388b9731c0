/*
 * Carries a machine's loose parts from death to its next life: Fling records local poses and frees
 * the bodies, and MakeWhole swaps the wreck for the living parts and restores those poses. Poses
 * are matched to pieces by index, so the list must keep its order between the two.
 */
#include "game/enemies/wreck_pieces.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

void cWreckPieces::Restore(const WreckPieceList& pieces) const {
    if (!HasPoses()) return;
    for (size_t i = 0; i < pieces.size() && i < m_Positions.size(); ++i) {
        engine::Rigidbody* piece = pieces[i].Get();
        if (!piece) continue;
        piece->SetKinematic(true);
        piece->GetTransform().SetLocalPose(m_Positions[i], m_Rotations[i]);
    }
}

void cWreckPieces::Fling(const WreckPieceList& pieces, float impulse, float spin) {
    // Poses from an earlier death are dropped, so the lists hold one entry per piece of this
    // death.
    m_Positions.clear();
    m_Rotations.clear();
    for (const auto& ref : pieces) {
        engine::Rigidbody* piece = ref.Get();
        // An empty reference still takes a slot, which keeps the later indices aligned.
        m_Positions.push_back(piece ? piece->GetTransform().LocalPosition() : engine::Vec3(0));
        m_Rotations.push_back(piece ? piece->GetTransform().LocalRotation() : engine::math::Identity());
    }
    // A second pass, so all poses are noted before the first piece is freed.
    for (const auto& ref : pieces) {
        engine::Rigidbody* piece = ref.Get();
        if (!piece) continue;
        piece->SetKinematic(false);
        piece->AddForce(engine::random::Cosmetic().OnUnitSphere() * impulse, engine::ForceMode::Impulse);
        piece->AddTorque(engine::random::Cosmetic().OnUnitSphere() * spin, engine::ForceMode::Impulse);
        if (auto* collider = piece->GetObject().GetComponent<engine::Collider>()) collider->SetEnabled(true);
    }
}

// The two lists get opposite states, and empty references are skipped.
void SwitchDeathObjects(const std::vector<engine::Ref<engine::Object>>& disableOnDeath,
                        const std::vector<engine::Ref<engine::Object>>& enableOnDeath, bool alive) {
    for (const auto& ref : disableOnDeath)
        if (engine::Object* object = ref.Get()) object->SetActive(alive);
    for (const auto& ref : enableOnDeath)
        if (engine::Object* object = ref.Get()) object->SetActive(!alive);
}

void MakeWhole(const std::vector<engine::Ref<engine::Object>>& disableOnDeath,
               const std::vector<engine::Ref<engine::Object>>& enableOnDeath, const cWreckPieces& poses,
               const WreckPieceList& pieces) {
    SwitchDeathObjects(disableOnDeath, enableOnDeath, true);
    poses.Restore(pieces);
}
