// Large pictures (the zone maps) have textures of their own; a long game
// shows one after another, and the atlas must not keep them all.
#include <gtest/gtest.h>

#include "engine/base/file.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/content/assets.h"
#include "engine/render/texture.h"

namespace engine::testing {
namespace {

TEST(SpriteAtlas, LargePicturesAreLetGoOnceUnseen) {
    ASSERT_TRUE(file::Exists(content::PathOf("ui/skin.json"))) << "art/make writes the interface skin";
    SpriteAtlas atlas;
    atlas.SetDensity(0.5f);  // still taller than an atlas page allows
    const char* maps[] = {"zone/SAND_map", "zone/SNOW_map", "zone/JUNGLE_map", "zone/URBAN_map"};

    // Each map is shown for a few frames, then the next one.
    for (const char* map : maps) {
        const Texture* shown = nullptr;
        for (int frame = 0; frame < 3; ++frame) {
            atlas.NewFrame();
            const Sprite* sprite = atlas.Find(map);
            ASSERT_NE(sprite, nullptr) << map;
            ASSERT_NE(sprite->texture, nullptr);
            EXPECT_GT(sprite->texture->Height(), 1024) << map << " is large";
            // A picture asked for on every frame keeps its texture.
            if (shown) {
                EXPECT_EQ(sprite->texture, shown) << map;
            }
            shown = sprite->texture;
        }
        // The one on screen and, at most, the one seen before it.
        EXPECT_LE(atlas.LargePictures(), 2u) << map;
    }
    EXPECT_EQ(atlas.LargePictures(), 2u);

    // Going back costs nothing for the map just left; one dropped earlier is
    // rasterised again.
    atlas.NewFrame();
    EXPECT_NE(atlas.Find("zone/JUNGLE_map"), nullptr);
    atlas.NewFrame();
    EXPECT_NE(atlas.Find("zone/SAND_map"), nullptr);
    atlas.NewFrame();
    EXPECT_EQ(atlas.LargePictures(), 2u);

    // Nothing on screen: only the last one seen stays.
    atlas.NewFrame();
    atlas.NewFrame();
    atlas.NewFrame();
    EXPECT_EQ(atlas.LargePictures(), 1u);

    // Small pictures live in the shared pages and are never let go.
    const Sprite* small = atlas.Find("zone/SAND_day");
    ASSERT_NE(small, nullptr);
    atlas.NewFrame();
    atlas.NewFrame();
    EXPECT_EQ(atlas.Find("zone/SAND_day"), small);
}

}  // namespace
}  // namespace engine::testing
