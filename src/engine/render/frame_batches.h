// Turns a draw list into the frame's batches: culls against the view (and
// the sun's box for shadow casters), resolves each surface's parameters,
// groups repeated mesh + material draws into instanced batches, and lays all
// per-instance data out in one array that is uploaded once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct Instance {
    Mat4 world;
    Vec4 tint;
    Vec4 emission;  // outlines: width in pixels in x
};

struct Batch {
    const Mesh* mesh = nullptr;
    uint32_t submesh = 0;
    const MeshDraw* draw = nullptr;  // the first; skinned batches hold only it
    SurfaceParams params;
    Shading shading = Shading::Lit;
    bool doubleSided = false;
    bool receiveShadows = true;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    float distance = 0;  // from the camera, for sorting see-through batches
};

// Six planes, each a normal (xyz, pointing in) and distance (w).
struct Frustum {
    Vec4 planes[6];
    static Frustum FromMatrix(const Mat4& viewProjection);
    bool Intersects(const Bounds& bounds) const;
};

class FrameBatches {
public:
    struct Inputs {
        Mat4 viewProjection{1.0f};
        Vec3 cameraPosition{0, 0, 0};
        const Mat4* lightViewProjection = nullptr;  // null: no shadow pass
        const Material* fallbackMaterial = nullptr;
        const Mesh* decalQuad = nullptr;
        const Texture* decalSpot = nullptr;
    };

    void Build(const DrawList& list, const Inputs& inputs);

    std::vector<Instance> instances;
    std::vector<Batch> opaque;       // lit and unlit, grouped
    std::vector<Batch> transparent;  // back to front
    std::vector<Batch> shadow;
    std::vector<Batch> outline;
    std::vector<Batch> decals;
    std::vector<Batch> ui;  // one per interface mesh, in list order
    uint32_t culled = 0;

private:
    struct Candidate {
        const MeshDraw* draw;
        const Material* material;
        SurfaceParams params;
        float distance;
        bool receiveShadows;  // and lies where the shadow map reaches
    };
    bool Valid(const MeshDraw& draw) const;
    Batch MakeBatch(const Candidate& candidate) const;
    void AddInstance(Batch& batch, const Mat4& world, const Vec4& tint, const Vec4& emission);
    void GroupOpaque(std::vector<Candidate>& candidates);
    void GroupShadowCasters(const std::vector<const MeshDraw*>& casters);
    void AddDecals(const DrawList& list, const Inputs& inputs);
};

}  // namespace engine
