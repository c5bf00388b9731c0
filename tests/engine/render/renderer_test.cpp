#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/render/frame_batches.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderTest;

// A grey ground, a box standing above it and a camera looking down at both.
struct BoxScene {
    Mesh ground{"ground", meshes::Plane({40, 40}, Color(0.8f, 0.8f, 0.8f))};
    Mesh box{"box", meshes::Box({2, 2, 2}, Color(0.9f, 0.9f, 0.9f))};
    Material lit{"lit", Shading::Lit};
    DrawList list;
    Vec3 boxCenter{0, 3, 0};

    BoxScene() {
        list.camera.position = {0, 14, -14};
        list.camera.rotation = math::Euler(40, 0, 0);
        list.environment.sunDirection = math::Normalized(Vec3(0.3f, -1.0f, 0.2f));
        list.environment.fog = false;
        list.meshes.push_back({&ground, 0, &lit});
        MeshDraw draw{&box, 0, &lit};
        draw.world = math::Trs(boxCenter, math::Identity(), Vec3(1));
        list.meshes.push_back(draw);
    }

    // Where the centre of the box's shadow falls on the ground.
    Vec3 ShadowCenter() const {
        Vec3 d = list.environment.sunDirection;
        return boxCenter - d * (boxCenter.y / d.y);
    }
};

TEST_F(RenderTest, SkyRunsFromHorizonToTop) {
    DrawList list;
    list.camera.rotation = math::Identity();
    list.environment.skyTop = Color(0.1f, 0.3f, 0.9f);
    list.environment.skyHorizon = Color(0.9f, 0.8f, 0.6f);
    list.environment.sunDirection = Vec3(0, -1, 0);  // out of view
    Bitmap frame = Draw(list);
    Color horizon = frame.Pixel(kWidth / 2, kHeight / 2);
    Color top = frame.Pixel(kWidth / 2, 0);
    EXPECT_NEAR(horizon.r, 0.9f, 0.1f);
    EXPECT_NEAR(horizon.b, 0.6f, 0.1f);
    EXPECT_GT(top.b, top.r) << "the top of the view is toward the blue zenith";
    EXPECT_GT(horizon.r - horizon.b, top.r - top.b);
    EXPECT_EQ(m_Renderer->Stats().drawCalls, 1u);
}

TEST_F(RenderTest, SunLightsTheBoxAndItsShadowIsCool) {
    BoxScene scene;
    Bitmap frame = Draw(scene.list);
    IVec2 top = PixelOf(scene.list.camera, scene.boxCenter + Vec3(0, 1, 0));
    IVec2 shadow = PixelOf(scene.list.camera, scene.ShadowCenter());
    IVec2 sunny = PixelOf(scene.list.camera, Vec3(-6, 0, 2));
    Color topColor = frame.Pixel(top.x, top.y);
    Color shadowColor = frame.Pixel(shadow.x, shadow.y);
    Color sunnyColor = frame.Pixel(sunny.x, sunny.y);
    EXPECT_GT(Brightness(topColor), 0.7f);
    EXPECT_LT(Brightness(shadowColor), Brightness(sunnyColor) * 0.75f) << "the box throws a shadow";
    EXPECT_GT(shadowColor.b - shadowColor.r, sunnyColor.b - sunnyColor.r) << "shadows lean blue, sun warm";
    EXPECT_GT(m_Renderer->Stats().shadowDrawCalls, 0u);

    // Quality 0 drops the shadow map: the same spot is then as bright as open ground.
    m_Renderer->SetQuality(0);
    frame = Draw(scene.list);
    EXPECT_NEAR(Brightness(frame.Pixel(shadow.x, shadow.y)), Brightness(frame.Pixel(sunny.x, sunny.y)), 0.05f);
    EXPECT_EQ(m_Renderer->Stats().shadowDrawCalls, 0u);
}

TEST_F(RenderTest, OnlySurfacesWhereTheShadowMapReachesLookItUp) {
    // A light box 20 m across around the origin; one box inside it, one far
    // down the view, as a backdrop is.
    Mesh box("box", meshes::Box({1, 1, 1}));
    Material lit("lit");
    DrawList list;
    auto add = [&](Vec3 at) {
        MeshDraw draw{&box, 0, &lit};
        draw.world = math::Trs(at, math::Identity(), Vec3(1));
        list.meshes.push_back(draw);
    };
    add({0, 0, 5});
    add({0, 0, 300});
    Mat4 light = glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, -10.0f, 10.0f);
    Mat4 view = ProjectionMatrix(list.camera, 0.5f) * ViewMatrix(list.camera);
    FrameBatches batches;
    FrameBatches::Inputs inputs;
    inputs.viewProjection = view;
    inputs.lightViewProjection = &light;
    inputs.fallbackMaterial = &lit;
    batches.Build(list, inputs);
    ASSERT_EQ(batches.opaque.size(), 2u) << "a surface that looks and one that does not share no draw";
    for (const Batch& batch : batches.opaque) {
        const bool near = batches.instances[batch.firstInstance].world[3].z < 100;
        EXPECT_EQ(batch.receiveShadows, near);
    }
    // Without a shadow pass nothing looks.
    inputs.lightViewProjection = nullptr;
    batches.Build(list, inputs);
    for (const Batch& batch : batches.opaque) EXPECT_FALSE(batch.receiveShadows);
}

TEST_F(RenderTest, OverlitColoursKeepTheirHueUnderTheShoulder) {
    // Sand under a strong sun and sky adds up past white; it must stay
    // ochre, not turn cream.
    Color sand(0.85f, 0.72f, 0.49f);
    Mesh ground{"ground", meshes::Plane({40, 40}, sand)};
    Material lit{"lit", Shading::Lit};
    DrawList list;
    list.camera.position = {0, 10, -10};
    list.camera.rotation = math::Euler(45, 0, 0);
    list.environment.sunDirection = Vec3(0, -1, 0);
    list.environment.sunColor = Color(1, 1, 1);
    list.environment.ambientSky = Color(0.8f, 0.8f, 0.8f);
    list.environment.ambientGround = Color(0.8f, 0.8f, 0.8f);
    list.environment.fog = false;
    list.meshes.push_back({&ground, 0, &lit});
    for (float intensity : {1.0f, 2.0f}) {
        list.environment.sunIntensity = intensity;
        Color seen = Draw(list).Pixel(kWidth / 2, kHeight / 2);
        EXPECT_GT(seen.r, 0.9f) << intensity;
        EXPECT_NEAR(seen.g / seen.r, sand.g / sand.r, 0.02f) << intensity;
        EXPECT_NEAR(seen.b / seen.r, sand.b / sand.r, 0.02f) << intensity;
    }
}

TEST_F(RenderTest, RepeatedDrawsShareOneCallAndHiddenOnesAreCulled) {
    Mesh box("box", meshes::Box({1, 1, 1}));
    Material lit("lit");
    auto countCalls = [&](int visible, int behind) {
        DrawList list;
        list.camera.position = {0, 0, -20};
        list.camera.drawSky = false;
        for (int i = 0; i < visible + behind; ++i) {
            MeshDraw draw{&box, 0, &lit};
            float z = i < visible ? 0.0f : -60.0f;  // behind the camera
            draw.world = math::Trs(Vec3((i % 10) - 5.0f, (i / 10) - 2.0f, z), math::Identity(), Vec3(0.5f));
            list.meshes.push_back(draw);
        }
        m_Renderer->SetQuality(0);
        Draw(list);
        return m_Renderer->Stats();
    };
    RenderStats one = countCalls(1, 0);
    RenderStats many = countCalls(50, 10);
    EXPECT_EQ(many.drawCalls, one.drawCalls);
    EXPECT_EQ(many.triangles, 50u * 12u);
    EXPECT_EQ(many.culled, 10u);
}

TEST_F(RenderTest, OverridesWinOverTheMaterialUntilCleared) {
    Mesh quad("quad", meshes::Box({4, 4, 0.1f}));
    Material unlit("flat", Shading::Unlit);
    unlit.Properties().SetColor("_BaseColor", Color(0, 0, 1));
    PropertySet overrides;
    overrides.SetColor("_BaseColor", Color(1, 0, 0));
    DrawList list;
    list.camera.position = {0, 0, -5};
    list.environment.fog = false;
    list.meshes.push_back({&quad, 0, &unlit, &overrides});
    Color center = Draw(list).Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(center.r, 0.9f);
    EXPECT_LT(center.b, 0.1f);
    overrides.Clear();
    center = Draw(list).Pixel(kWidth / 2, kHeight / 2);
    EXPECT_LT(center.r, 0.1f);
    EXPECT_GT(center.b, 0.9f);

    // A dissolve at progress 0 hides the whole mesh; at 1 it stands whole.
    overrides.SetFloat("_Progress", 0.0f);
    overrides.SetVector("_BasePosition", Vec4(0, -2, 0, 0));
    overrides.SetFloat("_MinElevation", 0.0f);
    overrides.SetFloat("_MaxElevation", 4.0f);
    list.camera.drawSky = false;
    list.camera.background = Color(0, 0, 0);
    EXPECT_LT(Brightness(Draw(list).Pixel(kWidth / 2, kHeight / 2)), 0.05f);
    overrides.SetFloat("_Progress", 1.0f);
    EXPECT_GT(Draw(list).Pixel(kWidth / 2, kHeight / 2).b, 0.9f);

    // The front climbs the mesh, not the world: turned upside down and shrunk
    // (as a model inside a page is), half way up leaves the mesh's lower half,
    // which is now the upper one on screen.
    overrides.SetFloat("_Progress", 0.5f);
    list.meshes.back().world = math::Trs(Vec3(0), math::Euler(0, 0, 180), Vec3(0.5f));
    Bitmap half = Draw(list);
    IVec2 upper = PixelOf(list.camera, Vec3(0, 0.5f, 0));
    IVec2 lower = PixelOf(list.camera, Vec3(0, -0.5f, 0));
    EXPECT_GT(half.Pixel(upper.x, upper.y).b, 0.9f);
    EXPECT_LT(Brightness(half.Pixel(lower.x, lower.y)), 0.05f);
}

TEST_F(RenderTest, OutlineAndSkinningMoveThePixelsTheyShould) {
    MeshData data = meshes::Box({1, 1, 1}, Color(0, 1, 0));
    data.joints.assign(data.positions.size(), {0, 0, 0, 0});
    data.weights.assign(data.positions.size(), Vec4(1, 0, 0, 0));
    Mesh box("skinned box", std::move(data));
    Material unlit("flat", Shading::Unlit);
    DrawList list;
    list.camera.position = {0, 0, -6};
    list.camera.drawSky = false;
    list.camera.background = Color(0, 0, 0);
    list.environment.fog = false;
    Mat4 palette = math::Trs(Vec3(0, 1.2f, 0), math::Identity(), Vec3(1));  // the joint lifts it
    MeshDraw draw{&box, 0, &unlit};
    // The object stands near its root joint, as a skinned model does; drawn
    // without its palette it would sit 0.2 to the right.
    draw.world = math::Trs(Vec3(0.2f, 1.2f, 0), math::Identity(), Vec3(1));
    draw.skinPalette = &palette;
    draw.skinJointCount = 1;
    draw.outlineColor = Color(1, 0.5f, 0);
    draw.outlineWidth = 4;
    list.meshes.push_back(draw);
    Bitmap frame = Draw(list);
    IVec2 lifted = PixelOf(list.camera, Vec3(-0.4f, 1.2f, -0.5f));
    IVec2 origin = PixelOf(list.camera, Vec3(0, 0, -0.5f));
    EXPECT_GT(frame.Pixel(lifted.x, lifted.y).g, 0.9f);
    EXPECT_LT(Brightness(frame.Pixel(origin.x, origin.y)), 0.05f);
    // Just past the box's right edge: the orange rim.
    IVec2 edge = PixelOf(list.camera, Vec3(0.5f, 1.2f, -0.5f));
    Color rim = frame.Pixel(edge.x + 2, edge.y);
    EXPECT_GT(rim.r, 0.9f);
    EXPECT_NEAR(rim.g, 0.5f, 0.1f);
}

TEST_F(RenderTest, InterfaceDrawsInOrderWithClipsAndMeshesBetween) {
    Mesh box("box", meshes::Box({60, 60, 60}, Color(0, 1, 0)));
    Material unlit("flat", Shading::Unlit);
    DrawList list;
    list.camera.drawSky = false;
    list.camera.background = Color(0, 0, 0);
    list.AddQuad(UiQuad::FromRect(0, 0, kWidth, kHeight, Color(1, 0, 0)));
    MeshDraw draw{&box, 0, &unlit};
    draw.world = math::Trs(Vec3(90, 160, 0), math::Identity(), Vec3(1));
    list.AddUiMesh(draw);
    // Blue over the mesh's right half, clipped to the lower half of the screen.
    list.AddQuad(UiQuad::FromRect(90, 0, 90, kHeight, Color(0, 0, 1)), PixelRect{0, 0, kWidth, 160});
    Bitmap frame = Draw(list);
    auto at = [&](int x, int yUp) { return frame.Pixel(x, kHeight - 1 - yUp); };
    EXPECT_GT(at(10, 300).r, 0.9f);   // the first quad
    EXPECT_GT(at(75, 165).g, 0.9f);   // the mesh over it
    EXPECT_GT(at(105, 150).b, 0.9f);  // the last quad over the mesh, inside its clip
    EXPECT_GT(at(105, 175).g, 0.9f);  // clipped away above 160: the mesh shows
    EXPECT_GT(at(150, 300).r, 0.9f);  // and the first quad beyond the mesh
}

TEST_F(RenderTest, UnderAFullScreenPageTheWorldCostsNoPass) {
    BoxScene scene;
    scene.list.HideBelow();
    scene.list.AddQuad(UiQuad::FromRect(0, 0, kWidth, kHeight, Color(0.2f, 0.4f, 0.6f)));
    Bitmap frame = Draw(scene.list);
    EXPECT_EQ(m_Renderer->Stats().drawCalls, 1u) << "no shadow map, no world, no sky: the page alone";
    const Color middle = frame.Pixel(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(middle.b, 0.6f, 0.01f);
    EXPECT_NEAR(middle.r, 0.2f, 0.01f);
}

TEST_F(RenderTest, FrameWritesToPngAndReadsBack) {
    DrawList list;
    list.camera.drawSky = false;
    list.camera.background = Color(0.2f, 0.4f, 0.6f);
    list.AddQuad(UiQuad::FromRect(0, kHeight - 10, 10, 10, Color(1, 1, 1)));  // the top-left corner
    Bitmap frame = Draw(list);
    std::string path = ::testing::TempDir() + "render_frame.png";
    ASSERT_TRUE(WritePng(frame, path));
    auto texture = Texture::LoadPng(path);
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->Width(), frame.width);
    ASSERT_EQ(texture->Height(), frame.height);
    EXPECT_EQ(texture->Pixels(), frame.rgba);
    EXPECT_GT(frame.Pixel(2, 2).g, 0.95f);
    EXPECT_NEAR(frame.Pixel(kWidth / 2, kHeight / 2).b, 0.6f, 0.02f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RenderTest, DecalsLieOnTheSurfaceTheyHit) {
    Mesh ground("ground", meshes::Plane({20, 20}));
    Material unlit("flat", Shading::Unlit);
    DrawList list;
    list.camera.position = {0, 10, 0};
    list.camera.rotation = math::Euler(90, 0, 0);  // straight down
    list.environment.fog = false;
    list.meshes.push_back({&ground, 0, &unlit});
    // Thrown straight down onto the ground: a soft dark spot.
    list.decals.push_back({nullptr, {0, 0, 0}, math::Euler(90, 0, 0), {3, 3}, Color(0, 0, 0, 1)});
    Bitmap frame = Draw(list);
    EXPECT_LT(Brightness(frame.Pixel(kWidth / 2, kHeight / 2)), 0.2f);
    EXPECT_GT(Brightness(frame.Pixel(10, 10)), 0.9f);
}

TEST(Texture, SvgRasterisesAtTheAskedSizeAndMissingPicturesNameThemselves) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                            R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/></svg>)";
    auto texture = Texture::FromSvgText(svg, "ui/half.svg", 32, 32);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 32);
    EXPECT_EQ(texture->Height(), 32);
    const std::vector<uint8_t>& pixels = texture->Pixels();
    EXPECT_EQ(pixels[(16 * 32 + 4) * 4 + 0], 255);  // left half red
    EXPECT_EQ(pixels[(16 * 32 + 28) * 4 + 3], 0);   // right half empty

    // (A drawing that fails to parse is not tried here: the picture library
    // leaks a few bytes on that path, which the sanitizer run would report.)
    log::Capture capture;
    EXPECT_FALSE(Texture::LoadPng("no/such/picture.png"));
    EXPECT_TRUE(capture.Contains("no/such/picture.png"));
}

}  // namespace
}  // namespace engine
