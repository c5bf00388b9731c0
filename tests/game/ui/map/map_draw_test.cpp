// Draws the interface root's map page offscreen at phone size and writes
// build/map_page.png (git-ignored) to look at; then checks that the next
// mission's play button is what a tap reaches.
#include <gtest/gtest.h>

#include "engine/base/file.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/ui/pages/ui_manager.h"

TEST(MapDraw, TheMapPageDrawsAndItsNextMissionTakesATap) {
    // Both files are probed before anything is opened, so a checkout without the generated art
    // skips cleanly instead of failing later.
    if (!engine::file::Exists(engine::content::PathOf("ui/skin.json")) ||
        !engine::file::Exists(engine::content::PathOf("fonts/Roboto-Black.ttf")))
        GTEST_SKIP() << "art/make and tools/setup/fonts.sh make the skin and fonts";
    Core::ClearSlots();
    engine::Window window;
    engine::WindowSettings settings;
    settings.width = 540;
    settings.height = 1170;  // 9:19.5
    settings.vsync = false;
    ASSERT_TRUE(window.Open(settings)) << "tests draw with SDL_VIDEODRIVER=offscreen";
    // The render target and the read-back both use the drawable size, which can differ from the
    // requested 540 x 1170 on dense displays.
    const engine::IVec2 size = window.DrawableSize();
    {
        // This scope destroys the renderer and then the world while the window is still open, and
        // before the slots are cleared below.
        engine::World world;
        engine::Renderer renderer;
        ASSERT_TRUE(renderer.Init());
        engine::RenderSystem::Of(world).SetTarget(&renderer, size);
        engine::CreateObject("Hub").AddComponent<cTimeManager>().StartGame();
        ASSERT_NE(engine::Instantiate("ui/ui_root"), nullptr);
        ASSERT_TRUE(Core::UIManager);
        Core::UIManager->ShowPage(cPage::ePage::MAP_SCREEN, true);
        // Thirty steps of 1/60 s give half a second of world time for start-up, layout and the
        // page change before the picture is taken.
        for (int i = 0; i < 30; ++i) {
            engine::input::BeginFrame();
            world.Frame(1.0f / 60);
        }
        engine::RenderSystem::Of(world).Draw();
        const engine::Bitmap shot = renderer.ReadFrame(size);
        const std::string folder = engine::content::PathOf("../build");
        ASSERT_TRUE(engine::file::MakeDirectories(folder));
        EXPECT_TRUE(engine::WritePng(shot, engine::file::Join(folder, "map_page.png")));

        engine::EventSystem& events = engine::CanvasSystem::Of(world).Events();
        const auto play = events.ButtonTapPoint("Play");
        ASSERT_TRUE(play.has_value()) << "the next mission's marker";
        // Screen y grows upward here: in a drawable 1170 high the tap point must lie below 585.
        EXPECT_LT(play->y, size.y * 0.5f) << "the first mission of a chapter sits low, within reach";
    }
    Core::ClearSlots();
}
