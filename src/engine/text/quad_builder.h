// Places the glyphs of broken lines: puts each line's runs in visual order
// (the bidirectional algorithm's reversal by level), aligns lines in the
// box, and fetches glyph bitmaps from the cache for the quads.
#pragma once

#include "engine/text/line_breaker.h"
#include "engine/text/text_layout.h"

#include <algorithm>

namespace engine {

class FontChain;
class GlyphCache;
class GlyphAtlas;

struct BlockMetrics {
    float ascender = 0;   // ems above the first baseline
    float descender = 0;  // ems below the last baseline, negative
    float lineStep = 0;   // ems from one baseline to the next
    float capHeight = 0;  // ems; inline sprites centre on half of it
    float Height(int lines) const {
        return ascender - descender + lineStep * static_cast<float>(std::max(lines, 1) - 1);
    }
};

BlockMetrics MetricsOf(const FontChain& fonts, float lineSpacing);

void BuildQuads(const ShapedText& text, const LineBreaks& lines, const BlockMetrics& metrics,
                const TextSettings& settings, float size, GlyphCache& cache, const GlyphAtlas& atlas, TextMesh& mesh);

}  // namespace engine
