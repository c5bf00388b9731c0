// A rich text turned into positioned glyphs, before it is cut into lines:
// runs of one font and one direction, shaped by HarfBuzz in logical order,
// with bidirectional levels from FriBidi. Sizes are in ems, so one shaping
// serves every font size that auto-size tries.
#pragma once

#include "engine/text/rich_text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class FontChain;

struct ShapedGlyph {
    int font = 0;        // -1 for an inline sprite, whose glyph is the sprite's index
    uint32_t glyph = 0;  // 0 in a real font is the missing-glyph box
    int character = 0;   // the first character of the cluster it draws
    float advance = 0;   // ems
    float offsetX = 0, offsetY = 0;
};

struct ShapedRun {
    int begin = 0, end = 0;            // characters
    int level = 0;                     // odd runs right to left
    int glyphBegin = 0, glyphEnd = 0;  // glyphs, already in visual order within the run
};

struct ShapedText {
    RichText rich;
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedRun> runs;
    std::vector<float> advance;         // per character, ems; 0 inside a cluster
    std::vector<uint8_t> clusterStart;  // per character: a line may start here
    std::vector<uint8_t> baseLevel;     // per character: its paragraph's level
    int missing = 0;                    // characters that no font covers
};

// Inline sprites are one em tall, as wide as their aspect (width over
// height) makes them, with a little room on either side, in ems.
inline constexpr float kSpriteHeight = 1.0f;
inline constexpr float kSpriteGap = 0.15f;

// Width over height of a named sprite; the canvas knows its sprites.
using SpriteAspect = std::function<float(const std::string& name)>;

struct ShapeOptions {
    bool rightToLeft = false;  // paragraph direction; otherwise the text's first strong letter decides
    std::string language;      // e.g. "ja", "zh-cn": picks regional forms from the CJK face
    const SpriteAspect* spriteAspect = nullptr;  // none: every sprite is square
};

ShapedText Shape(const FontChain& fonts, RichText rich, const ShapeOptions& options);

}  // namespace engine
