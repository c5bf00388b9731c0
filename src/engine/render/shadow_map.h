// The sun's shadow map: a depth texture and the box it covers. The box wraps
// the near part of the camera's view and moves in whole texels, so shadow
// edges stay still while the camera turns.
#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes or remakes the texture; size 0 frees it.
    void Resize(int size);
    int Size() const { return m_Size; }

    // Fits the sun's box to the view; returns its view-projection.
    Mat4 Fit(const CameraView& camera, float aspect, const Environment& environment);
    // Shadow texture coordinates (0..1) and depth of a world point.
    Mat4 TextureMatrix() const;

    void BeginPass() const;  // binds the map as the target and clears it
    void BindTexture(int unit) const;

private:
    int m_Size = 0;
    uint32_t m_Framebuffer = 0;
    uint32_t m_Depth = 0;
    Mat4 m_ViewProjection{1.0f};
};

}  // namespace engine
