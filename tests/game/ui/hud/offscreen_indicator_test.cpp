#include "game/ui/hud/offscreen_indicator.h"

#include "game/ui/hud/text_popup_xp.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/cameras/camera_manager.h"
#include "hud_fixture.h"

namespace {

class WorldMarkerTest : public HudFixture {
protected:
    // A gameplay camera at the origin looking along +z, and a marker under a
    // target whose sprite is a tinted renderer.
    void SetUp() override {
        HudFixture::SetUp();
        engine::Object& rig = engine::CreateObject("Cameras");
        rig.SetActive(false);
        m_Camera = &engine::CreateObject("MainCamera", &rig.GetTransform()).AddComponent<engine::Camera>();
        rig.AddComponent<cCameraManager>();
        rig.SetActive(true);
        m_Target = &engine::CreateObject("Target");
        engine::Object& object = engine::CreateObject("Marker", &m_Target->GetTransform());
        m_Sprite = &object.AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>("marker", engine::Shading::Unlit);
        material->Properties().SetColor("_BaseColor", {1, 0.2f, 0.1f, 1});
        m_Sprite->SetMaterial(0, material);
        m_Marker = &object.AddComponent<cOffscreenIndicator>();
        m_Marker->m_ForegroundIcon = m_Sprite;
    }
    float Alpha() const { return Alpha(*m_Sprite); }
    static float Alpha(engine::MeshRenderer& sprite) {
        const engine::Vec4* colour = sprite.Overrides().GetVector("_BaseColor");
        return colour ? colour->w : -1;
    }
    // Where the marker shows on screen (fractions) and how far in front it is.
    engine::Vec3 OnScreen() const {
        engine::Vec3 p = m_Camera->WorldToScreen(m_Marker->GetTransform().Position(), {1080, 1920});
        return {p.x / 1080, p.y / 1920, p.z};
    }

    engine::Camera* m_Camera = nullptr;
    engine::Object* m_Target = nullptr;
    engine::MeshRenderer* m_Sprite = nullptr;
    cOffscreenIndicator* m_Marker = nullptr;
};

TEST_F(WorldMarkerTest, ShowsAtTheViewsEdgeFiveMetresOutOnlyWhileItsParentIsOutOfView) {
    EXPECT_FLOAT_EQ(m_Marker->Extents().m_TopEdge, 0.98f);
    EXPECT_FLOAT_EQ(m_Marker->ExtentsFadeOut().m_RightEdge, 1.0f);
    m_Marker->Initialise({0, 1, 0, 1});  // the colour is not used
    ASSERT_NE(m_Sprite->Overrides().GetVector("_BaseColor"), nullptr);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(m_Sprite->Overrides().GetVector("_BaseColor")->y, 0.2f);  // keeps the tint

    struct Case {
        engine::Vec2 viewport;
        float alpha;
        engine::Vec2 shown;  // where the sprite lands, when visible
    };
    const Case cases[] = {
        {{0.5f, 1.3f}, 1, {0.5f, 0.98f}},    // above the view: held inside the top edge
        {{-0.4f, 0.1f}, 1, {0.02f, 0.1f}},   // off to the left
        {{1.5f, -2.0f}, 1, {0.98f, 0.02f}},  // past a corner
        {{0.99f, 0.5f}, 0, {}},              // inside the view, although past the clamp bounds
    };
    for (const Case& c : cases) {
        m_Marker->GetTransform().SetPosition({0, 0, -50});  // behind the camera: not yet placed
        m_Marker->Place(c.viewport, *m_Camera, {1080, 1920});
        EXPECT_FLOAT_EQ(Alpha(), c.alpha) << c.viewport.x << "," << c.viewport.y;
        if (c.alpha == 0) {
            EXPECT_FLOAT_EQ(m_Marker->GetTransform().Position().z, -50);
            continue;
        }
        engine::Vec3 shown = OnScreen();
        EXPECT_NEAR(shown.x, c.shown.x, 1e-3f);
        EXPECT_NEAR(shown.y, c.shown.y, 1e-3f);
        EXPECT_NEAR(shown.z, cOffscreenIndicator::kDistance, 1e-3f);
        // It faces the camera.
        engine::Vec3 toEye = -m_Marker->GetTransform().Position();
        EXPECT_GT(glm::dot(m_Marker->GetTransform().Forward(), glm::normalize(toEye)), 0.999f);
    }
}

TEST_F(WorldMarkerTest, FollowsItsParentEachFrameWithoutEverLeaving) {
    m_Marker->Initialise({});
    m_Target->GetTransform().SetPosition({100, 0, 10});  // far to the right
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_NEAR(OnScreen().x, 0.98f, 1e-3f);
    EXPECT_NEAR(OnScreen().y, 0.5f, 1e-3f);

    m_Target->GetTransform().SetPosition({0, 0, 10});  // in view: hidden, still there
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_TRUE(m_Marker->GetObject().ActiveSelf());
    m_Marker->Deactivate();
    EXPECT_FALSE(m_Marker->GetObject().ActiveSelf());
}

// The world-space XP popup: it rises along its curve, fades its sprite and,
// at twice the speed, is done after about half a second.
TEST_F(WorldMarkerTest, XpPopupRisesFadesAndLeavesAfterItsRun) {
    engine::Object& object = engine::CreateObject("Popup");
    object.SetActive(false);
    object.GetTransform().SetPosition({0, 0, 10});
    auto& sprite = object.AddComponent<engine::MeshRenderer>();
    auto& popup = object.AddComponent<cTextPopupXP>();
    popup.m_Renderer = &sprite;
    popup.m_AnimationSpeed = 2;
    popup.m_RandomXPositionOffsetRange = {0, 0};
    popup.m_RandomYPositionOffsetRange = {0.5f, 0.5f};  // no random offset at all
    popup.m_PositionOffset = {0, 1, 0};
    popup.m_PositionCurve = engine::Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    popup.m_TextAlphaCurve = engine::Curve({{0, 1, -1, -1}, {1, 0, -1, -1}});
    object.SetActive(true);

    Frames(10, 0.02f);  // 0.2 s: 0.4 of the run
    EXPECT_NEAR(popup.Timer(), 0.4f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().Position().y, 0.4f, 1e-3f);
    EXPECT_NEAR(Alpha(sprite), 0.6f, 1e-3f);
    Frames(14, 0.02f);  // 0.48 s in all: still rising
    EXPECT_TRUE(object.ActiveSelf());
    Frames(2, 0.02f);  // past 1 at 0.52 s
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
