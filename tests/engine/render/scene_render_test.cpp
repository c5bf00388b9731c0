/*
 * Follows scene components into a draw list, and then into a real frame. SceneRenderTest sets up a
 * world with a camera, a sun and a box; its tests change components and call Build again to see
 * what reaches the DrawList. SceneFrameTest borrows the window and renderer of RenderTest, hands
 * the renderer to the render system and lets World::Frame do the drawing. The material test stands
 * apart and only turns JSON into materials. The content root is shared state, so the fixture
 * replaces it for each test and puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "render_fixture.h"
#include "tiny_model.h"

namespace engine {
namespace {

// A camera, a sun and a box in a world, drawn with no GL at all.
class SceneRenderTest : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, or TearDown would have nothing to restore.
    // CreateObject is given no world, so m_World has to exist first; as a member it is constructed
    // before SetUp runs.
    void SetUp() override {
        m_Root = content::Root();
        m_Folder = ::testing::TempDir() + "scene_render_content";
        std::filesystem::create_directories(m_Folder + "/models");
        content::SetRoot(m_Folder);
        Object& eye = CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -5});
        m_Camera = &eye.AddComponent<Camera>();
        Object& sun = CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({50, 30, 0});
        sun.AddComponent<Light>().SetIntensity(0.9f);
        m_BoxObject = &CreateObject("Box");
        m_BoxObject->GetTransform().SetPosition({1, 0, 2});
        m_Box = &m_BoxObject->AddComponent<MeshRenderer>();
        m_Box->SetMesh(std::make_shared<Mesh>("box", meshes::Box({1, 1, 1})));
    }
    // Runs while m_World and its objects still exist, since members are destroyed after TearDown.
    void TearDown() override {
        content::SetRoot(m_Root);
        ForgetAssets();
    }
    // Builds from the components as they are now, so a test calls it again after every change it
    // wants to see.
    const DrawList& Build() { return RenderSystem::Of(m_World).BuildList(); }

    World m_World;
    std::string m_Root;
    std::string m_Folder;
    // These three are set in SetUp and borrowed; the fixture does not delete them.
    Camera* m_Camera = nullptr;
    Object* m_BoxObject = nullptr;
    MeshRenderer* m_Box = nullptr;
};

TEST_F(SceneRenderTest, ActiveRenderersFillTheListFromTheirTransforms) {
    const DrawList& list = Build();
    ASSERT_EQ(list.meshes.size(), 1u);
    // Column 3 of the matrix holds the translation.
    EXPECT_EQ(Vec3(list.meshes[0].world[3]), Vec3(1, 0, 2));
    EXPECT_EQ(list.camera.position, Vec3(0, 0, -5));
    EXPECT_NEAR(list.environment.sunIntensity, 0.9f, 1e-6f);
    // A pitch of 50 degrees gives y = -sin 50° = -0.77, whatever the yaw.
    EXPECT_LT(list.environment.sunDirection.y, -0.5f) << "a pitched-down sun shines downward";
    EXPECT_EQ(Camera::Main(), m_Camera);
    EXPECT_EQ(m_Box->LocalBounds().max, Vec3(0.5f));

    // Overrides and swaps reach the draw; clearing takes them away again.
    auto red = std::make_shared<Material>("red", Shading::Unlit);
    m_Box->SetMaterial(0, red);
    m_Box->Overrides().SetColor("_EmissionColor", Color(1, 0, 0));
    m_Box->SetOutline(true);
    EXPECT_EQ(Build().meshes[0].material, red.get());
    // With no overrides set the draw carries a null pointer, which is what the check after
    // ClearOverrides relies on.
    ASSERT_NE(Build().meshes[0].overrides, nullptr);
    EXPECT_GT(Build().meshes[0].outlineWidth, 0);
    m_Box->ClearOverrides();
    m_Box->SetOutline(false);
    EXPECT_EQ(Build().meshes[0].overrides, nullptr);
    EXPECT_EQ(Build().meshes[0].outlineWidth, 0);

    // Inactive or disabled renderers draw nothing; bounds can still be read.
    m_BoxObject->SetActive(false);
    EXPECT_TRUE(Build().meshes.empty());
    EXPECT_EQ(m_Box->LocalBounds().min, Vec3(-0.5f));
    // Switched back on first, so that the next empty list can only come from the disabled
    // component.
    m_BoxObject->SetActive(true);
    m_Box->SetEnabled(false);
    EXPECT_TRUE(Build().meshes.empty());

    // The deepest camera wins.
    Object& second = CreateObject("Close-up");
    // The first camera keeps its default depth, and 5 is enough to beat it.
    second.AddComponent<Camera>().SetDepth(5);
    EXPECT_EQ(&Camera::Main()->GetObject(), &second);
}

TEST_F(SceneRenderTest, SkinnedRendererBuildsItsBonesAndFollowsThem) {
    testing::TinyModel tiny;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load opens it. The asset name is relative to the content root and leaves out the extension.
    std::ofstream(m_Folder + "/models/tiny.gltf") << tiny.Text();
    Asset<ModelAsset> model = Asset<ModelAsset>::Load("models/tiny");
    ASSERT_TRUE(model);
    Object& figure = CreateObject("Figure");
    auto& skinned = figure.AddComponent<SkinnedMeshRenderer>();
    skinned.SetModel(model);
    // A pointer rather than a reference, so it can be set again after the later build.
    const DrawList* list = &Build();
    ASSERT_EQ(list->meshes.size(), 2u);  // the box and the figure
    ASSERT_EQ(skinned.BoneCount(), 2u);
    // Bones are child transforms named after the model's nodes, so they can be found by path below
    // the figure.
    Transform* hip = figure.GetTransform().Find("Root/Hip");
    ASSERT_NE(hip, nullptr);
    // The skin lists joints 0 and 1, so bone 1 is node 1, the hip.
    EXPECT_EQ(skinned.Bone(1), hip);
    ASSERT_EQ(list->meshes[1].skinJointCount, 2u);

    // Each palette matrix is the bone's world pose times its inverse bind.
    hip->SetLocalPosition({0, 3, 0});
    // The palette holds poses from the last build, so moving the hip shows only after another one.
    list = &Build();
    Mat4 expected = hip->LocalToWorld() * model->skins[0].inverseBindMatrices[1];
    const Mat4& palette = list->meshes[1].skinPalette[1];
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(palette[c][r], expected[c][r], 1e-5f);
    }
}

TEST(MaterialFile, ReadsKindsAndValuesAndNamesItsFaults) {
    // The last pair of the colour is alpha: 0x80 is 128 / 255 = 0.502, hence the loose tolerance
    // below.
    Json good = Json::parse(R"({"shading": "Additive", "doubleSided": true,
        "properties": {"_BaseColor": "#FF800080", "_Fill": 0.25, "_BaseMap_ST": [2, 2, 0.5, 0]}})");
    auto material = ReadMaterial(good, "materials/flash.json");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShading(), Shading::Additive);
    EXPECT_TRUE(material->DoubleSided());
    EXPECT_NEAR(material->Properties().GetVector("_BaseColor")->w, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(*material->Properties().GetFloat("_Fill"), 0.25f);
    EXPECT_EQ(*material->Properties().GetVector("_BaseMap_ST"), Vec4(2, 2, 0.5f, 0));

    // In turn: an unknown shading, an unknown key and a colour with too few numbers. Each must
    // give no material and log the name passed in.
    for (const char* broken :
         {R"({"shading": "Shiny"})", R"({"colour": "#FFFFFF"})", R"({"properties": {"_BaseColor": [1, 2]}})"}) {
        log::Capture capture;
        EXPECT_FALSE(ReadMaterial(Json::parse(broken), "materials/broken.json")) << broken;
        EXPECT_TRUE(capture.Contains("materials/broken.json")) << broken;
    }
}

// The same wiring through a real frame: the world's draw step renders.
class SceneFrameTest : public testing::RenderTest {};

// The target must be set before Frame, and the picture read after it. The world is local, so it is
// gone before TearDown destroys the renderer it was lent.
TEST_F(SceneFrameTest, WorldFrameDrawsThroughTheMainCamera) {
    World world;
    Object& eye = CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 0, -4});
    eye.AddComponent<Camera>().SetBackground(Color(0, 0, 0));
    Object& box = CreateObject("Box");
    auto& renderer = box.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>("box", meshes::Box({2, 2, 2}, Color(0, 1, 0))));
    auto flat = std::make_shared<Material>("flat", Shading::Unlit);
    renderer.SetMaterial(0, flat);
    RenderSystem::Of(world).SetTarget(m_Renderer.get(), m_Size);
    world.Frame(1.0f / 60.0f);
    Bitmap frame = m_Renderer->ReadFrame(m_Size);
    // The box covers the centre and the background is black, so green here can only come from the
    // box. Unlit shading makes the missing light irrelevant.
    EXPECT_GT(frame.Pixel(kWidth / 2, kHeight / 2).g, 0.9f);
    EXPECT_GT(RenderSystem::Of(world).Stats().drawCalls, 0u);
}

}  // namespace
}  // namespace engine
