/*
 * Turns a font, glyph, size and outline width into a bitmap in the atlas, and remembers where it
 * landed. Get rounds the request, packs it into a 64-bit key and calls Rasterise only when the key
 * is new. The stroker is made at the first outline and then reused.
 */
#include "engine/text/glyph_cache.h"

#include "engine/base/log.h"
#include "engine/text/font_chain.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Outline widths are kept to a quarter pixel, so near-equal widths share bitmaps.
uint64_t KeyOf(int font, uint32_t glyph, int pixelSize, int outline64) {
    // From the top: 8 bits of font, 12 of pixel size, 12 of outline in quarter pixels and 32 of
    // glyph index.
    return (static_cast<uint64_t>(font & 0xFF) << 56) | (static_cast<uint64_t>(pixelSize & 0xFFF) << 44) |
           (static_cast<uint64_t>((outline64 / 16) & 0xFFF) << 32) | glyph;
}

}  // namespace

GlyphCache::GlyphCache(const FontChain& fonts, GlyphAtlas& atlas) : m_Fonts(fonts), m_Atlas(atlas) {}

GlyphCache::~GlyphCache() {
    // The stroker belongs to the fonts' FreeType library, so the cache must go before the
    // FontChain does.
    if (m_Stroker) FT_Stroker_Done(m_Stroker);
}

const CachedGlyph& GlyphCache::Get(int font, uint32_t glyph, int pixelSize, float outline) {
    pixelSize = std::clamp(pixelSize, 1, 4095);
    // FreeType measures in 64ths of a pixel: a width of 1.3 rounds to 5 quarters, which is 80, or
    // 1.25 pixels.
    const int outline64 = static_cast<int>(std::lround(std::max(outline, 0.0f) * 4.0f)) * 16;
    const uint64_t key = KeyOf(font, glyph, pixelSize, outline64);
    auto found = m_Glyphs.find(key);
    if (found != m_Glyphs.end()) return found->second;
    // Failures are stored too, as empty entries, so they are not tried again. Map references
    // survive later inserts, but not Clear.
    return m_Glyphs.emplace(key, Rasterise(font, glyph, pixelSize, outline64)).first->second;
}

CachedGlyph GlyphCache::Rasterise(int font, uint32_t glyph, int pixelSize, int outline64) {
    FT_Face face = m_Fonts.At(font).Face();
    // Light hinting snaps only vertically, so the shaper's advances still hold.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(face->glyph, &image) != 0) return {};
    if (outline64 > 0 && image->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (!m_Stroker) FT_Stroker_New(face->glyph->library, &m_Stroker);
        if (m_Stroker) {
            FT_Stroker_Set(m_Stroker, outline64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps the outer border only, as a filled shape, and replaces the glyph with it.
            FT_Glyph_StrokeBorder(&image, m_Stroker, false, true);
        }
    }
    CachedGlyph cached;
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        cached.left = bitmapGlyph->left;
        cached.top = bitmapGlyph->top;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.width > 0 && bitmap.rows > 0) {
            cached.slot = m_Atlas.Insert(bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                                         bitmap.pitch);
        }
    }
    // On success the conversion has already freed the outline and put the bitmap in image; on
    // failure image is still the outline. Either way one glyph is left to free.
    FT_Done_Glyph(image);
    return cached;
}

}  // namespace engine
