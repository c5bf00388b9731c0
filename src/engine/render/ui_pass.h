// The interface pass's quads: every quad of the frame goes into one vertex
// stream, and runs of quads that share a texture and a clip rectangle are
// drawn with one call.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu_program.h"

namespace engine {

class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Init();
    // Uploads all of the list's quads; call once a frame before DrawQuads.
    void Upload(const DrawList& list);
    // Draws quads [first, first + count) of the list; returns the draw calls made.
    uint32_t DrawQuads(const DrawList& list, uint32_t first, uint32_t count, IVec2 screen, const Texture* white);

private:
    GpuProgram m_Program;
    uint32_t m_Vao = 0;
    uint32_t m_Vertices = 0;
    uint32_t m_Indices = 0;
    uint32_t m_IndexCapacity = 0;  // quads the index buffer covers
    std::vector<float> m_Stream;
};

}  // namespace engine
