// The particle systems that are active in a world, so that drawing can visit
// them without walking the whole scene. They join the world's draw step as
// an overlay, after its camera is set; CollectParticles serves lists built
// by hand (tools, tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class ParticleSystem;
class World;
struct DrawList;

class ParticleDrawList {
public:
    static ParticleDrawList& Of(World& world);

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void Collect(DrawList& list);
    size_t Count() const { return m_Systems.size(); }

private:
    std::vector<ParticleSystem*> m_Systems;  // systems leave on deactivation
};

// Appends the world's live particles to the list, facing list.camera.
void CollectParticles(World& world, DrawList& list);

}  // namespace engine
