// Draws a page of every script the game is translated to, with a tiny CPU
// blitter, to build/text_page.png (git-ignored): the way to look at what
// the renderer will draw from these quads.
#include "text_fixture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::testing {
namespace {

// Holds an RGB image whose first row is the top one, while callers pass positions with y growing
// upwards. Draw, Band and Fill each flip the row themselves before calling Put.
class Canvas {
public:
    // The size_t cast makes the buffer size multiply in the wider type. The background is put with
    // alpha 1, which replaces the zeroes the vector starts with.
    Canvas(int width, int height, Color background)
        : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height * 3) {
        for (int i = 0; i < width * height; ++i) Put(i, background, 1);
    }

    // Quads are y-up in their box; the box's bottom-left corner sits at (x, y) in y-up page pixels.
    // Returns how many pixels received ink.
    int Draw(const TextMesh& mesh, const GlyphAtlas& atlas, float x, float y) {
        // Only glyph pixels are counted, so a sprite's disc cannot make up for text that failed to
        // draw. A pixel covered by two quads counts twice.
        int inked = 0;
        for (const TextSpriteQuad& sprite : mesh.sprites)
            Fill(sprite.min + Vec2(x, y), sprite.max + Vec2(x, y), sprite.color);
        for (const TextQuad& quad : mesh.quads) {
            const AtlasPage& page = atlas.Page(quad.page);
            // Glyphs are copied one atlas texel to one page pixel, without scaling, so the quad's
            // rounded size also serves as the size of the area read from the atlas.
            const int width = static_cast<int>(std::lround(quad.max.x - quad.min.x));
            const int height = static_cast<int>(std::lround(quad.max.y - quad.min.y));
            // Texture coordinates are fractions of the atlas page: 0.25 on a page 1024 wide is
            // texel 256.
            const int u = static_cast<int>(std::lround(quad.uvMin.x * page.width));
            const int v = static_cast<int>(std::lround(quad.uvMin.y * page.height));
            for (int row = 0; row < height; ++row) {
                for (int column = 0; column < width; ++column) {
                    const float coverage = page.pixels[(v + row) * page.width + u + column] / 255.0f;
                    if (coverage <= 0) continue;
                    const int px = static_cast<int>(x + quad.min.x) + column;
                    // Row 0 is the glyph's top row. On a page 1000 high with the quad's top at
                    // 300, it lands on image row 999 - 299 = 700, and row 1 on 701.
                    const int py = m_Height - 1 - (static_cast<int>(y + quad.max.y) - 1 - row);
                    // Put does no bounds check, so pixels off the page must be skipped here; they
                    // are not counted either.
                    if (px < 0 || py < 0 || px >= m_Width || py >= m_Height) continue;
                    Put(py * m_Width + px, quad.color, coverage * quad.color.a);
                    ++inked;
                }
            }
        }
        return inked;
    }

    // A plain band, y-up page pixels, to show outlines against a light colour.
    void Band(int bottom, int top, Color color) {
        // The top is exclusive: a band from 740 to 1000 fills y 740 to 999, which are image rows
        // 259 down to 0.
        for (int py = std::max(bottom, 0); py < std::min(top, m_Height); ++py)
            for (int px = 0; px < m_Width; ++px) Put((m_Height - 1 - py) * m_Width + px, color, 1);
    }

    // Rows are packed with no padding, hence a stride of three bytes per pixel. The writer returns
    // zero on failure.
    bool Save(const std::string& path) const {
        return stbi_write_png(path.c_str(), m_Width, m_Height, 3, m_Pixels.data(), m_Width * 3) != 0;
    }

private:
    // Blends towards the colour by alpha alone; color.a is not read, so Draw multiplies it in
    // beforehand. White over black at alpha 0.5 gives 127.5, stored as 128. The clamp keeps the
    // result within a byte.
    void Put(int index, const Color& color, float alpha) {
        const float channels[3] = {color.r, color.g, color.b};
        for (int c = 0; c < 3; ++c) {
            const float old = m_Pixels[index * 3 + c] / 255.0f;
            const float mixed = old + (channels[c] - old) * alpha;
            m_Pixels[index * 3 + c] = static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
        }
    }

    // Stands in for a sprite from the canvas's atlas: a disc in the sprite's tint.
    void Fill(Vec2 min, Vec2 max, Color color) {
        const Vec2 centre = (min + max) * 0.5f;
        // The radius comes from the width only, so in a box that is not square the disc still
        // spans the full width.
        const float radius = (max.x - min.x) * 0.5f;
        for (int py = static_cast<int>(min.y); py < static_cast<int>(max.y); ++py) {
            for (int px = static_cast<int>(min.x); px < static_cast<int>(max.x); ++px) {
                const float d = std::hypot(px + 0.5f - centre.x, py + 0.5f - centre.y);
                // Distance is measured from pixel centres and fades over the last pixel: with
                // radius 10, a distance of 9.5 gives alpha 0.5 and 10 gives none.
                const float alpha = std::clamp(radius - d, 0.0f, 1.0f);
                const int row = m_Height - 1 - py;
                if (alpha > 0 && px >= 0 && row >= 0 && px < m_Width && row < m_Height)
                    Put(row * m_Width + px, color, alpha);
            }
        }
    }

    int m_Width, m_Height;
    std::vector<uint8_t> m_Pixels;
};

using TextPage = TextTest;

TEST_F(TextPage, EveryScriptDrawsWithOutline) {
    struct Line {
        const char* text;
        float size;
        TextAlign align;
        const char* language;
    };
    // Japanese and Chinese share code points that are drawn differently, so those rows name a
    // language and the others leave it empty.
    const Line lines[] = {
        {"HOLDFIRE", 110, TextAlign::Center, ""},
        {"<sprite name=\"cash\">12,500  <color=#FFC629>REWARD</color> <sprite name=\"ads\" color=#9B5CF6>x2", 54,
         TextAlign::Center, ""},
        {"Drag to aim, hold to fire. Destroy the convoy before it reaches the base!", 40, TextAlign::Left, ""},
        {"\u041C\u0438\u0441\u0441\u0438\u044F \u0432\u044B\u043F\u043E\u043B\u043D\u0435\u043D\u0430! "
         "\u00C9quipement d\u00E9bloqu\u00E9",
         40, TextAlign::Left, ""},
        {"\u05E9\u05DC\u05D1 12 \u05D4\u05D5\u05E9\u05DC\u05DD \u2014 \u05E7\u05D1\u05DC <sprite name=\"cash\">500", 44,
         TextAlign::Right, ""},
        {"\u0627\u0643\u062A\u0645\u0644\u062A \u0627\u0644\u0645\u0647\u0645\u0629 12", 44, TextAlign::Right, ""},
        {"\u0E20\u0E32\u0E23\u0E01\u0E34\u0E08\u0E2A\u0E33\u0E40\u0E23\u0E47\u0E08 \u0E23\u0E31\u0E1A\u0E23\u0E32"
         "\u0E07\u0E27\u0E31\u0E25",
         44, TextAlign::Left, ""},
        {"\u30DF\u30C3\u30B7\u30E7\u30F3\u5B8C\u4E86\uFF01\u5831\u916C\u3092\u53D7\u3051\u53D6\u308B", 44,
         TextAlign::Left, "ja"},
        {"\u4EFB\u52A1\u5B8C\u6210 \u4EFB\u52D9\u5B8C\u6210 \uC784\uBB34 \uC644\uB8CC", 44, TextAlign::Left, "zh-cn"},
        {"small print at thirty pixels, still outlined", 30, TextAlign::Left, ""},
    };
    Canvas canvas(1080, 1000, Color(0.086f, 0.137f, 0.227f));
    canvas.Band(740, 1000, Color(1.0f, 0.776f, 0.161f));  // the main-action yellow
    // Lines are stacked downwards from here in y-up pixels, starting 20 below the page's top edge.
    float top = 980;
    for (const Line& line : lines) {
        TextSettings settings;
        settings.fontSize = line.size;
        // A box 1000 wide drawn at x 40 leaves a margin of 40 on both sides of the 1080 page.
        settings.box = {1000, 0};
        settings.align = line.align;
        settings.language = line.language;
        // The outline grows with the text: size 110 gets 7.7 and size 30 gets 2.1. The floor of 2
        // would matter only below about size 29.
        settings.outlineWidth = std::max(2.0f, line.size * 0.07f);
        settings.outlineColor = {0.05f, 0.07f, 0.12f, 1};
        const TextMesh mesh = Build(line.text, settings);
        EXPECT_EQ(mesh.missingGlyphs, 0) << line.text;
        // Draw takes the bottom-left corner of the box, so the line's height and the gap of 18
        // come off before drawing.
        top -= mesh.size.y + 18;
        EXPECT_GT(canvas.Draw(mesh, System().Atlas(), 40, top), 200) << line.text;
    }
    // Draw clips silently at the page's edge, so lines running off the bottom are caught by this
    // check.
    EXPECT_GT(top, 0) << "the page is too short for its lines";
    const std::string folder = file::Join(ContentRoot(), "../build");
    // The image writer does not create folders, so the folder has to exist before Save.
    ASSERT_TRUE(file::MakeDirectories(folder));
    EXPECT_TRUE(canvas.Save(file::Join(folder, "text_page.png")));
}

}  // namespace
}  // namespace engine::testing
