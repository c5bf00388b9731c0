// Glyph bitmaps by font, glyph, pixel size and outline width. Each is
// rasterised once, on first use, into the atlas; an outline entry is the
// glyph grown by the outline width, drawn beneath the plain one.
#pragma once

#include "engine/text/glyph_atlas.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct FT_StrokerRec_;

namespace engine {

class FontChain;

struct CachedGlyph {
    AtlasSlot slot;  // page -1 for glyphs with no ink, such as a space
    int left = 0;    // pixels from the pen position to the bitmap's left edge
    int top = 0;     // pixels from the baseline up to the bitmap's top row
};

class GlyphCache {
public:
    GlyphCache(const FontChain& fonts, GlyphAtlas& atlas);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // outline is in pixels; 0 gives the plain glyph.
    const CachedGlyph& Get(int font, uint32_t glyph, int pixelSize, float outline);
    size_t Size() const { return m_Glyphs.size(); }
    void Clear() { m_Glyphs.clear(); }

private:
    CachedGlyph Rasterise(int font, uint32_t glyph, int pixelSize, int outline64);

    const FontChain& m_Fonts;
    GlyphAtlas& m_Atlas;
    FT_StrokerRec_* m_Stroker = nullptr;
    std::unordered_map<uint64_t, CachedGlyph> m_Glyphs;
};

}  // namespace engine
