/*
 * Feeds marked-up strings to the parser and checks which characters, sprites and colours come out,
 * then checks UTF-8 decoding and encoding on their own. Shown flattens a parse result to plain
 * bytes for comparing text; the other tests read the characters and sprites directly.
 */
#include <gtest/gtest.h>

#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Each sprite placeholder becomes '#', so a sprite followed by 100 compares as "#100". A '#' typed
// in the input would look the same.
std::string Shown(const RichText& rich) {
    std::u32string codes = rich.Codes();
    for (char32_t& code : codes)
        if (code == kSpriteCharacter) code = U'#';
    return EncodeUtf8(codes);
}

TEST(RichText, TagsBecomeStylesAndTheRestShowsAsWritten) {
    struct Case {
        const char* input;
        bool rich;
        const char* shown;
    };
    // A tag that fails to parse stays as text, yet its closing tag is still dropped: GG is not
    // hexadecimal, so that row keeps "<color=#GG0000>" and loses "</color>". The last row turns
    // markup off, and nothing is removed.
    const Case cases[] = {
        {"<sprite name=\"cash\">100", true, "#100"},
        {"<sprite color=#000000 name=\"cash\"></color>5", true, "#5"},  // stray closing tag dropped
        {"a</color>b</b>c", true, "abc"},
        {"<b>bold</b>", true, "bold"},
        {"<color=#FF0000>red</color> plain", true, "red plain"},
        {"1 < 2 > 0", true, "1 < 2 > 0"},
        {"<size=40>big", true, "<size=40>big"},  // not ours: shown as written
        {"<color=#GG0000>x</color>", true, "<color=#GG0000>x"},
        {"<sprite>", true, "<sprite>"},  // a sprite needs a name
        {"unclosed <color=#FF0000", true, "unclosed <color=#FF0000"},
        {"<sprite name=\"cash\"><color=#FF0000>x</color>", false, "<sprite name=\"cash\"><color=#FF0000>x</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(ParseRichText(c.input, c.rich)), c.shown) << c.input;
    }
}

TEST(RichText, SpritesKeepNameAndOptionalColour) {
    // The name may be quoted, bare, or given straight after "sprite=". The space between the first
    // two tags is character 1, so the second sprite is character 2.
    const RichText rich = ParseRichText("<sprite name=\"cash\"> <sprite name=ads color=#000000><sprite=\"gold\">");
    ASSERT_EQ(rich.sprites.size(), 3u);
    EXPECT_EQ(rich.sprites[0].name, "cash");
    EXPECT_FALSE(rich.sprites[0].color);
    EXPECT_EQ(rich.sprites[1].name, "ads");
    ASSERT_TRUE(rich.sprites[1].color);
    EXPECT_EQ(*rich.sprites[1].color, Color(0, 0, 0, 1));
    EXPECT_EQ(rich.sprites[2].name, "gold");
    EXPECT_EQ(rich.characters[0].sprite, 0);
    EXPECT_EQ(rich.characters[1].sprite, -1);
    EXPECT_EQ(rich.characters[2].sprite, 1);
}

TEST(RichText, ColourSpansNestAndCloseInOrder) {
    // Closing a span returns to the colour around it: d is red again after the green c, and e has
    // none.
    const RichText rich = ParseRichText("a<color=#FF0000>b<color=#00FF00>c</color>d</color>e</color>f");
    ASSERT_EQ(Shown(rich), "abcdef");
    const auto& c = rich.characters;
    EXPECT_FALSE(c[0].color);
    EXPECT_EQ(*c[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(*c[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(*c[3].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(c[4].color);
    EXPECT_FALSE(c[5].color);
}

TEST(RichText, ReservedSpriteCharacterInTextIsNotASprite) {
    // The three escaped bytes encode U+FFFC.
    const RichText rich = ParseRichText("x\xEF\xBF\xBCy");
    EXPECT_TRUE(rich.sprites.empty());
    EXPECT_NE(rich.characters[1].code, kSpriteCharacter);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"a\u00E9\u20AC\U0001F600");
    EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");                      // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    // One replacement is expected for each of the three bytes, not one for the whole sequence.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
    EXPECT_EQ(EncodeUtf8(U"\u05E9\u0E2A\u3053"), "\xD7\xA9\xE0\xB8\xAA\xE3\x81\x93");
}

}  // namespace
}  // namespace engine
