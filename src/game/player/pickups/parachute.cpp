/*
 * Opens, closes and sheds a parachute by moving the canopy's scale towards a target, with the
 * body's drag following the scale. Spawn resets everything for a new drop, OnFrame does the
 * moving, Landed sets the target to closed, and Hit ends the parachute at once.
 */
#include "game/player/pickups/parachute.h"

#include "engine/content/templates.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/haptics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/enemies/enemy.h"
#include "game/player/combat/pooled_objects.h"

ENGINE_REGISTER_COMPONENT(cParachute)

namespace {
constexpr float kOpenHeight = 50;  // the canopy stays shut above this height
constexpr float kOpenSpeed = 5;    // canopy scale per second
}  // namespace

void cParachute::Describe(engine::Fields<cParachute>& fields) {
    fields.Add("m_ParentRigidbody", &cParachute::m_ParentRigidbody);
    fields.Add("m_Enemy", &cParachute::m_Enemy);
    fields.Add("m_Drag", &cParachute::m_Drag);
    fields.Add("m_MeshHolder", &cParachute::m_MeshHolder).Required();
    fields.Add("m_Collider", &cParachute::m_Collider);
}

void cParachute::Spawn() {
    m_MeshHolderScale = {0, 0, 0};
    if (engine::Transform* canopy = m_MeshHolder.Get()) {
        // Hit switches the canopy off, so a new drop has to switch it on again.
        canopy->GetObject().SetActive(true);
        canopy->SetLocalScale(m_MeshHolderScale);
    }
    m_TargetScale = 1;
    // The body falls without drag until OnFrame starts to open the canopy.
    if (engine::Rigidbody* body = m_ParentRigidbody.Get()) body->SetDrag(0);
    if (engine::Object* collider = m_Collider.Get()) collider->SetActive(true);
    m_Hit = false;
}

void cParachute::OnFrame() {
    engine::Rigidbody* body = m_ParentRigidbody.Get();
    if (m_Hit || !body || body->GetTransform().Position().y > kOpenHeight) return;
    const float scale = m_MeshHolderScale.x;
    // Exact comparison is fine, as the step below lands on the target itself.
    if (scale == m_TargetScale) return;
    // At 5 per second a full opening takes 0.2 seconds, or about 12 frames at 60 per second.
    const float step = kOpenSpeed * engine::Time::Delta();
    const float next =
        std::abs(m_TargetScale - scale) <= step ? m_TargetScale : scale + (m_TargetScale > scale ? step : -step);
    m_MeshHolderScale = {next, next, next};
    if (engine::Transform* canopy = m_MeshHolder.Get()) canopy->SetLocalScale(m_MeshHolderScale);
    // Drag grows with the canopy: half open gives half of m_Drag, and closing brings it back to
    // zero.
    body->SetDrag(next * m_Drag);
}

void cParachute::Landed() {
    // Only sets the goal; OnFrame shrinks the canopy and drag over the next frames.
    m_TargetScale = 0;
    if (engine::Object* collider = m_Collider.Get()) collider->SetActive(false);
}

void cParachute::Hit(bool playerInflicted) {
    // Only a fully open canopy can be shot off.
    if (m_Hit || m_MeshHolderScale.x != 1) return;
    // Also stops OnFrame, which would otherwise give the body drag again once a later Landed
    // changes the target scale.
    m_Hit = true;
    if (engine::Rigidbody* body = m_ParentRigidbody.Get()) body->SetDrag(0);
    if (engine::Transform* canopy = m_MeshHolder.Get()) canopy->GetObject().SetActive(false);
    if (engine::Object* collider = m_Collider.Get()) collider->SetActive(false);
    // The vibration is for the player's own hits; the fall animation and sound follow any hit.
    if (playerInflicted) engine::haptics::Play(engine::haptics::Pattern::MediumImpact);
    if (cEnemy* enemy = m_Enemy.Get()) enemy->SetFallAnimation();
    sfx::Play(cAudioManager::Sound::PARACHUTE_HIT);
}
