// An offscreen window and renderer for drawing tests, with helpers to find
// where a world point lands in the frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/keep_driver_loaded.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::testing {

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override { Open(kWidth, kHeight); }

    void Open(int width, int height) {
        WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.vsync = false;
        ASSERT_TRUE(m_Window.Open(settings)) << "tests draw with SDL_VIDEODRIVER=offscreen";
        KeepDriverLoaded();
        m_Renderer = std::make_unique<Renderer>();
        ASSERT_TRUE(m_Renderer->Init());
        m_Size = m_Window.DrawableSize();
    }

    void TearDown() override {
        m_Renderer.reset();
        m_Window.Close();
    }

    Bitmap Draw(const DrawList& list) {
        m_Renderer->Render(list, m_Size);
        return m_Renderer->ReadFrame(m_Size);
    }

    // Pixel (x from the left, y from the top) where a world point appears.
    IVec2 PixelOf(const CameraView& camera, const Vec3& world) const {
        float aspect = static_cast<float>(m_Size.x) / static_cast<float>(m_Size.y);
        Vec4 clip = ProjectionMatrix(camera, aspect) * ViewMatrix(camera) * Vec4(world, 1.0f);
        Vec2 ndc = Vec2(clip) / clip.w;
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * m_Size.x), static_cast<int>((0.5f - ndc.y * 0.5f) * m_Size.y)};
    }

    static float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3.0f; }

    Window m_Window;
    std::unique_ptr<Renderer> m_Renderer;
    IVec2 m_Size{0, 0};
};

}  // namespace engine::testing
