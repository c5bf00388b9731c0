/*
 * Plays particle effects for diorama buildings and sways the display. The effects manager listens
 * to the static events of cDioramaItem while it is active, and asks each building whether it wants
 * effects and where they belong. The rotation controller works independently, from the clock and a
 * remembered rest rotation.
 */
#include "game/meta/diorama/diorama_effects.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/meta/diorama/diorama_item.h"

ENGINE_REGISTER_COMPONENT(cDioramaEffectsManager)
ENGINE_REGISTER_COMPONENT(cDioramaRotationController)

void cDioramaEffectsManager::Describe(engine::Fields<cDioramaEffectsManager>& fields) {
    fields.Add("fxUnlockProgress", &cDioramaEffectsManager::fxUnlockProgress);
    fields.Add("fxItemFinished", &cDioramaEffectsManager::fxItemFinished);
    fields.Add("fxDioramaFinish", &cDioramaEffectsManager::fxDioramaFinish);
}

// Moves the one referenced system instead of spawning a copy, so successive buildings share it. A
// missing system is skipped.
void cDioramaEffectsManager::PlayAtPosition(engine::ParticleSystem* ps, engine::Vec3 pos) {
    if (!ps) return;
    ps->GetTransform().SetPosition(pos);
    ps->Play();
}

void cDioramaEffectsManager::PlayFXDioramaFinished(engine::Component* sender) {
    if (sender) PlayAtPosition(fxDioramaFinish.Get(), sender->GetTransform().Position());
}

void cDioramaEffectsManager::OnActivate() {
    m_BuildListener = cDioramaItem::onItemBeingBuild.Add([this](cDioramaItem* item) { OnItemBeingBuild(item); });
    m_FinishListener = cDioramaItem::onItemFinished.Add([this](cDioramaItem* item) { OnItemFinished(item); });
}

// The listener lists are static and outlive this component. Both lambdas capture this, so leaving
// them registered would let a later event call into a destroyed manager.
void cDioramaEffectsManager::OnDeactivate() {
    cDioramaItem::onItemBeingBuild.Remove(m_BuildListener);
    cDioramaItem::onItemFinished.Remove(m_FinishListener);
}

// Runs for every progress step the building announces, so the effect follows the rising edge of
// the dissolve.
void cDioramaEffectsManager::OnItemBeingBuild(cDioramaItem* item) {
    if (item && item->ShouldShowFXOnComplete())
        PlayAtPosition(fxUnlockProgress.Get(), item->GetItemCurrentProgressPositionInWorldSpace());
}

void cDioramaEffectsManager::OnItemFinished(cDioramaItem* item) {
    if (item && item->ShouldShowFXOnComplete()) PlayAtPosition(fxItemFinished.Get(), item->ItemCenterInWorldSpace());
}

void cDioramaRotationController::Describe(engine::Fields<cDioramaRotationController>& fields) {
    fields.Add("rotationSpeed", &cDioramaRotationController::rotationSpeed);
    fields.Add("maxAngle", &cDioramaRotationController::maxAngle);
}

// The rest rotation is taken on the first activation only. Taking it again after a pause in
// mid-sway would make the tilted pose the new centre.
void cDioramaRotationController::OnActivate() {
    if (m_HasInitial) return;
    m_HasInitial = true;
    initialRotation = GetTransform().LocalRotation();
}

void cDioramaRotationController::OnFrame() {
    // The angle is computed afresh from the rest rotation each frame, so no error builds up. With
    // the defaults, the sway is 0 at time 0, +60 degrees near 1.57 and -60 near 4.71.
    const float sway = maxAngle * std::sin(engine::Time::Now() * rotationSpeed);
    GetTransform().SetLocalRotation(initialRotation * engine::math::Euler({0, sway, 0}));
}
