/*
 * Opens real windows through the Window class and checks their size, their closing and their
 * failure path. The second test swaps the SDL video driver through the environment, which the
 * whole process shares, so it restores the earlier value.
 */
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/keep_driver_loaded.h"

namespace engine {
namespace {

TEST(Window, OpensPortraitWithGlEs3Offscreen) {
    Window window;
    WindowSettings settings;
    settings.width = 120;
    settings.height = 260;
    ASSERT_TRUE(window.Open(settings));
    testing::KeepDriverLoaded();
    EXPECT_EQ(window.Size(), IVec2(120, 260));
    // Equal to the window size, so one point is one pixel here.
    EXPECT_EQ(window.DrawableSize(), IVec2(120, 260));
    EXPECT_NE(window.Id(), 0u);
    window.Swap();
    window.Close();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_TRUE(window.Open(settings)) << "a window can open again after closing";
}

TEST(Window, WithoutADisplayFailsWithOneClearMessage) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer from getenv.
    std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    Window window;
    log::Capture capture;
    EXPECT_FALSE(window.Open({}));
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(capture.Count(log::Level::Error), 1u);
    EXPECT_TRUE(capture.Contains("Cannot open a window"));
    // A variable that was unset is removed again, since an empty value is not the same as none.
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace engine
