/*
 * Keeps the ids of active cameras and brains for one world and runs them at the camera phase.
 * Components add and remove themselves as they are switched on and off; Update then walks the
 * cameras before the brains, so that a brain calling Best blends states from this same frame.
 */
#include "engine/camera/camera_system.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

void Erase(std::vector<ComponentId>& list, ComponentId id) { std::erase(list, id); }

template <typename T>
T* Resolve(const World& world, ComponentId id) {
    // The cast is unchecked: T must be the type whose list the id came from.
    return static_cast<T*>(world.Resolve(id));
}

}  // namespace

CameraSystem& CameraSystem::Of(World& world) {
    if (CameraSystem* system = world.Service<CameraSystem>()) return *system;
    // The first caller creates the system, and its constructor hooks Update into the world.
    return world.SetService(std::make_unique<CameraSystem>(world));
}

CameraSystem::CameraSystem(World& world) : m_World(world) {
    world.AddSystem(Phase::Camera, [this] { Update(); });
}

uint64_t CameraSystem::Add(VirtualCamera& camera) {
    // Erasing first keeps an id from being listed twice. The new stamp is higher than all earlier
    // ones, which lets Best settle equal priorities.
    Erase(m_Virtual, camera.Id());
    m_Virtual.push_back(camera.Id());
    return m_NextStamp++;
}

void CameraSystem::Remove(VirtualCamera& camera) { Erase(m_Virtual, camera.Id()); }
void CameraSystem::Add(CameraBrain& brain) {
    Erase(m_Brains, brain.Id());
    m_Brains.push_back(brain.Id());
}
void CameraSystem::Remove(CameraBrain& brain) { Erase(m_Brains, brain.Id()); }

VirtualCamera* CameraSystem::Best() const {
    VirtualCamera* best = nullptr;
    for (ComponentId id : m_Virtual) {
        auto* camera = Resolve<VirtualCamera>(m_World, id);
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        bool better = !best || camera->Priority() > best->Priority() ||
                      (camera->Priority() == best->Priority() && camera->ActivationStamp() > best->ActivationStamp());
        if (better) best = camera;
    }
    return best;
}

void CameraSystem::Update() {
    float dt = Time::UnscaledDelta();
    // A copy: a listener may switch cameras on or off.
    m_Walk = m_Virtual;
    // Ids are resolved anew at each step, so a camera switched off earlier in the walk is skipped.
    for (ComponentId id : m_Walk)
        if (auto* camera = Resolve<VirtualCamera>(m_World, id); camera && camera->IsActiveAndEnabled())
            camera->UpdateState(dt);
    m_Walk = m_Brains;
    for (ComponentId id : m_Walk)
        if (auto* brain = Resolve<CameraBrain>(m_World, id); brain && brain->IsActiveAndEnabled()) brain->Update(dt);
}

}  // namespace engine
