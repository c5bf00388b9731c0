// What a text element asks for and what it gets back. All lengths are
// screen pixels; the output is in the element's box, with the origin at its
// bottom-left corner and y up, like the rest of the interface.
#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom };

struct TextSettings {
    float fontSize = 36;
    // With auto-size the largest whole size from minSize to maxSize that fits the box is used.
    bool autoSize = false;
    float minSize = 18;
    float maxSize = 72;
    Vec2 box{0, 0};  // a width of 0 is unbounded, and so is a height of 0
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 0;       // added between lines, in ems; may be negative
    int visibleCharacters = -1;  // shown in reading order; -1 shows all
    Color color{1, 1, 1, 1};
    float outlineWidth = 0;  // pixels around each glyph, drawn beneath it
    Color outlineColor{0, 0, 0, 1};
    bool richText = true;      // off shows tags as written
    bool rightToLeft = false;  // forces the paragraph direction; else the first strong letter decides
    std::string language;      // e.g. "ja", "zh-cn", "ko": regional forms of shared characters
};

// One textured rectangle: uv (0, 0) is the first pixel of the atlas page,
// and uvMin belongs to the top-left corner of the rectangle.
struct TextQuad {
    Vec2 min, max;
    Vec2 uvMin, uvMax;
    Color color;
    int page = 0;
    int character = 0;  // index of the character it draws, for effects
};

// An inline icon for the canvas to draw from its sprite atlas.
struct TextSpriteQuad {
    std::string name;
    Vec2 min, max;
    Color color;  // white unless the tag gave a colour
    int character = 0;
};

// Where a character's advance lies on its line, for carets and hit tests.
// Characters inside a cluster share its span; a line break has none.
struct TextCharacterSpan {
    float left = 0, right = 0;
    int line = 0;
};

struct TextLineBox {
    int begin = 0, end = 0;  // characters, trailing spaces included
    float left = 0, right = 0;
    float baseline = 0, top = 0, bottom = 0;
};

struct TextMesh {
    std::vector<TextQuad> quads;  // outline quads first, then the glyphs over them
    std::vector<TextSpriteQuad> sprites;
    std::vector<TextCharacterSpan> characters;  // one per character, in reading order
    std::vector<TextLineBox> lines;
    float fontSize = 0;    // the size used, after auto-size
    Vec2 size{0, 0};       // the laid-out text: widest line and height of all lines
    Vec2 preferred{0, 0};  // for layout fitters: width without wrapping, height as wrapped
    int lineCount = 0;
    int characterCount = 0;  // characters after tags, spaces and line breaks included
    int missingGlyphs = 0;   // characters that no font covers, drawn as boxes
    bool overflows = false;  // larger than the box even at the size used
};

}  // namespace engine
