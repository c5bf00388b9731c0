#include "game/ui/hud/offscreen_indicator_ui.h"

#include "hud_fixture.h"

namespace {

class OffscreenIndicatorTest : public HudFixture {};

TEST_F(OffscreenIndicatorTest, MarkersSitOnTheEdgeAndPointAtTheTarget) {
    cGameplayScreen& hud = MakeHud();
    Frames(1, 0.02f);  // lays the HUD's rect out at 1080 x 1920 reference pixels
    engine::Object& object = Widget("Marker");
    auto& icon = object.AddComponent<engine::Image>();
    auto& marker = object.AddComponent<cOffscreenIndicatorUI>();
    marker.m_Icon = &icon;
    marker.Initialise(hud.m_RootTransformRect.Get(), nullptr);
    engine::Vec2 size = hud.m_RootTransformRect->Size();
    ASSERT_GT(size.y, 0);

    struct Case {
        engine::Vec2 viewport;
        float alpha;
        engine::Vec2 position;  // fractions of the root from its centre
        float degrees;
    };
    const Case cases[] = {
        {{0.5f, 0.9f}, 1, {0, 0.35f}, 180},   // above 0.87: clamped to 0.85, pointing up
        {{0.99f, 0.5f}, 0, {0, 0}, 0},        // inside 0.995: hidden although the clamp stops at 0.975
        {{1.2f, 0.5f}, 1, {0.475f, 0}, 90},   // off to the right
        {{0.5f, -0.5f}, 1, {0, -0.475f}, 0},  // below
    };
    for (const Case& c : cases) {
        marker.Place(c.viewport);
        EXPECT_FLOAT_EQ(icon.GetColor().a, c.alpha) << c.viewport.x << "," << c.viewport.y;
        if (c.alpha == 0) continue;
        engine::Vec2 at = icon.Rect()->AnchoredPosition();
        EXPECT_NEAR(at.x, c.position.x * size.x, 0.5f);
        EXPECT_NEAR(at.y, c.position.y * size.y, 0.5f);
        float z = icon.GetTransform().LocalEulerAngles().z;
        EXPECT_NEAR(std::fmod(z + 360, 360.0f), std::fmod(c.degrees + 360, 360.0f), 0.01f);
    }
}

}  // namespace
