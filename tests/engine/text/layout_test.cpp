/*
 * Checks text layout from end to end: parsing rich text, shaping it into glyphs, breaking lines,
 * and placing quads, sprites and character spans in a mesh. Character numbers follow the order in
 * which the text is typed, while positions follow the order in which it is read on screen, and
 * many tests compare the two. LeftOf, Left and Right reduce a mesh to the edges those comparisons
 * need. Positions have y growing upwards. Glyphs stay in the fixture's atlas between builds, so
 * the tests on dirty pages pick font sizes of their own.
 */
#include "engine/text/line_breaker.h"
#include "engine/text/shaped_text.h"
#include "text_fixture.h"

#include <algorithm>
#include <limits>
#include <map>

namespace engine::testing {
namespace {

// Leftmost quad edge for each character drawn.
std::map<int, float> LeftOf(const TextMesh& mesh) {
    // One character may own several quads, for example an outline and its glyph, so the smallest
    // edge wins. Characters without ink, such as spaces, get no entry, and at() throws for them.
    std::map<int, float> left;
    for (const TextQuad& quad : mesh.quads) {
        auto [it, added] = left.emplace(quad.character, quad.min.x);
        if (!added) it->second = std::min(it->second, quad.min.x);
    }
    return left;
}

float Right(const TextMesh& mesh) {
    // Stays at this value when the mesh has no quads.
    float right = -1e9f;
    for (const TextQuad& quad : mesh.quads) right = std::max(right, quad.max.x);
    return right;
}

float Left(const TextMesh& mesh) {
    float left = 1e9f;
    for (const TextQuad& quad : mesh.quads) left = std::min(left, quad.min.x);
    return left;
}

using Layout = TextTest;

TEST_F(Layout, HebrewRunsRightToLeftWithItsNumberLeftToRight) {
    // "shalom 123 olam": logical order, as a translator types it.
    const TextMesh mesh = Build("\u05E9\u05DC\u05D5\u05DD 123 \u05E2\u05D5\u05DC\u05DD");
    // The indices count typed characters: 0 to 3 are the first word, 5 to 7 the digits, 9 to 12
    // the last word, with spaces at 4 and 8.
    const auto left = LeftOf(mesh);
    ASSERT_EQ(mesh.missingGlyphs, 0);
    // The first word is rightmost, the digits read left to right in the middle, the last word is leftmost.
    EXPECT_GT(left.at(0), left.at(3));
    EXPECT_GT(left.at(3), left.at(7));
    EXPECT_LT(left.at(5), left.at(6));
    EXPECT_LT(left.at(6), left.at(7));
    EXPECT_GT(left.at(5), left.at(9));
}

TEST_F(Layout, ArabicLettersTakeTheirJoinedForms) {
    const FontChain& fonts = System().Fonts();
    const ShapedText alone = Shape(fonts, ParseRichText("\u0633"), {});
    const ShapedText word = Shape(fonts, ParseRichText("\u0633\u0644\u0627\u0645"), {});
    ASSERT_EQ(alone.glyphs.size(), 1u);
    // The exact glyph count is left open, because lam and alef may join into a single glyph.
    ASSERT_FALSE(word.glyphs.empty());
    EXPECT_EQ(word.missing, 0);
    // Right to left: the first letter of the word is the last glyph, in its initial form.
    const ShapedGlyph& first = word.glyphs.back();
    EXPECT_EQ(first.character, 0);
    EXPECT_NE(first.glyph, alone.glyphs[0].glyph);
    // In the Unicode bidirectional algorithm an odd level means right to left.
    EXPECT_EQ(word.runs.front().level & 1, 1);
}

TEST_F(Layout, OtherScriptsComeFromTheFallbackFaces) {
    const FontChain& fonts = System().Fonts();
    const char* samples[] = {"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35 \u0E04\u0E23\u0E31\u0E1A",  // Thai
                             "\u3053\u3093\u306B\u3061\u306F\u4E16\u754C",                     // Japanese
                             "\uC548\uB155\uD558\uC138\uC694",                                 // Korean
                             "\u041F\u0440\u0438\u0432\u0435\u0442",                           // Russian
                             "\u05E9\u05DC\u05D5\u05DD",
                             "\u0645\u0631\u062D\u0628\u0627"};
    for (const char* sample : samples) {
        const ShapedText shaped = Shape(fonts, ParseRichText(sample), {});
        // Two checks work together: the shaper's own count of missing characters, and glyph 0,
        // which fonts reserve for the .notdef box.
        EXPECT_EQ(shaped.missing, 0) << sample;
        for (const ShapedGlyph& glyph : shaped.glyphs) EXPECT_NE(glyph.glyph, 0u) << sample << " has a .notdef box";
        EXPECT_FALSE(Build(sample).quads.empty()) << sample;
    }
    // Latin and Cyrillic keep the display face.
    for (const ShapedGlyph& glyph : Shape(fonts, ParseRichText("Play \u0418\u0433\u0440\u0430"), {}).glyphs)
        EXPECT_EQ(glyph.font, 0);
    EXPECT_EQ(Build("\U0010FFFD").missingGlyphs, 1);  // private use: no face has it
}

TEST_F(Layout, WrapsAtSpacesAndBetweenJapaneseCharacters) {
    TextSettings settings;
    settings.fontSize = 40;
    // A height of zero sets no limit, which is why several lines below still do not count as
    // overflowing.
    settings.box = {300, 0};
    const TextMesh wrapped = Build("Drag to aim and hold to fire at the enemy", settings);
    EXPECT_GE(wrapped.lineCount, 3);
    // Half a unit of slack allows for glyph edges that do not fall exactly on the box.
    EXPECT_LE(Right(wrapped), 300.5f);
    EXPECT_GE(Left(wrapped), -0.5f);
    EXPECT_FALSE(wrapped.overflows);
    EXPECT_GT(wrapped.preferred.x, 300);  // the unwrapped width, for fitters

    settings.wrap = false;
    const TextMesh single = Build("Drag to aim and hold to fire at the enemy", settings);
    EXPECT_EQ(single.lineCount, 1);
    EXPECT_TRUE(single.overflows);
    // The preferred width ignores wrapping, so it equals the width of the same text laid out on
    // one line.
    EXPECT_FLOAT_EQ(single.size.x, wrapped.preferred.x);

    settings.wrap = true;
    // The sentence holds no spaces, so a second line is possible only if breaks are allowed
    // between characters.
    const TextMesh japanese =
        Build("\u6575\u3092\u72D9\u3063\u3066\u6307\u3092\u96E2\u3055\u305A\u306B\u64C3\u3064", settings);
    EXPECT_GE(japanese.lineCount, 2);
    EXPECT_LE(Right(japanese), 300.5f);
    // The empty line between the two newlines counts as well.
    EXPECT_EQ(Build("one\ntwo\n\nfour", settings).lineCount, 4);
}

TEST_F(Layout, LinesNeverStartWithClosingPunctuation) {
    const FontChain& fonts = System().Fonts();
    const ShapedText shaped = Shape(fonts, ParseRichText("\u3042\u3044\u3046\u3048\u3002\u304A"), {});
    const float perCharacter = shaped.advance[0];
    // The width holds four characters, so a plain break would put the full stop, index 4, at the
    // start of line two. The break moves back by one instead and leaves characters 0 to 2 on the
    // first line.
    const LineBreaks breaks = BreakLines(shaped, perCharacter * 4.5f);
    ASSERT_EQ(breaks.lines.size(), 2u);
    EXPECT_EQ(breaks.lines[1].begin, 3);  // the full stop stays with the character before it
}

TEST_F(Layout, AutoSizePicksTheLargestSizeThatFits) {
    TextSettings settings;
    settings.autoSize = true;
    settings.minSize = 10;
    settings.maxSize = 90;
    settings.box = {400, 160};
    // A short word fits even at the upper limit, so the result is exactly maxSize.
    EXPECT_EQ(Build("PLAY", settings).fontSize, 90);

    const std::string text = "Complete the mission without losing a single carrier";
    const TextMesh fitted = Build(text, settings);
    ASSERT_GT(fitted.fontSize, 10);
    ASSERT_LT(fitted.fontSize, 90);
    EXPECT_FALSE(fitted.overflows);
    EXPECT_LE(fitted.size.y, 160);

    // Fitting alone does not show that the size is the largest. One unit more has to overflow in
    // the same box.
    TextSettings larger = settings;
    larger.autoSize = false;
    larger.fontSize = fitted.fontSize + 1;
    EXPECT_TRUE(Build(text, larger).overflows);

    // A word wider than the box shrinks the text rather than being cut.
    settings.box = {200, 400};
    // Wrapping cannot help a single word, so the width must limit the size even though the box has
    // plenty of height.
    const TextMesh word = Build("Supercalifragilistic", settings);
    EXPECT_FALSE(word.overflows);
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_LE(Right(word), 200.5f);
}

TEST_F(Layout, AlignmentPlacesLinesInTheBox) {
    TextSettings settings;
    settings.box = {600, 200};
    const float width = Build("Armory", settings).size.x;
    settings.align = TextAlign::Right;
    // The slack of 4 covers the blank margin that glyphs carry beside their ink, since quads are
    // measured rather than advances.
    EXPECT_NEAR(Right(Build("Armory", settings)), 600, 4);
    settings.align = TextAlign::Center;
    const TextMesh centred = Build("Armory", settings);
    EXPECT_NEAR((Left(centred) + Right(centred)) * 0.5f, 300, 4);
    EXPECT_GT(width, 0);

    // Takes the highest edge of the word. The default places the text at the top, so that edge
    // falls between 160 and 200 in a box 200 high.
    const float top = std::max_element(centred.quads.begin(), centred.quads.end(), [](auto& a, auto& b) {
                          return a.max.y < b.max.y;
                      })->max.y;
    EXPECT_LE(top, 200);
    EXPECT_GT(top, 160);
    settings.verticalAlign = TextVerticalAlign::Bottom;
    for (const TextQuad& quad : Build("Armory", settings).quads) EXPECT_LT(quad.max.y, 60);
}

TEST_F(Layout, LineSpacingWidensTheBlock) {
    TextSettings settings;
    const float plain = Build("a\nb", settings).size.y;
    settings.lineSpacing = 0.5f;
    // The spacing is a fraction of the font size and is added once between two lines, so 0.5 adds
    // half the font size.
    EXPECT_NEAR(Build("a\nb", settings).size.y - plain, settings.fontSize * 0.5f, 0.01f);
}

TEST_F(Layout, VisibleCharactersRevealWithoutMovingAnything) {
    TextSettings settings;
    settings.box = {300, 0};
    const std::string text = "Wave <sprite name=\"cash\"> two";
    const TextMesh full = Build(text, settings);
    // Four letters, a space, the sprite as one character, another space and three letters make
    // ten.
    EXPECT_EQ(full.characterCount, 10);
    // Shows characters 0 to 4; the sprite is number 5 and stays hidden. The whole text is still
    // laid out, so the quads that remain match the full mesh index for index.
    settings.visibleCharacters = 5;
    const TextMesh partial = Build(text, settings);
    EXPECT_TRUE(partial.sprites.empty());
    ASSERT_EQ(partial.quads.size(), 4u);  // W, a, v, e; the space has no ink
    for (size_t i = 0; i < partial.quads.size(); ++i) {
        EXPECT_EQ(partial.quads[i].min, full.quads[i].min);
        EXPECT_LT(partial.quads[i].character, 5);
    }
    settings.visibleCharacters = 6;
    EXPECT_EQ(Build(text, settings).sprites.size(), 1u);
    // Zero hides everything; it does not mean that there is no limit.
    settings.visibleCharacters = 0;
    EXPECT_TRUE(Build(text, settings).quads.empty());
}

TEST_F(Layout, SpritesSitInTheLineWithTheirColour) {
    TextSettings settings;
    settings.fontSize = 40;
    const TextMesh mesh = Build("<sprite name=\"cash\">250 <sprite name=\"ads\" color=#000000>", settings);
    ASSERT_EQ(mesh.sprites.size(), 2u);
    const TextSpriteQuad& cash = mesh.sprites[0];
    EXPECT_EQ(cash.name, "cash");
    EXPECT_EQ(cash.color, Color(1, 1, 1, 1));
    EXPECT_EQ(mesh.sprites[1].color, Color(0, 0, 0, 1));
    // A sprite is as tall as the font size.
    EXPECT_NEAR(cash.max.y - cash.min.y, 40, 1);
    // Left of the digits, and level with them.
    const TextQuad& two = mesh.quads.front();
    EXPECT_LE(cash.max.x, two.min.x + 1);
    EXPECT_LT(cash.min.y, two.min.y + 2);
    EXPECT_GT(cash.max.y, two.max.y - 2);
}

TEST_F(Layout, SpritesTakeTheWidthTheCanvasGivesThem) {
    TextSettings settings;
    settings.fontSize = 40;
    // Uses its own system because the aspect function set below would otherwise stay behind in the
    // fixture's.
    TextSystem system;
    ASSERT_TRUE(system.Fonts().Add(file::Join(FontFolder(), "Roboto-Black.ttf")));
    const std::string text = "<sprite name=\"ADS_B\">1";
    const TextMesh square = system.Build(text, settings);
    system.SetSpriteAspect([](const std::string& name) { return name == "ADS_B" ? 2.0f : 1.0f; });
    const TextMesh wide = system.Build(text, settings);
    ASSERT_EQ(wide.sprites.size(), 1u);
    // An aspect of 2 at font size 40 gives 80 by 40. Without the function the sprite is square, so
    // the digit after it moves by 80 - 40 = 40.
    EXPECT_NEAR(wide.sprites[0].max.x - wide.sprites[0].min.x, 80, 1);
    EXPECT_NEAR(wide.sprites[0].max.y - wide.sprites[0].min.y, 40, 1);
    EXPECT_NEAR(wide.quads[0].min.x - square.quads[0].min.x, 40, 1);  // the digit moves over
}

TEST_F(Layout, ColourTagsTintTheirSpan) {
    TextSettings settings;
    settings.color = {1, 1, 1, 0.5f};
    const TextMesh mesh = Build("a<color=#FF0000>b</color>c", settings);
    ASSERT_EQ(mesh.quads.size(), 3u);
    EXPECT_EQ(mesh.quads[0].color, Color(1, 1, 1, 0.5f));
    // The tag gives no alpha, so its red is combined with the 0.5 from the settings. The closing
    // tag brings back the original colour.
    EXPECT_EQ(mesh.quads[1].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(mesh.quads[2].color, Color(1, 1, 1, 0.5f));
}

TEST_F(Layout, OutlinesComeFirstAndSurroundTheirGlyphs) {
    TextSettings settings;
    settings.fontSize = 40;
    settings.outlineWidth = 3;
    settings.outlineColor = {0.1f, 0.1f, 0.2f, 1};
    const TextMesh mesh = Build("Go", settings);
    ASSERT_EQ(mesh.quads.size(), 4u);
    // Quads 0 and 1 are the outlines and 2 and 3 the glyphs, in the same character order. Drawn in
    // list order, no outline can cover a neighbouring letter.
    for (int i = 0; i < 2; ++i) {
        const TextQuad& outline = mesh.quads[i];
        const TextQuad& glyph = mesh.quads[i + 2];
        EXPECT_EQ(outline.color, settings.outlineColor);
        EXPECT_EQ(outline.character, glyph.character);
        EXPECT_NEAR(glyph.min.x - outline.min.x, 3, 1);
        EXPECT_NEAR(outline.max.y - glyph.max.y, 3, 1);
    }
}

TEST_F(Layout, AtlasIsDirtyOnlyWhenNewGlyphsArrive) {
    TextSettings settings;
    settings.fontSize = 57;  // a size no other test uses
    Build("Holdfire", settings);
    GlyphAtlas& atlas = System().Atlas();
    ASSERT_GT(atlas.PageCount(), 0);
    ASSERT_TRUE(atlas.AnyDirty());
    // Marks the pages as uploaded, so that what is dirty afterwards comes from the builds below.
    for (int page = 0; page < atlas.PageCount(); ++page) atlas.ClearDirty(page);
    Build("Holdfire", settings);
    EXPECT_FALSE(atlas.AnyDirty());
    Build("Holdfire!", settings);
    EXPECT_TRUE(atlas.AnyDirty());
}

TEST_F(Layout, CharacterSpansGiveCaretPlaces) {
    TextSettings settings;
    settings.box = {800, 0};
    settings.wrap = false;
    const TextMesh latin = Build("ab c ", settings);
    ASSERT_EQ(latin.characters.size(), 5u);
    // Neighbouring spans share an edge, so a caret between two characters has one position, spaces
    // included.
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(latin.characters[i].left, latin.characters[i - 1].right, 0.01f) << i;
    EXPECT_GT(latin.characters[4].right, latin.characters[4].left) << "a trailing space still has room for a caret";
    ASSERT_EQ(latin.lines.size(), 1u);
    // The end is exclusive and takes in the trailing space.
    EXPECT_EQ(latin.lines[0].end, 5);

    // Right to left: each later character lies further left, the trailing space last of all.
    const TextMesh hebrew = Build("\u05E9\u05DC\u05D5\u05DD ", settings);
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(hebrew.characters[i].right, hebrew.characters[i - 1].left, 0.01f) << i;
}

TEST_F(Layout, WrappedHebrewKeepsReadingOrderAcrossLines) {
    TextSettings settings;
    settings.box = {260, 0};
    settings.align = TextAlign::Right;
    // Five words; the first must open the first line, at its right end.
    const std::string text =
        "\u05E9\u05DC\u05D1 \u05E8\u05D0\u05E9\u05D5\u05DF \u05D4\u05D5\u05E9\u05DC\u05DD "
        "\u05E7\u05D1\u05DC \u05E4\u05E8\u05E1";
    // Lines must be broken in typing order and turned right to left one by one. Reversing the
    // whole paragraph first would put the last words on the first line.
    const TextMesh mesh = Build(text, settings);
    ASSERT_GE(mesh.lineCount, 2);
    EXPECT_EQ(mesh.characters.front().line, 0);
    EXPECT_EQ(mesh.characters.back().line, mesh.lineCount - 1);
    // With right alignment the first character ends at the right edge of the box, 260.
    EXPECT_NEAR(mesh.characters.front().right, 260, 1);
    for (const TextCharacterSpan& span : mesh.characters) EXPECT_GE(span.left, -0.5f);
}

TEST_F(Layout, MeasureMatchesBuildAndDrawsNothing) {
    TextSettings settings;
    settings.fontSize = 61;  // a size no other test uses
    settings.box = {500, 0};
    const std::string text = "Measure me without touching the atlas";
    const int pages = System().Atlas().PageCount();
    // Pages left dirty by earlier builds would make the check after Measure fail for the wrong
    // reason.
    for (int page = 0; page < pages; ++page) System().Atlas().ClearDirty(page);
    const TextMesh measured = System().Measure(text, settings);
    EXPECT_FALSE(System().Atlas().AnyDirty());
    EXPECT_TRUE(measured.quads.empty());
    const TextMesh built = Build(text, settings);
    // Exact equality is intended: callers that size a box with Measure need the same numbers when
    // the text is built.
    EXPECT_EQ(measured.size, built.size);
    EXPECT_EQ(measured.preferred, built.preferred);
    EXPECT_EQ(measured.lineCount, built.lineCount);
}

TEST_F(Layout, ControlCharactersAndOddSizesAreHarmless) {
    TextSettings settings;
    // The tab and the control character draw nothing and are not counted as missing, and "\r\n"
    // makes one line break, which leaves three quads on two lines.
    const TextMesh mesh = Build("a\tb\r\nc\x01", settings);
    EXPECT_EQ(mesh.missingGlyphs, 0);
    EXPECT_EQ(mesh.lineCount, 2);
    EXPECT_EQ(mesh.quads.size(), 3u);
    // Zero, negative, huge and NaN sizes must end up between 1 and 1024. A NaN that slipped
    // through would fail both comparisons.
    for (float size : {0.0f, -5.0f, 1e12f, std::numeric_limits<float>::quiet_NaN()}) {
        settings.fontSize = size;
        const TextMesh odd = Build("Odd", settings);
        EXPECT_GE(odd.fontSize, 1);
        EXPECT_LE(odd.fontSize, 1024);
    }
    settings.autoSize = true;
    // The search for a size must also cope with unusable limits and still settle on one that fits
    // the box.
    settings.minSize = std::numeric_limits<float>::quiet_NaN();
    settings.maxSize = 1e30f;
    settings.box = {300, 100};
    EXPECT_FALSE(Build("Odd", settings).overflows);
    EXPECT_TRUE(Build("", settings).quads.empty());
}

}  // namespace
}  // namespace engine::testing
