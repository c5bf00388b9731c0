/*
 * Checks that the atlas packs glyph bitmaps without overlap, opens further pages, refuses what
 * cannot fit, and can be emptied and filled again. The first test drives a small GlyphAtlas
 * directly and inspects its pixels. The second goes through TextSystem, where built meshes refer
 * to atlas pages by number and must be rebuilt once those pages are dropped.
 */
#include <gtest/gtest.h>

#include "engine/text/glyph_atlas.h"
#include "text_fixture.h"

#include <vector>

namespace engine::testing {
namespace {

// Strict comparisons mean that touching edges do not overlap: a rectangle at x 0 with width 5 and
// one at x 5 are apart.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GlyphAtlas, PacksWithoutOverlapAndOpensPagesWhenFull) {
    GlyphAtlas atlas(64);
    std::vector<AtlasSlot> slots;
    for (int i = 0; i < 40; ++i) {
        const int width = 5 + i % 7, height = 6 + i % 5;
        // Fill values run from 1 to 40, so a pixel left at zero or overwritten by another glyph
        // shows up. Sizes vary from 5 to 11 wide and 6 to 10 high.
        std::vector<uint8_t> pixels(size_t(width) * height, static_cast<uint8_t>(i + 1));
        const AtlasSlot slot = atlas.Insert(pixels.data(), width, height, width);
        ASSERT_GE(slot.page, 0);
        for (const AtlasSlot& other : slots) {
            if (other.page == slot.page) {
                EXPECT_FALSE(Overlap(other.rect, slot.rect)) << i;
            }
        }
        // The pixels landed where the slot says, and the dirty rectangle covers them.
        const AtlasPage& page = atlas.Page(slot.page);
        // Looks at the bottom-right pixel, the one that goes wrong first if rows are copied with
        // the wrong stride.
        EXPECT_EQ(page.pixels[(slot.rect.y + height - 1) * page.width + slot.rect.x + width - 1], i + 1);
        EXPECT_LE(page.dirty.x, slot.rect.x);
        EXPECT_GE(page.dirty.x + page.dirty.width, slot.rect.x + width);
        slots.push_back(slot);
    }
    EXPECT_GT(atlas.PageCount(), 1);

    std::vector<uint8_t> huge(size_t(80) * 80, 255);
    EXPECT_EQ(atlas.Insert(huge.data(), 80, 80, 80).page, -1) << "larger than a page: refused, not overrun";
    EXPECT_EQ(atlas.Insert(nullptr, 0, 0, 0).page, -1);
}

using GlyphRelease = TextTest;

TEST_F(GlyphRelease, FullAtlasIsDroppedAndTextsDrawAgain) {
    TextSystem system(128);
    ASSERT_TRUE(system.Fonts().Add(file::Join(FontFolder(), "Roboto-Black.ttf")));
    TextSettings settings;
    // Ten font sizes need separate bitmaps for the same letters, which fills several pages. More
    // than two are needed for the release below to have an effect.
    for (int size = 20; size < 60; size += 4) {
        settings.fontSize = static_cast<float>(size);
        system.Build("The quick brown fox", settings);
    }
    ASSERT_GT(system.Atlas().PageCount(), 2);
    // The argument is a page limit: under it nothing is dropped and the result is false.
    EXPECT_FALSE(system.ReleaseGlyphsOver(100));
    const uint32_t generation = system.Atlas().Generation();
    EXPECT_TRUE(system.ReleaseGlyphsOver(2));
    EXPECT_EQ(system.Atlas().PageCount(), 0);
    // A changed generation is how a holder of older quads can tell that their page numbers no
    // longer apply.
    EXPECT_NE(system.Atlas().Generation(), generation);
    const TextMesh again = system.Build("The quick brown fox", settings);
    ASSERT_FALSE(again.quads.empty());
    // A glyph position remembered from before the release could name a page that no longer exists.
    for (const TextQuad& quad : again.quads) EXPECT_LT(quad.page, system.Atlas().PageCount());
}

}  // namespace
}  // namespace engine::testing
