// Plays a particle effect where an event's sender is. Wired to events.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
}

class ParticleSystemTrigger : public engine::Component {
    ENGINE_COMPONENT(ParticleSystemTrigger)
public:
    static void Describe(engine::Fields<ParticleSystemTrigger>& fields);

    void PlayAtPosition(engine::Transform& sender);

    engine::Ref<engine::ParticleSystem> ps;
};
