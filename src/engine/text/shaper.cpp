/*
 * Turns a rich text into glyphs with advances in ems, one paragraph at a time. Shape cleans the
 * characters, picks a font for each of them, and cuts the text at its line breaks. ShapeParagraph
 * gets the bidirectional levels and splits the paragraph into runs wherever font or level changes,
 * and ShapeRun has HarfBuzz shape each run that is not a sprite. The codes, the chosen fonts and
 * the per-character arrays all share one index, so no step may add or remove characters. Glyphs
 * and runs are appended in logical order of the runs.
 */
#include "engine/text/font_chain.h"
#include "engine/text/shaped_text.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace engine {

namespace {

// Characters of no script of their own (spaces, digits, marks, joiners)
// stay in the font of the letter before them when it covers them, so a
// Hebrew or Arabic phrase is shaped as one run across its spaces.
bool FollowsNeighbour(char32_t code) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

// Gives one font index per character, -1 for sprites and line breaks. Those two leave the previous
// font as it was, so a space or digit after them still tries the font of the text before them.
std::vector<int> ChooseFonts(const FontChain& fonts, const std::u32string& codes, int& missing) {
    std::vector<int> chosen(codes.size(), 0);
    int previous = -1;
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if (code == kSpriteCharacter || code == U'\n') {
            chosen[i] = -1;
            continue;
        }
        if (previous >= 0 && FollowsNeighbour(code) && fonts.At(previous).Covers(code)) {
            chosen[i] = previous;
            continue;
        }
        int font = fonts.FontFor(code);
        if (font < 0) {
            // Drawn as the first font's missing-glyph box; format controls show nothing.
            if (hb_unicode_general_category(hb_unicode_funcs_get_default(), code) != HB_UNICODE_GENERAL_CATEGORY_FORMAT)
                ++missing;
            font = 0;
        }
        chosen[i] = previous = font;
    }
    return chosen;
}

float SpriteAdvance(const std::string& name, const ShapeOptions& options) {
    float aspect = options.spriteAspect && *options.spriteAspect ? (*options.spriteAspect)(name) : 1.0f;
    // Written as a negated range so that a NaN aspect also falls back to square. A square sprite
    // advances 1.15 em, one with aspect 2 advances 2.15 em.
    if (!(aspect > 0.05f && aspect < 20.0f)) aspect = 1.0f;
    return kSpriteHeight * aspect + kSpriteGap;
}

void ShapeRun(const FontChain& fonts, const std::u32string& codes, int paragraphBegin, int paragraphEnd, int font,
              const ShapedRun& run, const ShapeOptions& options, hb_buffer_t* buffer, ShapedText& out) {
    // This also drops the direction, script and language of the run before, so each run sets its
    // own.
    hb_buffer_clear_contents(buffer);
    // The whole paragraph is given as context, so letters join across runs.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(codes.data()) + paragraphBegin,
                        paragraphEnd - paragraphBegin, static_cast<unsigned>(run.begin - paragraphBegin),
                        run.end - run.begin);
    hb_buffer_set_direction(buffer, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (!options.language.empty())
        hb_buffer_set_language(buffer, hb_language_from_string(options.language.c_str(), -1));
    // Fills in only what is still unset, such as the script, so it has to come after the direction
    // and language above.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(fonts.At(font).Shaper(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float perUnit = 1.0f / static_cast<float>(fonts.At(font).UnitsPerEm());
    for (unsigned g = 0; g < count; ++g) {
        // HarfBuzz numbers clusters from the start of the array it was given, here the paragraph.
        // In a paragraph that begins at character 10, cluster 3 is character 13.
        const int character = paragraphBegin + static_cast<int>(infos[g].cluster);
        ShapedGlyph glyph{font,
                          infos[g].codepoint,
                          character,
                          positions[g].x_advance * perUnit,
                          positions[g].x_offset * perUnit,
                          positions[g].y_offset * perUnit};
        // Glyphs of one cluster add up on its first character. If "fi" becomes one ligature, the f
        // holds the whole advance, while the i keeps advance 0 and clusterStart 0, so no line can
        // start there.
        out.advance[character] += glyph.advance;
        out.clusterStart[character] = 1;
        out.glyphs.push_back(glyph);
    }
}

void ShapeParagraph(const FontChain& fonts, const std::u32string& codes, const std::vector<int>& chosen, int begin,
                    int end, const ShapeOptions& options, hb_buffer_t* buffer, ShapedText& out) {
    const int length = end - begin;
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    const auto* text = reinterpret_cast<const FriBidiChar*>(codes.data()) + begin;
    fribidi_get_bidi_types(text, length, types.data());
    fribidi_get_bracket_types(text, length, types.data(), brackets.data());
    // FriBidi takes this as the wish and writes the resolved direction back into it, which is why
    // the base level is read only after the call.
    FriBidiParType direction = options.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    if (length > 0 &&
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), 0);
    const auto base = static_cast<uint8_t>(FRIBIDI_DIR_TO_LEVEL(direction));
    // The line break that ends the paragraph gets its level too; the last paragraph has none,
    // hence the clamp. In "ab\ncd" the first call fills 0 to 2 and the second 3 to 4. After a
    // final line break the range is empty.
    const int last = std::min(end, static_cast<int>(codes.size()) - 1);
    std::fill(out.baseLevel.begin() + begin, out.baseLevel.begin() + last + 1, base);

    int i = begin;
    while (i < end) {
        // Bidi levels are small signed numbers: the sign is meant.
        const auto level = static_cast<int>(levels[i - begin]);  // NOLINT(bugprone-signed-char-misuse)
        ShapedRun run{i, i + 1, level, static_cast<int>(out.glyphs.size()), 0};
        // Line breaks lie outside begin to end, so a negative font here can only mean a sprite.
        if (chosen[i] < 0) {
            // A sprite is a run of its own, one character long.
            const int sprite = out.rich.characters[i].sprite;
            const float advance = SpriteAdvance(out.rich.sprites[sprite].name, options);
            out.glyphs.push_back({-1, static_cast<uint32_t>(sprite), i, advance, 0, 0});
            out.advance[i] = advance;
            out.clusterStart[i] = 1;
        } else {
            while (run.end < end && chosen[run.end] == chosen[i] && levels[run.end - begin] == level) ++run.end;
            ShapeRun(fonts, codes, begin, end, chosen[i], run, options, buffer, out);
        }
        // ShapeRun may append more or fewer glyphs than the run has characters, so the end is read
        // from the list afterwards.
        run.glyphEnd = static_cast<int>(out.glyphs.size());
        out.runs.push_back(run);
        i = run.end;
    }
}

}  // namespace

ShapedText Shape(const FontChain& fonts, RichText rich, const ShapeOptions& options) {
    ShapedText out;
    out.rich = std::move(rich);
    std::u32string codes = out.rich.Codes();
    // Tabs and other control characters show as spaces, never as boxes.
    for (char32_t& code : codes)
        if ((code < 0x20 && code != U'\n') || code == 0x7F) code = U' ';
    const size_t count = codes.size();
    out.advance.assign(count, 0.0f);
    out.clusterStart.assign(count, 0);
    out.baseLevel.assign(count, 0);
    // The per-character arrays already have their full size here, so without fonts a caller can
    // still index them and finds zeros.
    if (fonts.Count() == 0 || count == 0) return out;

    const std::vector<int> chosen = ChooseFonts(fonts, codes, out.missing);
    hb_buffer_t* buffer = hb_buffer_create();
    int begin = 0;
    // The extra pass at i == count acts as a closing line break, so the last paragraph is shaped
    // as well.
    for (size_t i = 0; i <= count; ++i) {
        if (i < count && codes[i] != U'\n') continue;
        ShapeParagraph(fonts, codes, chosen, begin, static_cast<int>(i), options, buffer, out);
        // A line break produces no glyph, so its cluster start is marked by hand; its advance
        // stays 0.
        if (i < count) out.clusterStart[i] = 1;
        begin = static_cast<int>(i) + 1;
    }
    hb_buffer_destroy(buffer);
    return out;
}

}  // namespace engine
