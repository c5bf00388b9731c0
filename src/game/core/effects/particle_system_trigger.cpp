/*
 * Moves the referenced particle system to the sender's position and starts it there.
 */
#include "game/core/effects/particle_system_trigger.h"

#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(ParticleSystemTrigger)

void ParticleSystemTrigger::Describe(engine::Fields<ParticleSystemTrigger>& fields) {
    fields.Add("ps", &ParticleSystemTrigger::ps);
}

void ParticleSystemTrigger::PlayAtPosition(engine::Transform& sender) {
    engine::ParticleSystem* system = ps.Get();
    if (!system) return;
    // The move comes before Play so that the first particles already appear at the sender.
    system->GetTransform().SetPosition(sender.Position());
    system->Play();
}
