// An offscreen colour and depth target for drawing the world below screen
// resolution; its picture is then stretched over the viewport.
#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class ScaledTarget {
public:
    ScaledTarget() = default;
    ~ScaledTarget();
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;

    void Bind(IVec2 size);                         // (re)made at this size when needed
    void BlitTo(const PixelRect& viewport) const;  // into the default framebuffer

private:
    void Release();

    IVec2 m_Size{0, 0};
    uint32_t m_Framebuffer = 0;
    uint32_t m_Buffers[2] = {0, 0};  // colour, depth
};

}  // namespace engine
