/*
 * Turns shaped, broken text into positioned quads, sprites, line boxes and character spans. For
 * each line, BuildQuads gathers the glyphs of every run that falls on it, reorders them for mixed
 * directions, lets Placer walk a pen across them, and then fills in the spans that drawing left
 * open. Positions are in pixels with y growing upward from the bottom of the box. Baselines and
 * glyph origins are rounded, while the pen itself is not.
 */
#include "engine/text/quad_builder.h"

#include "engine/text/font_chain.h"
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A stretch of one run's glyphs that falls on one line.
struct Piece {
    // The direction level of the run: an odd one reads right to left.
    int level = 0;
    std::vector<int> glyphs;
};

std::vector<Piece> PiecesOf(const ShapedText& text, const TextLine& line) {
    std::vector<Piece> pieces;
    for (const ShapedRun& run : text.runs) {
        if (run.end <= line.begin || run.begin >= line.end) continue;
        Piece piece;
        piece.level = run.level;
        for (int g = run.glyphBegin; g < run.glyphEnd; ++g) {
            const int character = text.glyphs[g].character;
            // A run may stretch over several lines, so each glyph is tested by its character.
            // Trailing spaces lie past line.end and are left out.
            if (character >= line.begin && character < line.end) piece.glyphs.push_back(g);
        }
        if (!piece.glyphs.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

// From the highest level down to the lowest odd one, every maximal stretch
// of pieces at that level or above is reversed.
void ReorderVisually(std::vector<Piece>& pieces) {
    if (pieces.empty()) return;
    // With no odd level, lowestOdd stays above any level in use, so the loop below doesn't run and
    // the order is kept.
    int highest = 0, lowestOdd = 255;
    for (const Piece& piece : pieces) {
        highest = std::max(highest, piece.level);
        if (piece.level & 1) lowestOdd = std::min(lowestOdd, piece.level);
    }
    // Pieces B, C, D at levels 1, 2, 2 become B, D, C at level 2 and C, D, B at level 1. Glyphs
    // inside a piece are not moved, so each run must already hold them from left to right.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < pieces.size();) {
            if (pieces[i].level < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < pieces.size() && pieces[end].level >= level) ++end;
            std::reverse(pieces.begin() + static_cast<long>(i), pieces.begin() + static_cast<long>(end));
            i = end;
        }
    }
}

float LineStartX(TextAlign align, float boxWidth, float lineWidth) {
    switch (align) {
        case TextAlign::Center:
            // A line wider than its box gets a negative start and sticks out equally on both
            // sides: a box of 100 and a line of 120 give -10.
            return (boxWidth - lineWidth) * 0.5f;
        case TextAlign::Right:
            return boxWidth - lineWidth;
        case TextAlign::Left:
            break;
    }
    return 0;
}

float TopY(TextVerticalAlign align, float boxHeight, float blockHeight) {
    switch (align) {
        case TextVerticalAlign::Middle:
            // The result is the height of the block's top edge: a box of 100 and a block of 40
            // give 70, so the block fills 30 to 70.
            return (boxHeight + blockHeight) * 0.5f;
        case TextVerticalAlign::Bottom:
            return blockHeight;
        case TextVerticalAlign::Top:
            break;
    }
    // Without a box height, the block stands on 0 as it does for Bottom.
    return boxHeight > 0 ? boxHeight : blockHeight;
}

class Placer {
public:
    Placer(const ShapedText& text, const TextSettings& settings, float size, GlyphCache& cache, const GlyphAtlas& atlas,
           TextMesh& mesh)
        : m_Text(text), m_Settings(settings), m_Size(size), m_Cache(cache), m_Atlas(atlas), m_Mesh(mesh) {}

    void Line(const std::vector<Piece>& pieces, float x, float baseline, float capHeight,
              std::vector<TextQuad>& outlines) {
        for (const Piece& piece : pieces) {
            for (int g : piece.glyphs) {
                const ShapedGlyph& glyph = m_Text.glyphs[g];
                // Hidden characters get their span and move the pen too, so revealing text bit by
                // bit never shifts what is already shown.
                Span(glyph.character, x, x + glyph.advance * m_Size);
                if (Visible(glyph.character)) {
                    // A negative font marks an inline sprite, and the glyph field is then an index
                    // into the sprite list.
                    if (glyph.font < 0) {
                        Sprite(glyph, x, baseline, capHeight);
                    } else {
                        // Only the drawn position is rounded, never the pen, so rounding errors
                        // don't add up along the line. The baseline is already whole, which puts
                        // quads on whole pixels.
                        const float originX = std::round(x + glyph.offsetX * m_Size);
                        const float originY = baseline + std::round(glyph.offsetY * m_Size);
                        if (m_Settings.outlineWidth > 0)
                            Glyph(glyph, originX, originY, m_Settings.outlineWidth, outlines);
                        Glyph(glyph, originX, originY, 0, m_Mesh.quads);
                    }
                }
                x += glyph.advance * m_Size;
            }
        }
    }

    // Spans of what the line does not draw: the rest of each cluster, and
    // trailing spaces beyond the line's trailing edge.
    void FinishSpans(const TextLine& line, int next, const TextLineBox& box, int lineIndex) {
        // The first test guards the lookup: an empty line after a final line feed begins one past
        // the last character.
        const bool rightToLeft = next > line.begin && (m_Text.baseLevel[line.begin] & 1);
        float edge = rightToLeft ? box.left : box.right;
        for (int i = line.begin; i < next; ++i) {
            TextCharacterSpan& span = m_Mesh.characters[i];
            span.line = lineIndex;
            if (i < line.end) {
                // Later characters of a cluster copy the span before them. Going upward, each
                // finds its neighbour already filled, so the whole cluster shares one span.
                if (!m_Text.clusterStart[i] && i > line.begin) span = m_Mesh.characters[i - 1];
                continue;
            }
            const float width = m_Text.rich.characters[i].code == U'\n' ? 0 : m_Text.advance[i] * m_Size;
            // Trailing spaces run on outward from the line's end: a space 10 wide after a right
            // edge of 100 spans 100 to 110, or -10 to 0 for right-to-left text starting at 0.
            span.left = rightToLeft ? edge - width : edge;
            span.right = rightToLeft ? edge : edge + width;
            edge = rightToLeft ? span.left : span.right;
        }
    }

private:
    void Span(int character, float left, float right) {
        TextCharacterSpan& span = m_Mesh.characters[character];
        // Equal edges mean that nothing is recorded yet. Further glyphs of the same character,
        // such as marks, then widen the span.
        if (span.left == span.right) {
            span.left = left;
            span.right = right;
        } else {
            span.left = std::min(span.left, left);
            span.right = std::max(span.right, right);
        }
    }

    bool Visible(int character) const {
        return m_Settings.visibleCharacters < 0 || character < m_Settings.visibleCharacters;
    }

    void Glyph(const ShapedGlyph& glyph, float x, float y, float outline, std::vector<TextQuad>& out) {
        // Bitmaps exist only in whole pixel sizes, so a size of 31.6 draws 32-pixel glyphs while
        // advances keep the exact size.
        const int pixels = static_cast<int>(std::lround(m_Size));
        const CachedGlyph& cached = m_Cache.Get(glyph.font, glyph.glyph, pixels, outline);
        if (cached.slot.page < 0) return;
        const AtlasRect& rect = cached.slot.rect;
        const float page = static_cast<float>(m_Atlas.PageSize());
        TextQuad quad;
        // With a top of 20 and a height of 25, the quad reaches from 5 below the baseline to 20
        // above it. Atlas rows count downward, so uvMin.y is the glyph's top row although min.y is
        // its bottom edge.
        quad.min = {x + static_cast<float>(cached.left), y + static_cast<float>(cached.top - rect.height)};
        quad.max = {quad.min.x + static_cast<float>(rect.width), y + static_cast<float>(cached.top)};
        quad.uvMin = {static_cast<float>(rect.x) / page, static_cast<float>(rect.y) / page};
        quad.uvMax = {static_cast<float>(rect.x + rect.width) / page, static_cast<float>(rect.y + rect.height) / page};
        quad.color = outline > 0 ? m_Settings.outlineColor : ColorOf(glyph.character);
        quad.page = cached.slot.page;
        quad.character = glyph.character;
        out.push_back(quad);
    }

    void Sprite(const ShapedGlyph& glyph, float x, float baseline, float capHeight) {
        const RichSprite& sprite = m_Text.rich.sprites[glyph.glyph];
        // Centred on the middle of the capitals, so icons sit level with numbers.
        const float height = kSpriteHeight * m_Size;
        // The advance includes the gap, which is split evenly between the two sides.
        const float width = (glyph.advance - kSpriteGap) * m_Size;
        const float left = std::round(x + kSpriteGap * 0.5f * m_Size);
        // With capitals of 0.7 em, a sprite 1 em high and a size of 40, the bottom sits 6 pixels
        // below the baseline.
        const float bottom = std::round(baseline + (capHeight - kSpriteHeight) * 0.5f * m_Size);
        Color color = sprite.color.value_or(Color{1, 1, 1, 1});
        // Sprites take only the text's alpha, not its colour, so they fade together with the text.
        color.a *= m_Settings.color.a;
        m_Mesh.sprites.push_back(
            {sprite.name, {left, bottom}, {left + width, bottom + height}, color, glyph.character});
    }

    Color ColorOf(int character) const {
        const auto& tagged = m_Text.rich.characters[character].color;
        if (!tagged) return m_Settings.color;
        Color color = *tagged;
        // A tag replaces the colour, but its alpha is multiplied: 0.5 within text at 0.5 gives
        // 0.25.
        color.a *= m_Settings.color.a;
        return color;
    }

    const ShapedText& m_Text;
    const TextSettings& m_Settings;
    float m_Size;
    GlyphCache& m_Cache;
    const GlyphAtlas& m_Atlas;
    TextMesh& m_Mesh;
};

}  // namespace

BlockMetrics MetricsOf(const FontChain& fonts, float lineSpacing) {
    // These stand in when no font is loaded, so that lines still have a height.
    BlockMetrics metrics{0.93f, -0.24f, 1.17f + lineSpacing, 0.71f};
    if (fonts.Count() > 0) {
        const Font& primary = fonts.At(0);
        metrics = {primary.Ascender(), primary.Descender(), primary.LineHeight() + lineSpacing, primary.CapHeight()};
    }
    return metrics;
}

void BuildQuads(const ShapedText& text, const LineBreaks& lines, const BlockMetrics& metrics,
                const TextSettings& settings, float size, GlyphCache& cache, const GlyphAtlas& atlas, TextMesh& mesh) {
    const float blockHeight = metrics.Height(static_cast<int>(lines.lines.size())) * size;
    const float top = TopY(settings.verticalAlign, settings.box.y, blockHeight);
    Placer placer(text, settings, size, cache, atlas, mesh);
    std::vector<TextQuad> outlines;
    const int count = static_cast<int>(text.rich.characters.size());
    // The spans are replaced, whereas lines, sprites and quads are added to what the mesh already
    // holds.
    mesh.characters.assign(count, {});
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        const TextLine& line = lines.lines[i];
        std::vector<Piece> pieces = PiecesOf(text, line);
        // Reordering has to follow line breaking, because it applies to each line by itself.
        ReorderVisually(pieces);
        TextLineBox box;
        // Each baseline is worked out from the top, so rounding doesn't build up: a top of 100,
        // ascender 0.9, step 1.2 and size 20 give 82, then 58.
        box.baseline = std::round(top - (metrics.ascender + metrics.lineStep * static_cast<float>(i)) * size);
        box.top = box.baseline + metrics.ascender * size;
        box.bottom = box.baseline + metrics.descender * size;
        box.left = std::round(LineStartX(settings.align, settings.box.x, line.width * size));
        box.right = box.left + line.width * size;
        placer.Line(pieces, box.left, box.baseline, metrics.capHeight, outlines);
        const int next = i + 1 < lines.lines.size() ? lines.lines[i + 1].begin : count;
        placer.FinishSpans(line, next, box, static_cast<int>(i));
        box.begin = line.begin;
        // Unlike the TextLine, the box keeps trailing spaces and leaves out only the line feed.
        box.end = next > line.begin && text.rich.characters[next - 1].code == U'\n' ? next - 1 : next;
        mesh.lines.push_back(box);
    }
    // All outlines go in front of all plain glyphs, so that one letter's outline doesn't cover its
    // neighbour.
    mesh.quads.insert(mesh.quads.begin(), outlines.begin(), outlines.end());
}

}  // namespace engine
