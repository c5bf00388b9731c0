/*
 * Holds the depth texture that casters are drawn into from the sun's side and that lit surfaces
 * compare against. Resize comes first, since Fit takes its texel size from the map's size;
 * TextureMatrix then reuses the matrix Fit stored, so drawing and lookup agree. The pass itself
 * runs BeginPass, the casters, then BindTexture for the surfaces. Size 0 means that no map exists.
 */
#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/render/renderer.h"

namespace engine {

ShadowMap::~ShadowMap() { Resize(0); }

void ShadowMap::Resize(int size) {
    if (size == m_Size) return;
    if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
    if (m_Depth) glDeleteTextures(1, &m_Depth);
    m_Framebuffer = 0;
    m_Depth = 0;
    m_Size = size;
    if (size == 0) return;
    glGenTextures(1, &m_Depth);
    glBindTexture(GL_TEXTURE_2D, m_Depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering with comparison gives each tap a 2x2 blend for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader reads this through a sampler2DShadow, whose results are undefined without a
    // compare mode. A tap counts as lit when its depth is less than or equal to the stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("renderer: a {} shadow map cannot be made here; shadows are off", size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Frees the half-made objects and sets Size() to 0, which tells callers there is no map.
        // The nested call ends at its size 0 check.
        Resize(0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Mat4 ShadowMap::Fit(const CameraView& camera, float aspect, const Environment& environment) {
    // A sphere around the view's first stretch holds its frustum slice at any turn.
    float reach = std::min(environment.shadowDistance, camera.farPlane);
    float halfHeight = std::tan(camera.fieldOfView * 0.5f * math::kDegToRad);
    float halfDiagonal = std::sqrt(1.0f + halfHeight * halfHeight * (1.0f + aspect * aspect));
    // The radius depends on reach, field of view and aspect but not on rotation, so the texel size
    // stays constant while the camera turns.
    float radius = reach * halfDiagonal * 0.5f + 1.0f;
    Vec3 forward = camera.rotation * math::kForward;
    Vec3 center = camera.position + forward * (reach * 0.5f);

    Vec3 direction = math::Normalized(environment.sunDirection);
    if (direction == Vec3(0)) direction = Vec3(0, -1, 0);
    Quat rotation = math::LookRotation(direction);
    Mat4 view = glm::inverse(math::Trs(Vec3(0), rotation, Vec3(1)));
    // Whole texels only, so edges do not crawl.
    float texel = radius * 2.0f / static_cast<float>(std::max(m_Size, 1));
    // Snapping is done in the sun's axes, where the map's grid lies. With radius 32 and a 1024 map
    // a texel is 0.0625, so an x of 10.1 becomes 10.0625. Depth has no such grid and stays as it
    // is.
    Vec3 local = Vec3(view * Vec4(center, 1.0f));
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    // Casters up to a few radii toward the sun still throw shadows into view.
    Mat4 projection = glm::orthoLH_NO(local.x - radius, local.x + radius, local.y - radius, local.y + radius,
                                      local.z - radius * 4.0f, local.z + radius);
    m_ViewProjection = projection * view;
    return m_ViewProjection;
}

Mat4 ShadowMap::TextureMatrix() const {
    // Clip space runs from -1 to 1 on all three axes, so halving and then adding 0.5 maps -1 to 0
    // and 1 to 1.
    Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
    return bias * m_ViewProjection;
}

// Needs a non-zero size, as framebuffer 0 is the default one. Scissor and depth mask both affect
// glClear, so they are set before it. The target and viewport stay changed for the caller to
// restore.
void ShadowMap::BeginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size, m_Size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Depth);
}

}  // namespace engine
