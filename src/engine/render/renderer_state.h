// The renderer's insides, shared by its files: the programs, the GPU
// resources it owns and the passes of a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/frame_batches.h"
#include "engine/render/gpu_program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/scaled_target.h"
#include "engine/render/shadow_map.h"
#include "engine/render/ui_pass.h"

namespace engine {

// One mesh program in its variants: plain or skinned, each also with the
// height dissolve. The dissolve throws pixels away, and a program that can do
// so loses the early depth test on many drivers (on the software one every
// hidden pixel is then shaded in full), so only draws that dissolve use it.
struct MeshPrograms {
    GpuProgram variants[4];  // [skinned + 2 * dissolving]
    bool hasDissolve = false;
    bool Build(const char* name, const std::string& defines, bool withDissolve = true);
    GpuProgram& For(bool skinned, bool dissolving) {
        return variants[(skinned ? 1 : 0) + (dissolving && hasDissolve ? 2 : 0)];
    }
    GpuProgram& For(const Batch& batch) { return For(batch.draw && batch.draw->skinPalette, batch.params.dissolve); }
};

// Where a pass draws and how it is lit.
struct PassView {
    Mat4 viewProjection{1.0f};
    Vec3 cameraPosition{0, 0, 0};
    Vec2 viewportSize{1, 1};
    bool fog = true;
    bool shadows = false;
};

struct Renderer::State {
    bool ready = false;
    int quality = 2;
    MeshPrograms lit, unlit, depth, outline;
    GpuProgram sky;
    UiPass ui;
    ShadowMap shadowMap;
    ScaledTarget scaled;
    uint32_t instanceBuffer = 0;
    std::shared_ptr<Texture> white;
    std::shared_ptr<Texture> spot;
    std::unique_ptr<Mesh> decalQuad;
    Material fallback{"fallback", Shading::Lit};
    FrameBatches batches;
    RenderStats stats;
    const DrawList* list = nullptr;
    Mat4 shadowMatrix{1.0f};  // world to shadow texture coordinates
    Mat4 lightViewProjection{1.0f};
    bool warnedJoints = false;

    void UploadInstances();
    void SetFrameUniforms(GpuProgram& program, const PassView& view);
    void SetSurfaceUniforms(GpuProgram& program, const Batch& batch);
    void Draw(GpuProgram& program, const Batch& batch);
    void DrawShadowPass();
    // The world's colour passes: clear, opaque surfaces, sky, see-through ones.
    void DrawWorldPasses(const CameraView& camera, const PixelRect& viewport, IVec2 worldSize, float scale,
                         float aspect, const PassView& view);
    void DrawWorld(const PassView& view);
    void DrawSurfaces(const std::vector<Batch>& batches, const PassView& view, bool blended);
    void DrawSky(const CameraView& camera, float aspect);
    void DrawInterface(IVec2 target);
};

}  // namespace engine
