#include "engine/particles/particle_draw_list.h"

#include "engine/particles/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

ParticleDrawList& ParticleDrawList::Of(World& world) {
    if (ParticleDrawList* found = world.Service<ParticleDrawList>()) return *found;
    // The overlay finds the list through the world, so neither outlives the
    // other's use; the render system owns the overlay and ends with the world.
    RenderSystem& render = RenderSystem::Of(world);
    render.AddOverlay([&world, &render](DrawList& list) {
        if (render.MainCamera()) CollectParticles(world, list);  // like the world's meshes
    });
    return world.SetService(std::make_unique<ParticleDrawList>());
}

void ParticleDrawList::Add(ParticleSystem& system) {
    if (system.m_DrawSlot >= 0) return;
    system.m_DrawSlot = int32_t(m_Systems.size());
    m_Systems.push_back(&system);
}

void ParticleDrawList::Remove(ParticleSystem& system) {
    if (system.m_DrawSlot < 0) return;
    auto slot = size_t(system.m_DrawSlot);
    m_Systems[slot] = m_Systems.back();
    m_Systems[slot]->m_DrawSlot = int32_t(slot);
    m_Systems.pop_back();
    system.m_DrawSlot = -1;
}

void ParticleDrawList::Collect(DrawList& list) {
    for (ParticleSystem* system : m_Systems) system->Collect(list);
}

void CollectParticles(World& world, DrawList& list) {
    if (ParticleDrawList* draws = world.Service<ParticleDrawList>()) draws->Collect(list);
}

}  // namespace engine
