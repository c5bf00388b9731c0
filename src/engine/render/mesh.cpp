/*
 * Holds a mesh's arrays on the CPU and copies them into GL buffers when a bind finds them changed
 * or the context replaced. SetData stores the arrays and completes them, so that the upload in
 * Bind can read every per-vertex array with one index. The shape builders at the end make plain
 * MeshData out of four-cornered faces and call no GL.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/render/gl_context.h"

namespace engine {

// Complete does not run here, so a mesh made from a name alone has no submeshes until SetData;
// even empty data then gives it one, of zero indices.
Mesh::Mesh(std::string name) : m_Name(std::move(name)) {}

Mesh::Mesh(std::string name, MeshData data) : m_Name(std::move(name)) { SetData(std::move(data)); }

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::SetData(MeshData data) {
    m_Data = std::move(data);
    Complete();
    m_Dirty = true;
}

// Fills in what a caller may leave out, so the GPU layout is always whole.
void Mesh::Complete() {
    size_t count = m_Data.positions.size();
    // A count that differs from the positions discards the given normals as a whole.
    if (m_Data.normals.size() != count) {
        m_Data.normals.assign(count, Vec3(0, 0, 0));
        // Testing i + 2 drops an incomplete last triangle: of 7 indices, the loop takes 0 to 5.
        for (size_t i = 0; i + 2 < m_Data.indices.size(); i += 3) {
            const uint32_t* tri = &m_Data.indices[i];
            if (tri[0] >= count || tri[1] >= count || tri[2] >= count) continue;
            Vec3 a = m_Data.positions[tri[0]], b = m_Data.positions[tri[1]], c = m_Data.positions[tri[2]];
            // Clockwise in a left-handed space: the front is (b-a) x (c-a).
            Vec3 normal = glm::cross(b - a, c - a);
            // The cross product is left unnormalized, so larger triangles weigh more at a shared
            // vertex. Vertices used by one triangle get its flat normal.
            for (int k = 0; k < 3; ++k) m_Data.normals[tri[k]] += normal;
        }
        for (Vec3& normal : m_Data.normals) normal = math::Normalized(normal);
    }
    if (m_Data.colors.size() != count) m_Data.colors.assign(count, Vec4(1, 1, 1, 1));
    if (m_Data.uvs.size() != count) m_Data.uvs.assign(count, Vec2(0, 0));
    // Skinning is all or nothing: unless joints and weights both match the vertex count, both go
    // and IsSkinned turns false.
    if (!m_Data.joints.empty() && (m_Data.joints.size() != count || m_Data.weights.size() != count)) {
        m_Data.joints.clear();
        m_Data.weights.clear();
    }
    if (m_Data.submeshes.empty()) m_Data.submeshes.push_back({0, static_cast<uint32_t>(m_Data.indices.size())});
    m_Bounds = {};
    // Starting at the first position keeps the box to the mesh's own points, wherever it lies.
    if (count > 0) m_Bounds = {m_Data.positions[0], m_Data.positions[0]};
    for (const Vec3& position : m_Data.positions) m_Bounds.Encapsulate(position);
}

namespace {

// Fifteen floats, 60 bytes a vertex; the struct's size is the stride and its offsets feed the
// attribute calls in Bind.
struct Vertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
    float outlineNormal[3];  // averaged over corners at one place: no gaps at hard edges
};

// Normals summed over every vertex at the same position.
std::vector<Vec3> SmoothNormals(const MeshData& data) {
    // Keys compare exactly, so only identical positions merge. At a box corner the normals
    // (1,0,0), (0,1,0) and (0,0,1) sum to (1,1,1), which normalizes to about 0.577 on each axis.
    std::map<std::array<float, 3>, Vec3> sums;
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3& p = data.positions[i];
        sums[{p.x, p.y, p.z}] += data.normals[i];
    }
    std::vector<Vec3> smooth(data.positions.size());
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3& p = data.positions[i];
        smooth[i] = math::Normalized(sums[{p.x, p.y, p.z}]);
    }
    return smooth;
}

struct SkinVertex {
    uint16_t joints[4];
    float weights[4];
};

// Records the buffer now bound to GL_ARRAY_BUFFER in the bound vertex array, so both must be bound
// before the call.
void Attribute(GLuint location, GLint size, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Joint indices must reach the shader as integers; the other call would convert them to
    // floats.
    if (type == GL_UNSIGNED_SHORT) {
        glVertexAttribIPointer(location, size, type, stride, reinterpret_cast<const void*>(offset));
    } else {
        glVertexAttribPointer(location, size, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    }
}

}  // namespace

void Mesh::Bind() const {
    // Object names mean nothing in another context, where the same number may belong to something
    // else, so they are forgotten and the data is uploaded again.
    if (m_UploadedIn != gl_context::Current()) {
        m_Vao = 0;  // names of an ended context
        m_Dirty = true;
    }
    if (!m_Dirty) {
        glBindVertexArray(m_Vao);
        return;
    }
    ReleaseGpu();
    m_UploadedIn = gl_context::Current();
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(3, m_Buffers);
    glBindVertexArray(m_Vao);

    std::vector<Vertex> vertices(m_Data.positions.size());
    std::vector<Vec3> smooth = SmoothNormals(m_Data);
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        for (int k = 0; k < 3; ++k) v.position[k] = m_Data.positions[i][k];
        for (int k = 0; k < 3; ++k) v.normal[k] = m_Data.normals[i][k];
        for (int k = 0; k < 4; ++k) v.color[k] = m_Data.colors[i][k];
        for (int k = 0; k < 2; ++k) v.uv[k] = m_Data.uvs[i][k];
        for (int k = 0; k < 3; ++k) v.outlineNormal[k] = smooth[i][k];
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    Attribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(12, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, outlineNormal));
    // Skin data has its own buffer; without it, attributes 4 and 5 stay disabled and the second
    // buffer stays empty.
    if (IsSkinned()) {
        std::vector<SkinVertex> skin(m_Data.joints.size());
        for (size_t i = 0; i < skin.size(); ++i) {
            for (int k = 0; k < 4; ++k) skin[i].joints[k] = m_Data.joints[i][k];
            for (int k = 0; k < 4; ++k) skin[i].weights[k] = m_Data.weights[i][k];
        }
        glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[1]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(SkinVertex)), skin.data(),
                     GL_STATIC_DRAW);
        Attribute(4, 4, GL_UNSIGNED_SHORT, sizeof(SkinVertex), offsetof(SkinVertex, joints));
        Attribute(5, 4, GL_FLOAT, sizeof(SkinVertex), offsetof(SkinVertex, weights));
    }
    // The element buffer binding belongs to the vertex array, so it is made while m_Vao is bound.
    // That lets the short path above restore everything with one call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Data.indices.size() * sizeof(uint32_t)),
                 m_Data.indices.data(), GL_STATIC_DRAW);
    m_Dirty = false;
}

// Deletes the names only in the context that made them, and otherwise just drops them. A mesh that
// was never bound makes no GL call when destroyed.
void Mesh::ReleaseGpu() const {
    if (m_Vao != 0 && m_UploadedIn == gl_context::Current()) {
        glDeleteVertexArrays(1, &m_Vao);
        glDeleteBuffers(3, m_Buffers);
    }
    m_Vao = 0;
    for (uint32_t& buffer : m_Buffers) buffer = 0;
}

namespace meshes {
namespace {

// One face of four corners, wound clockwise seen from outside; right = n x up.
void AddFace(MeshData& data, const Vec3& center, const Vec3& normal, const Vec3& up, const Vec2& half,
             const Color& color) {
    // For normal +y and up +z this gives +x. Both inputs must be unit length and perpendicular, or
    // the half sizes come out wrong.
    Vec3 right = glm::cross(normal, up);
    uint32_t base = static_cast<uint32_t>(data.positions.size());
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Vec2& corner : corners) {
        data.positions.push_back(center + right * (corner.x * half.x) + up * (corner.y * half.y));
        data.normals.push_back(normal);
        data.colors.push_back(color.ToVec4());
        data.uvs.push_back({(corner.x + 1) * 0.5f, (corner.y + 1) * 0.5f});
    }
    // Offset by base, the second face of a box uses 4, 6, 5 and 4, 7, 6.
    for (uint32_t index : {0u, 2u, 1u, 0u, 3u, 2u}) data.indices.push_back(base + index);
}

}  // namespace

// Faces share no vertices, 24 in all with 36 indices, so each keeps its own normals and uvs. On
// the x faces right runs along z, hence the half size {h.z, h.y}.
MeshData Box(const Vec3& size, const Color& color) {
    MeshData data;
    Vec3 h = size * 0.5f;
    AddFace(data, {0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, {h.x, h.z}, color);
    AddFace(data, {0, -h.y, 0}, {0, -1, 0}, {0, 0, -1}, {h.x, h.z}, color);
    AddFace(data, {h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, {h.z, h.y}, color);
    AddFace(data, {-h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {h.z, h.y}, color);
    AddFace(data, {0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, {h.x, h.y}, color);
    AddFace(data, {0, 0, -h.z}, {0, 0, -1}, {0, 1, 0}, {h.x, h.y}, color);
    return data;
}

MeshData Plane(const Vec2& size, const Color& color) {
    MeshData data;
    AddFace(data, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, size * 0.5f, color);
    return data;
}

// With normal -z and up +y, right is +x, so u grows along +x and v along +y.
MeshData Quad(const Vec2& size) {
    MeshData data;
    AddFace(data, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, size * 0.5f, Color());
    return data;
}

}  // namespace meshes
}  // namespace engine
