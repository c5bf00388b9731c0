// The frame's draw step for one world: it knows the active renderers,
// cameras, lights and atmospheres, fills the draw list from them at the Draw
// phase, lets overlays (the interface) add to it, and hands it to the
// renderer when one is attached. Without a renderer the list is still built,
// so the simulation and its tests run without GL.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/handle.h"

namespace engine {

class World;
class Component;
class MeshRenderer;
class Camera;
class Light;
class Atmosphere;
class Renderer;

class RenderSystem {
public:
    explicit RenderSystem(World& world);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The world's draw step, made on first use.
    static RenderSystem& Of(World& world);

    // Components join while active; the draw step resolves them by id.
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(Atmosphere& atmosphere);
    void Remove(Atmosphere& atmosphere);

    // Where frames go: a renderer and its framebuffer's size in pixels. With
    // a null renderer nothing is drawn; the size still serves screen maths.
    void SetTarget(Renderer* renderer, IVec2 size);
    IVec2 TargetSize() const { return m_Size; }

    // Adds to each frame's list after the world, lowest order first.
    int AddOverlay(std::function<void(DrawList&)> fill, int order = 0);

    Camera* MainCamera() const;
    // Fills the list from the scene; Draw does this, then renders it.
    const DrawList& BuildList();
    void Draw();
    const DrawList& List() const { return m_List; }
    const RenderStats& Stats() const { return m_Stats; }

private:
    struct Overlay {
        int id;
        int order;
        std::function<void(DrawList&)> fill;
    };
    static void Erase(std::vector<ComponentId>& list, ComponentId id);
    template <typename T>
    T* First(const std::vector<ComponentId>& list) const;

    World& m_World;
    std::vector<ComponentId> m_Renderers;
    std::vector<ComponentId> m_Cameras;
    std::vector<ComponentId> m_Lights;
    std::vector<ComponentId> m_Atmospheres;
    std::vector<Overlay> m_Overlays;
    int m_NextOverlay = 1;
    Renderer* m_Renderer = nullptr;
    IVec2 m_Size{1080, 1920};
    DrawList m_List;
    RenderStats m_Stats;
};

}  // namespace engine
