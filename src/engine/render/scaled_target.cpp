/*
 * Keeps one framebuffer with a colour and a depth renderbuffer, rebuilt only when the requested
 * size changes. A frame calls Bind, draws, then calls BlitTo, which leaves the default framebuffer
 * bound. Everything here, the destructor included, needs the GL context that made the objects to
 * be current.
 */
#include "engine/render/scaled_target.h"

#include <GLES3/gl3.h>

namespace engine {

ScaledTarget::~ScaledTarget() { Release(); }

void ScaledTarget::Release() {
    if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
    if (m_Buffers[0]) glDeleteRenderbuffers(2, m_Buffers);
    m_Framebuffer = 0;
    m_Buffers[0] = m_Buffers[1] = 0;
    m_Size = {0, 0};
}

void ScaledTarget::Bind(IVec2 size) {
    if (size != m_Size) {
        Release();
        m_Size = size;
        glGenFramebuffers(1, &m_Framebuffer);
        glGenRenderbuffers(2, m_Buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Buffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Buffers[1]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
}

void ScaledTarget::BlitTo(const PixelRect& viewport) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Depth stays behind: GL allows linear filtering only for colour, and the sizes may differ,
    // say 960x540 stretched to 1920x1080.
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, viewport.x, viewport.y, viewport.x + viewport.width,
                      viewport.y + viewport.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
