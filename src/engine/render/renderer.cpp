/*
 * Owns the renderer's set-up, its teardown and the order of passes in a frame. Init builds the
 * programs and the fallback resources, and until it succeeds Render draws nothing. Render works
 * out the view, fits the shadow map, builds the batches and uploads their instances once, then
 * runs the shadow, world and interface passes over that shared State. The list is borrowed through
 * State for the length of one Render call.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer_state.h"
#include "engine/render/shaders.h"

namespace engine {

Mat4 ViewMatrix(const CameraView& camera) {
    return glm::inverse(math::Trs(camera.position, camera.rotation, Vec3(1.0f)));
}

Mat4 ProjectionMatrix(const CameraView& camera, float aspect) {
    // The field of view is the vertical angle in degrees, so a wider aspect shows more at the
    // sides. The aspect is width over height.
    return glm::perspectiveLH_NO(camera.fieldOfView * math::kDegToRad, aspect, camera.nearPlane, camera.farPlane);
}

namespace {

std::shared_ptr<Texture> MakeSpotTexture() {
    const int size = 64;
    std::vector<uint8_t> pixels(size_t(size) * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres, so the spot is symmetric: x = 0 gives -0.984 and x = 63 gives
            // +0.984.
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            float fade = math::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            // Only alpha varies; the colour stays white. The factor 1.6 holds full alpha out to
            // radius 0.375, then it falls to zero at radius 1. At radius 0.5 the fade is 0.5, and
            // 0.5 * 1.6 * 255 is about 204.
            pixels[(y * size + x) * 4 + 3] = static_cast<uint8_t>(std::min(fade * 1.6f, 1.0f) * 255);
        }
    }
    return std::make_shared<Texture>("decal spot", size, size, std::move(pixels));
}

}  // namespace

Renderer::Renderer() : m_State(std::make_unique<State>()) {}

Renderer::~Renderer() {
    // Copied out first, because the flag is needed after the state that holds it is gone.
    bool ready = m_State->ready;
    if (ready) glDeleteBuffers(1, &m_State->instanceBuffer);
    // GPU objects go while their context is still the current one.
    m_State.reset();
    if (ready) gl_context::End();
}

bool Renderer::Init() {
    State& s = *m_State;
    gl_context::Begin();
    // The chain stops at the first program that fails. Since ready then stays false, Render
    // returns early and the destructor doesn't end the context a second time.
    bool built = s.lit.Build("lit", "#define LIT\n") && s.unlit.Build("unlit", "") &&
                 s.depth.Build("depth", "#define DEPTH_ONLY\n", false) &&
                 s.outline.Build("outline", "#define OUTLINE\n") &&
                 s.sky.Build("sky", "", shaders::kSkyVertex, shaders::kSkyFragment) && s.ui.Init();
    if (!built) {
        log::Error("renderer: the shaders cannot run on this GL ES driver");
        gl_context::End();
        return false;
    }
    glGenBuffers(1, &s.instanceBuffer);
    s.white = std::make_shared<Texture>("white", 1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    s.spot = MakeSpotTexture();
    s.decalQuad = std::make_unique<Mesh>("decal quad", meshes::Quad({1, 1}));
    s.ready = true;
    // Must follow ready = true, as SetQuality resizes the shadow map only then. A level chosen
    // before Init is applied here.
    SetQuality(s.quality);
    return true;
}

void Renderer::SetQuality(int level) {
    State& s = *m_State;
    s.quality = std::max(level, 0);
    // Size 0 means no shadows: the passes test Size() > 0 rather than the quality level.
    if (s.ready) s.shadowMap.Resize(s.quality == 0 ? 0 : (s.quality == 1 ? 512 : 1024));
}

int Renderer::Quality() const { return m_State->quality; }

const RenderStats& Renderer::Stats() const { return m_State->stats; }

void Renderer::Render(const DrawList& list, IVec2 targetSize) {
    State& s = *m_State;
    // Cleared before the early return, so a skipped frame reports zeros and not the last frame's
    // figures.
    s.stats = {};
    if (!s.ready || targetSize.x <= 0 || targetSize.y <= 0) return;
    s.list = &list;
    const CameraView& camera = list.camera;
    PixelRect viewport = camera.viewport.Empty() ? PixelRect{0, 0, targetSize.x, targetSize.y} : camera.viewport;
    // Quality 0 draws the world smaller and stretches it over the screen.
    float scale = s.quality == 0 ? 0.7f : 1.0f;
    // At quality 0 a 1080 by 1920 viewport becomes 756 by 1344. The lower bound matters for a
    // viewport one pixel wide, where 0.7 would truncate to 0.
    IVec2 worldSize(std::max(1, static_cast<int>(viewport.width * scale)),
                    std::max(1, static_cast<int>(viewport.height * scale)));
    // Taken from the viewport and not from worldSize, so rounding the smaller size doesn't distort
    // the picture.
    float aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);

    PassView view;
    view.viewProjection = ProjectionMatrix(camera, aspect) * ViewMatrix(camera);
    view.cameraPosition = camera.position;
    view.viewportSize = Vec2(worldSize);
    view.fog = list.environment.fog;
    // Under a full-screen opaque page nothing of the world shows: only the
    // interface is drawn, with no shadow map, world or sky.
    const bool world = !list.worldHidden;
    view.shadows = world && s.shadowMap.Size() > 0;
    if (view.shadows) {
        // Fitted before batching, because the batches are built with the light's matrix.
        s.lightViewProjection = s.shadowMap.Fit(camera, aspect, list.environment);
        s.shadowMatrix = s.shadowMap.TextureMatrix();
    }

    FrameBatches::Inputs inputs;
    inputs.viewProjection = view.viewProjection;
    inputs.cameraPosition = camera.position;
    inputs.lightViewProjection = view.shadows ? &s.lightViewProjection : nullptr;
    inputs.fallbackMaterial = &s.fallback;
    inputs.decalQuad = s.decalQuad.get();
    inputs.decalSpot = s.spot.get();
    s.batches.Build(list, inputs);
    s.stats.culled = s.batches.culled;
    // Each draw reads its range of this one buffer, so the upload has to come before the first
    // pass.
    s.UploadInstances();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes wind clockwise seen from the front (see mesh.h).
    glFrontFace(GL_CW);
    if (view.shadows) s.DrawShadowPass();
    if (world) s.DrawWorldPasses(camera, viewport, worldSize, scale, aspect, view);
    // The world pass may leave its own framebuffer and scissor set; the interface covers the whole
    // target at full resolution.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    s.DrawInterface(targetSize);
    // The caller owns the list, so the pointer isn't kept past this call.
    s.list = nullptr;
}

void Renderer::State::DrawWorldPasses(const CameraView& camera, const PixelRect& viewport, IVec2 worldSize, float scale,
                                      float aspect, const PassView& view) {
    if (scale < 1.0f) {
        scaled.Bind(worldSize);
        glViewport(0, 0, worldSize.x, worldSize.y);
        glDisable(GL_SCISSOR_TEST);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        // glClear obeys the scissor, so with a partial viewport only that rectangle of the screen
        // is cleared.
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    }
    GLbitfield clear = (camera.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (camera.clearDepth ? GL_DEPTH_BUFFER_BIT : 0);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    // glClear also obeys the write masks: with depth writes off, the depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (clear) glClear(clear);
    DrawWorld(view);
    if (camera.drawSky) DrawSky(camera, aspect);
    // Blended surfaces write no depth, so a sky drawn after them would paint over them. Drawn
    // last, they blend with it.
    DrawSurfaces(batches.transparent, view, true);
    if (scale < 1.0f) scaled.BlitTo(viewport);
}

void Renderer::Finish() const { glFinish(); }

Bitmap Renderer::ReadFrame(IVec2 size) const {
    Bitmap image;
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    size_t row = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        // GL returns the bottom row first, so the rows are reversed: in an image of height 4, row
        // 0 comes from row 3.
        std::copy_n(&bottomUp[(size.y - 1 - y) * row], row, &image.rgba[y * row]);
    }
    // A frame is opaque, whatever blending left in the alpha channel.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
