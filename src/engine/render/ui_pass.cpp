/*
 * Turns a frame's interface quads into indexed triangles and draws them in order, with one call
 * for each run of neighbours that share a texture. Init must succeed first: it builds the program
 * and records the vertex layout and both buffer bindings in one vertex array. Upload then fills
 * the buffers from the draw list, and DrawQuads addresses them by quad number. DrawQuads reads
 * textures from the list again, so it needs the same, unchanged list that was uploaded.
 */
#include "engine/render/ui_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/shaders.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
constexpr int kFloatsPerVertex = 8;  // position 2, uv 2, colour 4
}

// Needs the GL context that made these names to be current. A zero name means Init did not get as
// far as creating it, and is skipped.
UiPass::~UiPass() {
    if (m_Vao) glDeleteVertexArrays(1, &m_Vao);
    if (m_Vertices) glDeleteBuffers(1, &m_Vertices);
    if (m_Indices) glDeleteBuffers(1, &m_Indices);
}

bool UiPass::Init() {
    // A failed build returns before any buffer exists, so the three names stay 0 and the
    // destructor has nothing to delete.
    if (!m_Program.Build("interface", "", shaders::kUiVertex, shaders::kUiFragment)) return false;
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_Vertices);
    glGenBuffers(1, &m_Indices);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    // 8 floats make 32 bytes a vertex, with uv at byte 8 and colour at byte 16. The layout must
    // match the order in which Upload appends the floats.
    GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    // The element buffer binding is part of the vertex array's state, so it is made while m_Vao is
    // bound. DrawQuads then needs to bind only m_Vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    glBindVertexArray(0);
    return true;
}

void UiPass::Upload(const DrawList& list) {
    m_Stream.clear();
    for (const UiQuad& quad : list.uiQuads) {
        // Pairs each corner with its uv: corners 0 and 1 take v from w, corners 2 and 3 from y,
        // while u runs x, z, z, x around the quad.
        const Vec2 uvs[4] = {{quad.uvRect.x, quad.uvRect.w},
                             {quad.uvRect.z, quad.uvRect.w},
                             {quad.uvRect.z, quad.uvRect.y},
                             {quad.uvRect.x, quad.uvRect.y}};
        for (int corner = 0; corner < 4; ++corner) {
            m_Stream.insert(m_Stream.end(), {quad.corners[corner].x, quad.corners[corner].y, uvs[corner].x,
                                             uvs[corner].y, quad.color.r, quad.color.g, quad.color.b, quad.color.a});
        }
    }
    if (m_Stream.empty()) return;
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Stream.size() * sizeof(float)), m_Stream.data(),
                 GL_STREAM_DRAW);
    uint32_t quads = static_cast<uint32_t>(list.uiQuads.size());
    // The indices depend only on the quad's number, not on its content, so they are rebuilt only
    // when a frame has more quads than before. Growth at least doubles: 10 quads give a capacity
    // of 10, and a later 12 give 20.
    if (quads > m_IndexCapacity) {
        m_IndexCapacity = std::max(quads, m_IndexCapacity * 2);
        std::vector<uint32_t> indices;
        indices.reserve(size_t(m_IndexCapacity) * 6);
        for (uint32_t q = 0; q < m_IndexCapacity; ++q) {
            // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 gets 4, 5, 6 and
            // 4, 6, 7.
            for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + corner);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
}

uint32_t UiPass::DrawQuads(const DrawList& list, uint32_t first, uint32_t count, IVec2 screen, const Texture* white) {
    if (count == 0) return 0;
    m_Program.Use();
    m_Program.Set("u_ScreenSize", Vec2(screen));
    m_Program.Set("u_Texture", 0);
    glBindVertexArray(m_Vao);
    uint32_t calls = 0;
    uint32_t run = first;
    const uint32_t end = first + count;
    // Only neighbours merge, since reordering would change which quad covers which: textures A, A,
    // B, A take three calls. A null texture forms its own run and draws with white, which must
    // then not be null.
    while (run < end) {
        const Texture* texture = list.uiQuads[run].texture;
        uint32_t next = run + 1;
        while (next < end && list.uiQuads[next].texture == texture) ++next;
        glActiveTexture(GL_TEXTURE0);
        (texture ? texture : white)->Bind();
        // The last argument is a byte offset into the index buffer. A run of quads 3 and 4 draws
        // 12 indices from byte 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((next - run) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(run) * 6 * sizeof(uint32_t)));
        ++calls;
        run = next;
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine
