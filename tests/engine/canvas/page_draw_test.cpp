// Builds the fixture page from its JSON template, draws it offscreen at phone
// size and writes build/canvas_page.png (git-ignored) to look at; then checks
// what a player would: the texts have every glyph, the main button shows its
// yellow and answers a tap, and the list scrolls.
#include <gtest/gtest.h>

#include "engine/base/file.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <cstdlib>

namespace engine::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

void EnsureFonts() {
    if (file::Exists(content::PathOf("fonts/Roboto-Black.ttf"))) return;
    const std::string script = content::PathOf("../tools/setup/fonts.sh");
    if (file::Exists(script)) {
        ASSERT_EQ(std::system(("\"" + script + "\"").c_str()), 0);
    }
}

TEST(CanvasPage, FixturePageDrawsAndAnswersTaps) {
    EnsureFonts();
    ASSERT_TRUE(file::Exists(content::PathOf("ui/skin.json"))) << "art/make writes the interface skin";
    Window window;
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    ASSERT_TRUE(window.Open(settings)) << "tests draw with SDL_VIDEODRIVER=offscreen";
    const IVec2 size = window.DrawableSize();
    {
        World world;
        Renderer renderer;
        ASSERT_TRUE(renderer.Init());
        RenderSystem::Of(world).SetTarget(&renderer, size);
        Object* page = Instantiate("fixture/page");
        ASSERT_NE(page, nullptr);
        Transform* play = page->GetTransform().Find("Play");
        ASSERT_NE(play, nullptr);
        int clicks = 0;
        play->GetObject().GetComponent<Button>()->OnClick().Add([&] { ++clicks; });
        auto frame = [&] {
            input::BeginFrame();
            world.Frame(1.0f / 60);
        };
        frame();
        frame();

        std::vector<Text*> texts;
        page->GetComponentsInChildren<Text>(texts);
        for (Text* text : texts) EXPECT_EQ(text->Mesh().missingGlyphs, 0) << text->GetText();

        RenderSystem::Of(world).Draw();
        const Bitmap shot = renderer.ReadFrame(size);
        const std::string folder = content::PathOf("../build");
        ASSERT_TRUE(file::MakeDirectories(folder));
        EXPECT_TRUE(WritePng(shot, file::Join(folder, "canvas_page.png")));

        // The button's middle is the main-action yellow.
        EventSystem& events = CanvasSystem::Of(world).Events();
        const auto middle = events.ButtonTapPoint("Play");
        ASSERT_TRUE(middle.has_value());
        const Color colour = shot.Pixel(int(middle->x), size.y - 1 - int(middle->y + 25));
        EXPECT_GT(colour.r, 0.8f);
        EXPECT_GT(colour.g, 0.6f);
        EXPECT_LT(colour.b, 0.4f);
        ASSERT_TRUE(events.PressButton("Play"));
        frame();
        frame();
        EXPECT_EQ(clicks, 1);

        // Rows beyond the view cannot be pressed until the list is scrolled to them.
        EXPECT_FALSE(events.ButtonTapPoint("Row30").has_value());
        page->GetTransform().Find("List")->GetObject().GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
        frame();
        EXPECT_TRUE(events.ButtonTapPoint("Row30").has_value());
        EXPECT_FALSE(events.ButtonTapPoint("Row1").has_value());
        RenderSystem::Of(world).SetTarget(nullptr, size);
    }
    window.Close();
}

}  // namespace
}  // namespace engine::testing
