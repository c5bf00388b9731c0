// Turns one particle system's live particles into a mesh of camera-facing
// quads (and trail ribbons) for this frame's draw list, with the system's
// blend and picture. The vertices are in world space.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class ParticleSystem;

class ParticleQuads {
public:
    ParticleQuads();
    ~ParticleQuads();

    void Build(ParticleSystem& system, DrawList& list);

    // The picture for a sprite path ("" is a soft round spot), shared.
    static std::shared_ptr<Texture> Sprite(const std::string& path);

private:
    void AddQuad(const Vec3& center, const Vec3& axisA, const Vec3& axisB, const Vec4& color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddTrail(const ParticleSystem& system, size_t index, const Mat4& toWorld, const Vec3& eye, const Vec4& color);

    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
    MeshData m_Data;
    std::vector<uint32_t> m_Order;
    std::vector<float> m_Depth;
    Vec3 m_Normal{0, 1, 0};
    Vec3 m_Eye{0, 0, 0};
};

}  // namespace engine
