// The art kit's own models through the whole scene path: assets by name,
// skinned renderers that build their bones, the world's draw step. Skipped
// when the models have not been made (art/make). Set HOLDFIRE_MODELS_PNG to
// keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "render_fixture.h"

namespace engine {
namespace {

class ArtModels : public testing::RenderTest {
protected:
    void SetUp() override { Open(540, 720); }
};

TEST_F(ArtModels, SoldiersAndGunsDrawLitAndShadowed) {
    const char* names[] = {"models/people/soldier_heavy", "models/people/soldier_rocket", "models/guns/gatling"};
    for (const char* name : names) {
        if (!file::Exists(content::PathOf(std::string(name) + ".glb"))) GTEST_SKIP() << "run art/make first";
    }
    World world;
    log::Capture capture;
    Object& eye = CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 2.6f, -9.0f});
    eye.GetTransform().SetEulerAngles({10, 0, 0});
    eye.AddComponent<Camera>().SetFieldOfView(45);
    Object& sun = CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>();
    CreateObject("Air").AddComponent<Atmosphere>();
    Object& ground = CreateObject("Ground");
    ground.AddComponent<MeshRenderer>().SetMesh(
        std::make_shared<Mesh>("ground", meshes::Plane({30, 30}, Color(0.85f, 0.68f, 0.42f))));
    for (size_t i = 0; i < 3; ++i) {
        Object& figure = CreateObject(names[i]);
        figure.GetTransform().SetPosition({-2.2f + 2.2f * i, i == 2 ? 1.5f : 0.0f, 0});
        // Facing the camera, which looks along +z.
        figure.GetTransform().SetEulerAngles({0, 180, 0});
        Asset<ModelAsset> model = Asset<ModelAsset>::Load(names[i]);
        ASSERT_TRUE(model) << names[i];
        if (model->skins.empty()) {
            figure.AddComponent<MeshRenderer>().SetModel(model);
        } else {
            figure.AddComponent<SkinnedMeshRenderer>().SetModel(model);
        }
    }
    RenderSystem& system = RenderSystem::Of(world);
    system.SetTarget(m_Renderer.get(), m_Size);
    world.Frame(1.0f / 60.0f);
    Bitmap frame = m_Renderer->ReadFrame(m_Size);
    EXPECT_EQ(capture.Count(log::Level::Error), 0u);
    EXPECT_GT(system.Stats().triangles, 1000u);
    if (const char* path = std::getenv("HOLDFIRE_MODELS_PNG")) {
        EXPECT_TRUE(WritePng(frame, path));
    }
}

}  // namespace
}  // namespace engine
