/*
 * Runs the whole path from string to mesh. Lay parses the text, shapes it once in ems, settles the
 * size, breaks the lines for that size and fills in the measurements; quads are built only when
 * drawing. TrySize is the single test of whether a size fits, used both by the search in AutoSize
 * and for the final layout, so the two agree.
 */
#include "engine/text/text_system.h"

#include "engine/base/log.h"
#include "engine/text/line_breaker.h"
#include "engine/text/quad_builder.h"
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sizes outside this range (or not numbers) are taken as its nearest end.
float ClampSize(float size) { return size >= 1 ? std::min(size, 1024.0f) : 1.0f; }

struct Fit {
    LineBreaks lines;
    bool fits = true;
};

// Line breaks and advances are in ems, so trying a size only rescales the
// box; the text is shaped once.
Fit TrySize(const ShapedText& text, const TextSettings& settings, const BlockMetrics& metrics, float size) {
    const bool wrap = settings.wrap && settings.box.x > 0;
    Fit fit;
    // Turns the box width from pixels into ems: 360 pixels hold 10 ems at size 36 but 20 at size
    // 18.
    fit.lines = BreakLines(text, wrap ? settings.box.x / size : kUnbounded);
    const float height = metrics.Height(static_cast<int>(fit.lines.lines.size())) * size;
    const bool tooTall = settings.box.y > 0 && height > settings.box.y + 0.01f;
    // A line breaking that reports a cut word counts as too wide whatever its widest line, so
    // auto-size goes on to smaller sizes. The 0.01 pixel absorbs float rounding.
    const bool tooWide = settings.box.x > 0 && (fit.lines.cutWord || fit.lines.widest * size > settings.box.x + 0.01f);
    fit.fits = !tooTall && !tooWide;
    return fit;
}

// The largest whole size in [minSize, maxSize] that fits, by bisection
// (fewer lines never come from a larger size); the smallest when none fits.
float AutoSize(const ShapedText& text, const TextSettings& settings, const BlockMetrics& metrics) {
    int low = static_cast<int>(std::ceil(ClampSize(settings.minSize)));
    // A maxSize below minSize is raised to it, so the range is never empty.
    int high = std::max(low, static_cast<int>(std::floor(ClampSize(settings.maxSize))));
    if (TrySize(text, settings, metrics, static_cast<float>(high)).fits) return static_cast<float>(high);
    // From here high is known not to fit, and low either fits or is the untested minimum. With 18
    // to 72 the first try is 45; if that fits, the next is 58.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (TrySize(text, settings, metrics, static_cast<float>(middle)).fits) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return static_cast<float>(low);
}

}  // namespace

// The fonts and the atlas are declared before the cache, so both exist when it is constructed from
// them.
TextSystem::TextSystem(int atlasPageSize) : m_Atlas(atlasPageSize), m_Cache(m_Fonts, m_Atlas) {}

bool TextSystem::ReleaseGlyphsOver(int maxPages) {
    if (m_Atlas.PageCount() <= maxPages) return false;
    log::Info("text: {} atlas pages in use, more than {}; glyphs are drawn again", m_Atlas.PageCount(), maxPages);
    // The cache is built over this atlas, so the two are emptied together.
    m_Cache.Clear();
    m_Atlas.Clear();
    return true;
}

TextMesh TextSystem::Lay(std::string_view text, const TextSettings& settings, bool draw) {
    TextMesh mesh;
    RichText rich = ParseRichText(text, settings.richText);
    mesh.characterCount = static_cast<int>(rich.characters.size());
    // Only characterCount is set in the mesh returned here. The error is logged once per
    // TextSystem, not for each text.
    if (m_Fonts.Count() == 0) {
        if (!m_WarnedNoFonts) log::Error("text: no font is loaded, so no text can be drawn");
        m_WarnedNoFonts = true;
        return mesh;
    }
    const ShapedText shaped =
        Shape(m_Fonts, std::move(rich), {settings.rightToLeft, settings.language, &m_SpriteAspect});
    const BlockMetrics metrics = MetricsOf(m_Fonts, settings.lineSpacing);
    const float size =
        settings.autoSize ? AutoSize(shaped, settings, metrics) : std::round(ClampSize(settings.fontSize));
    // AutoSize returns just the size, so the lines are broken again for it; this also tells
    // whether the smallest size still overflows.
    const Fit fit = TrySize(shaped, settings, metrics, size);

    mesh.fontSize = size;
    mesh.lineCount = static_cast<int>(fit.lines.lines.size());
    mesh.missingGlyphs = shaped.missing;
    mesh.overflows = !fit.fits;
    mesh.size = {fit.lines.widest * size, metrics.Height(mesh.lineCount) * size};
    mesh.preferred = {BreakLines(shaped).widest * size, mesh.size.y};
    if (draw) BuildQuads(shaped, fit.lines, metrics, settings, size, m_Cache, m_Atlas, mesh);
    return mesh;
}

}  // namespace engine
