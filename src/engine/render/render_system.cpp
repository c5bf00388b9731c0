/*
 * Keeps lists of component ids for one world and turns them into a draw list each frame.
 * Components add and remove themselves by id, and the ids are resolved to pointers only while a
 * list is being built, so a component that has gone is skipped. BuildList fills the environment,
 * then the camera, then the meshes, then the overlays; Draw passes the result to the attached
 * renderer.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : m_World(world) {}

RenderSystem& RenderSystem::Of(World& world) {
    // The lookup keeps this to one system and one Draw step per world, however often it is called.
    if (RenderSystem* existing = world.Service<RenderSystem>()) return *existing;
    RenderSystem& made = world.SetService(std::make_unique<RenderSystem>(world));
    // The world owns both the system and this step, and ends them together.
    world.AddSystem(Phase::Draw, [&made] { made.Draw(); });
    return made;
}

void RenderSystem::Add(MeshRenderer& renderer) { m_Renderers.push_back(renderer.Id()); }
void RenderSystem::Remove(MeshRenderer& renderer) { Erase(m_Renderers, renderer.Id()); }
void RenderSystem::Add(Camera& camera) { m_Cameras.push_back(camera.Id()); }
void RenderSystem::Remove(Camera& camera) { Erase(m_Cameras, camera.Id()); }
void RenderSystem::Add(Light& light) { m_Lights.push_back(light.Id()); }
void RenderSystem::Remove(Light& light) { Erase(m_Lights, light.Id()); }
void RenderSystem::Add(Atmosphere& atmosphere) { m_Atmospheres.push_back(atmosphere.Id()); }
void RenderSystem::Remove(Atmosphere& atmosphere) { Erase(m_Atmospheres, atmosphere.Id()); }

// Keeps the order of the rest, which decides ties in First and MainCamera. An id that isn't listed
// is ignored.
void RenderSystem::Erase(std::vector<ComponentId>& list, ComponentId id) {
    auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end()) list.erase(found);
}

// The cast is unchecked, so a list must hold only ids of T; the typed Add overloads see to that.
template <typename T>
T* RenderSystem::First(const std::vector<ComponentId>& list) const {
    for (ComponentId id : list) {
        if (auto* component = static_cast<T*>(m_World.Resolve(id))) return component;
    }
    return nullptr;
}

void RenderSystem::SetTarget(Renderer* renderer, IVec2 size) {
    // The renderer is borrowed: set null here before destroying it.
    m_Renderer = renderer;
    m_Size = size;
}

int RenderSystem::AddOverlay(std::function<void(DrawList&)> fill, int order) {
    int id = m_NextOverlay++;
    m_Overlays.push_back({id, order, std::move(fill)});
    // A stable sort keeps equal orders in the sequence they were added: orders 0, 5, 0 run as
    // first, third, second.
    std::stable_sort(m_Overlays.begin(), m_Overlays.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return id;
}

Camera* RenderSystem::MainCamera() const {
    Camera* best = nullptr;
    for (ComponentId id : m_Cameras) {
        auto* camera = static_cast<Camera*>(m_World.Resolve(id));
        // Strictly greater, so on equal depths the camera added first stays the main one.
        if (camera && (!best || camera->Depth() > best->Depth())) best = camera;
    }
    return best;
}

const DrawList& RenderSystem::BuildList() {
    m_List.Clear();
    // The list is reused between frames, so the environment starts from defaults; otherwise a
    // removed light would linger.
    m_List.environment = Environment();
    if (const Light* sun = First<Light>(m_Lights)) sun->Apply(m_List.environment);
    if (const Atmosphere* air = First<Atmosphere>(m_Atmospheres)) air->Apply(m_List.environment);
    Camera* camera = MainCamera();
    if (camera) {
        m_List.camera = camera->View(m_Size);
        // Renderers may leave the list while collecting (a bone built, a pool
        // reused), so walk a copy.
        std::vector<ComponentId> renderers = m_Renderers;
        for (ComponentId id : renderers) {
            auto* renderer = static_cast<MeshRenderer*>(m_World.Resolve(id));
            if (renderer && renderer->IsActiveAndEnabled() && renderer->GetObject().Layer() != kInterfaceLayer)
                renderer->Collect(m_List);
        }
    } else {
        m_List.camera.drawSky = false;
        m_List.camera.background = Color(0, 0, 0);
    }
    // Overlays run even without a camera, and before the test below, so an overlay that sets
    // worldHidden takes effect in the same frame.
    for (const Overlay& overlay : m_Overlays) overlay.fill(m_List);
    if (m_List.worldHidden) {
        // A full-screen page hides the world: none of it needs batching.
        m_List.meshes.clear();
        m_List.decals.clear();
    }
    return m_List;
}

void RenderSystem::Draw() {
    if (!m_Renderer) return;
    BuildList();
    m_Renderer->Render(m_List, m_Size);
    m_Stats = m_Renderer->Stats();
}

}  // namespace engine
