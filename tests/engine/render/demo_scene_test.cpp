// A small desert stage drawn at phone size: the renderer's showcase and a
// check that a full frame of every pass draws cleanly. Set HOLDFIRE_DEMO_PNG
// to a file name to keep the picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "render_fixture.h"

namespace engine {
namespace {

// Darker toward the foot, as baked shading on our props is.
MeshData Shaded(MeshData data, const Color& color, float footShade = 0.6f) {
    Bounds bounds{data.positions[0], data.positions[0]};
    for (const Vec3& p : data.positions) bounds.Encapsulate(p);
    for (size_t i = 0; i < data.positions.size(); ++i) {
        float t = bounds.max.y > bounds.min.y ? math::InverseLerp(bounds.min.y, bounds.max.y, data.positions[i].y) : 1;
        float shade = math::Lerp(footShade, 1.0f, std::sqrt(t));
        data.colors[i] = Vec4(color.r * shade, color.g * shade, color.b * shade, 1);
    }
    return data;
}

Color Hex(const char* text) {
    Color color;
    Color::FromHex(text, &color);
    return color;
}

class DemoScene : public testing::RenderTest {
protected:
    void SetUp() override { Open(540, 1170); }  // the phone's own shape
};

TEST_F(DemoScene, DesertStageDrawsEveryPass) {
    Mesh ground("ground", Shaded(meshes::Plane({400, 400}), Hex("#D9A95B")));
    Mesh road("road", Shaded(meshes::Plane({9, 400}), Hex("#C49A5E")));
    Mesh mesa("mesa", Shaded(meshes::Box({1, 1, 1}), Hex("#C97C4B"), 0.55f));
    Mesh crate("crate", Shaded(meshes::Box({1.4f, 1.4f, 1.4f}), Hex("#8E6A3A"), 0.7f));
    Mesh body("soldier body", Shaded(meshes::Box({0.9f, 1.1f, 0.5f}), Hex("#D32F2F"), 0.8f));
    Mesh legs("soldier legs", Shaded(meshes::Box({0.8f, 0.9f, 0.45f}), Hex("#33363B"), 0.7f));
    Mesh head("soldier head", Shaded(meshes::Box({0.5f, 0.5f, 0.5f}), Hex("#F0C8A0"), 0.9f));
    Mesh sandbag("sandbag", Shaded(meshes::Box({1.3f, 0.45f, 0.6f}), Hex("#B7A27A"), 0.65f));
    Material lit("lit");
    Material glow("flash", Shading::Additive);
    glow.Properties().SetColor("_BaseColor", Color(1.0f, 0.75f, 0.3f, 0.8f));

    DrawList list;
    list.camera.position = {0, 4.0f, -7.5f};
    list.camera.rotation = math::Euler(15, 0, 0);
    list.camera.fieldOfView = 55;
    list.camera.farPlane = 400;
    Environment& env = list.environment;
    env.sunDirection = math::Normalized(Vec3(-0.45f, -0.75f, 0.5f));
    env.sunColor = Hex("#FFE6C2");
    env.sunIntensity = 0.85f;
    env.ambientSky = Hex("#7F95AE");
    env.ambientGround = Hex("#7A6650");
    env.skyTop = Hex("#4FB3C9");
    env.skyHorizon = Hex("#CFEDE6");
    env.skyBottom = Hex("#CFEDE6");
    env.fogColor = env.skyHorizon;
    env.fogStart = 25;
    env.fogEnd = 160;

    auto place = [&](const Mesh& mesh, Vec3 at, Vec3 scale = Vec3(1), float yaw = 0) {
        MeshDraw draw{&mesh, 0, &lit};
        draw.world = math::Trs(at, math::Euler(0, yaw, 0), scale);
        list.meshes.push_back(draw);
        return list.meshes.size() - 1;
    };
    place(ground, {0, 0, 0});
    place(road, {0, 0.01f, 0});
    // Mesas on the flanks and a far ridge.
    for (int i = 0; i < 14; ++i) {
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        float depth = 12.0f + i * 9.0f;
        float height = 4.0f + (i * 37 % 11);
        place(mesa, {side * (11.0f + (i * 13 % 7)), height * 0.5f, depth}, {6 + i % 3 * 2, height, 7}, i * 17.0f);
    }
    for (int i = 0; i < 9; ++i) place(mesa, {-80.0f + i * 20, 9, 170}, {18, 18 + i % 3 * 6, 12}, i * 9.0f);
    // Crates strewn along the lane, all one mesh and material: instanced.
    for (int i = 0; i < 8; ++i) {
        place(crate, {(i % 2 == 0 ? -3.5f : 3.8f) + (i % 3) * 0.4f, 0.7f, 6.0f + i * 4.5f}, Vec3(1), i * 23.0f);
    }
    // The player's cover in the foreground.
    for (int i = 0; i < 4; ++i) place(sandbag, {-2.0f + i * 1.3f, 0.22f, -3.2f}, Vec3(1), (i % 2) * 6.0f);
    for (int i = 0; i < 3; ++i) place(sandbag, {-1.35f + i * 1.3f, 0.67f, -3.2f}, Vec3(1), (i % 2) * -5.0f);
    // Two enemy soldiers, one outlined as a weak point would be.
    for (int s = 0; s < 2; ++s) {
        Vec3 at(s == 0 ? -1.2f : 2.2f, 0, 9.0f + s * 5);
        place(legs, at + Vec3(0, 0.45f, 0));
        size_t torso = place(body, at + Vec3(0, 1.45f, 0));
        place(head, at + Vec3(0, 2.25f, 0));
        if (s == 0) {
            list.meshes[torso].outlineColor = Hex("#FF8A1F");
            list.meshes[torso].outlineWidth = 3;
        }
    }
    MeshDraw flash{&head, 0, &glow};
    flash.world = math::Trs({2.6f, 1.5f, 13.7f}, math::Euler(45, 45, 0), Vec3(0.6f));
    flash.castShadows = false;
    list.meshes.push_back(flash);
    list.decals.push_back(
        {nullptr, {0.8f, 0.02f, 4.5f}, math::Euler(90, 0, 0), {2.4f, 2.4f}, Color(0.15f, 0.1f, 0.08f, 0.8f)});

    // A strip of interface: the top bar and the main action.
    float w = static_cast<float>(m_Size.x), h = static_cast<float>(m_Size.y);
    list.AddQuad(UiQuad::FromRect(0, h - 110, w, 110, Hex("#16233A")));
    list.AddQuad(UiQuad::FromRect(20, h - 90, 220, 70, Hex("#22375A")));
    list.AddQuad(UiQuad::FromRect(w * 0.5f - 160, 60, 320, 120, Hex("#C99A10")));
    list.AddQuad(UiQuad::FromRect(w * 0.5f - 160, 72, 320, 108, Hex("#FFC629")));

    log::Capture capture;
    Bitmap frame = Draw(list);
    EXPECT_EQ(capture.Count(log::Level::Error), 0u);
    const RenderStats& stats = m_Renderer->Stats();
    EXPECT_LT(stats.drawCalls, list.meshes.size()) << "crates and mesas share draws";
    EXPECT_GT(stats.shadowDrawCalls, 0u);
    // Sky above the horizon, the navy bar at the top, the yellow button below.
    Color sky = frame.Pixel(m_Size.x / 2, 200);
    EXPECT_GT(sky.b, sky.r);
    Color bar = frame.Pixel(m_Size.x - 20, 20);
    EXPECT_NEAR(bar.b, 0x3A / 255.0f, 0.02f);
    EXPECT_GT(frame.Pixel(m_Size.x / 2, m_Size.y - 100).r, 0.95f);
    RecordProperty("draw_calls", static_cast<int>(stats.drawCalls));
    RecordProperty("triangles", static_cast<int>(stats.triangles));
    RecordProperty("mesh_draws", static_cast<int>(list.meshes.size()));
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) m_Renderer->Render(list, m_Size);
    m_Renderer->ReadFrame({1, 1});  // waits for the frames to finish
    auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("frame_ms", static_cast<int>(elapsed / 5));
    if (const char* path = std::getenv("HOLDFIRE_DEMO_PNG")) {
        EXPECT_TRUE(WritePng(frame, path));
    }
}

}  // namespace
}  // namespace engine
