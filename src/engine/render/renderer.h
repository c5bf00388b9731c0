// Draws a DrawList into the current GL ES 3.0 context: a directional shadow
// map, the lit world with fog and a gradient sky, outlines, decals, then the
// interface with the meshes inside its pages. The renderer is the one owner of
// GL state; make it after the window's context and destroy it before.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the programs; false (logged) when the context cannot run them.
    bool Init();

    // 0: lower render scale and no shadow map; 1: a 512 map; 2 and up: 1024.
    // Sampling a larger map costs far more than its sharper edges show on a
    // phone screen: the map's size is most of the price of shadows.
    void SetQuality(int level);
    int Quality() const;

    // Draws the whole frame into the default framebuffer of `targetSize` pixels.
    void Render(const DrawList& list, IVec2 targetSize);
    const RenderStats& Stats() const;

    // Waits until the GL has carried out every command given so far. A driver
    // may queue a frame's work and rasterise it later, so a frame's time is
    // only whole after this (or after the window's swap).
    void Finish() const;

    // The default framebuffer as it stands, rows from the top.
    Bitmap ReadFrame(IVec2 size) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

// The camera's matrices as the renderer builds them (left-handed, GL depth).
Mat4 ViewMatrix(const CameraView& camera);
Mat4 ProjectionMatrix(const CameraView& camera, float aspect);

}  // namespace engine
