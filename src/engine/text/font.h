// One typeface read from a font file (a .ttf, .otf or one face of a .ttc):
// which characters it covers and its vertical metrics. The shaper and the
// glyph rasteriser reach its FreeType and HarfBuzz objects through the two
// forward-declared handles; nothing outside this folder needs them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

class Font {
public:
    // Null, with an error naming the file, when it is missing or unreadable.
    static std::unique_ptr<Font> Load(FT_LibraryRec_* library, const std::string& path, int faceIndex);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return m_Path; }
    uint32_t GlyphIndex(char32_t code) const;  // 0 when not covered
    bool Covers(char32_t code) const { return GlyphIndex(code) != 0; }

    // Metrics as fractions of the em: a 40 px font has an ascender of 40 * Ascender().
    float Ascender() const { return m_Ascender; }
    float Descender() const { return m_Descender; }  // negative, below the baseline
    float LineHeight() const { return m_LineHeight; }
    float CapHeight() const { return m_CapHeight; }
    int UnitsPerEm() const { return m_UnitsPerEm; }

    FT_FaceRec_* Face() const { return m_Face; }
    hb_font_t* Shaper() const { return m_Shaper; }  // scaled to font units

private:
    Font() = default;

    std::string m_Path;
    FT_FaceRec_* m_Face = nullptr;
    hb_font_t* m_Shaper = nullptr;
    int m_UnitsPerEm = 1000;
    float m_Ascender = 0.8f;
    float m_Descender = -0.2f;
    float m_LineHeight = 1.2f;
    float m_CapHeight = 0.7f;
};

}  // namespace engine
