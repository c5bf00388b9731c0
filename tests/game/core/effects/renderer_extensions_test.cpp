/*
 * Checks the visibility of canvas cards by how many of their corners lie on screen.
 */
#include "game/core/effects/renderer_extensions.h"

#include "engine/canvas/canvas_fixture.h"

namespace {

using RendererExtensionsTest = engine::testing::CanvasTest;

TEST_F(RendererExtensionsTest, ACardHalfOffScreenIsVisibleButNotFully) {
    // Reference 1080 x 1920 on a 540 x 960 screen.
    engine::RectTransform& inside = Centred("Inside", nullptr, {0, 0}, {400, 400});
    // Centred on the right edge at x 540, the card spans 340 to 740, so its two left corners are
    // on screen and its two right ones are off.
    engine::RectTransform& edge = Centred("Edge", nullptr, {540, 0}, {400, 400});
    engine::RectTransform& gone = Centred("Gone", nullptr, {2000, 0}, {400, 400});
    Frame();
    EXPECT_TRUE(RendererExtensions::IsFullyVisibleFrom(inside));
    EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(edge), 2);
    EXPECT_TRUE(RendererExtensions::IsVisibleFrom(edge));
    EXPECT_FALSE(RendererExtensions::IsFullyVisibleFrom(edge));
    EXPECT_FALSE(RendererExtensions::IsVisibleFrom(gone));
}

}  // namespace
