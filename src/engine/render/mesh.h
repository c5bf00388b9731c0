// A mesh as the renderer draws it: vertex arrays kept on the CPU (so bounds
// and contents can be read without a GL context), uploaded on first draw.
// Submeshes share the vertices and each take a range of the indices, one per
// material slot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/math.h"

namespace engine {

struct Submesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;                    // empty: flat normals are made
    std::vector<Vec4> colors;                     // empty: white
    std::vector<Vec2> uvs;                        // empty: zero
    std::vector<std::array<uint16_t, 4>> joints;  // empty: not skinned
    std::vector<Vec4> weights;
    std::vector<uint32_t> indices;   // triangles, clockwise seen from the front
    std::vector<Submesh> submeshes;  // empty: one submesh over all indices
};

class Mesh {
public:
    explicit Mesh(std::string name = {});
    Mesh(std::string name, MeshData data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return m_Name; }
    const MeshData& Data() const { return m_Data; }
    // Replaces the contents; the GPU copy follows on the next draw.
    void SetData(MeshData data);
    const Bounds& LocalBounds() const { return m_Bounds; }
    size_t SubmeshCount() const { return m_Data.submeshes.size(); }
    const Submesh& GetSubmesh(size_t index) const { return m_Data.submeshes[index]; }
    bool IsSkinned() const { return !m_Data.joints.empty(); }
    uint32_t TriangleCount() const { return static_cast<uint32_t>(m_Data.indices.size() / 3); }

    // Renderer side: binds the vertex array, uploading first when needed.
    void Bind() const;

private:
    void Complete();
    void ReleaseGpu() const;

    std::string m_Name;
    MeshData m_Data;
    Bounds m_Bounds;
    mutable uint32_t m_Vao = 0;
    mutable uint32_t m_Buffers[3] = {0, 0, 0};  // vertices, skin, indices
    mutable uint64_t m_UploadedIn = 0;          // GL context generation
    mutable bool m_Dirty = true;
};

// Simple shapes for tests, tools and placeholders; sizes in metres.
namespace meshes {
MeshData Box(const Vec3& size, const Color& color = {});
MeshData Plane(const Vec2& size, const Color& color = {});  // facing +y
MeshData Quad(const Vec2& size);                            // facing -z, uv 0..1
}  // namespace meshes

}  // namespace engine
