// The text engine: the font chain, the glyph atlas and the glyph cache,
// and the one call that turns a string and its settings into quads. The
// canvas owns one, rebuilds a text's mesh when its string or settings
// change, and uploads the atlas pages that are dirty before drawing.
#pragma once

#include "engine/text/font_chain.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"

#include <string>
#include <string_view>

namespace engine {

class TextSystem {
public:
    explicit TextSystem(int atlasPageSize = 1024);

    FontChain& Fonts() { return m_Fonts; }
    const GlyphAtlas& Atlas() const { return m_Atlas; }
    GlyphAtlas& Atlas() { return m_Atlas; }

    // Called between frames: when glyphs (of many sizes, say) have filled
    // more than maxPages atlas pages, all are dropped and the atlas's
    // generation moves on, so that texts are built again, from one page.
    bool ReleaseGlyphsOver(int maxPages);

    // Lets inline sprites take their own width; unset, they are square.
    void SetSpriteAspect(SpriteAspect aspect) { m_SpriteAspect = std::move(aspect); }

    // Lays out UTF-8 text (with tags unless settings.richText is off).
    TextMesh Build(std::string_view text, const TextSettings& settings) { return Lay(text, settings, true); }
    // Sizes and line count only: no quads, and nothing is rasterised.
    TextMesh Measure(std::string_view text, const TextSettings& settings) { return Lay(text, settings, false); }

private:
    TextMesh Lay(std::string_view text, const TextSettings& settings, bool draw);

    FontChain m_Fonts;
    GlyphAtlas m_Atlas;
    GlyphCache m_Cache;
    SpriteAspect m_SpriteAspect;
    bool m_WarnedNoFonts = false;
};

}  // namespace engine
