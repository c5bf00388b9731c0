/*
 * Opens a font face twice from the same path, with FreeType for outlines and metrics and with
 * HarfBuzz for shaping. Load checks the face before it builds a Font, which then owns both handles
 * until its destructor frees them. Metrics are stored as fractions of the em, so they serve at any
 * pixel size.
 */
#include "engine/text/font.h"

#include "engine/base/file.h"
#include "engine/base/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>

namespace engine {

std::unique_ptr<Font> Font::Load(FT_LibraryRec_* library, const std::string& path, int faceIndex) {
    if (!file::Exists(path)) {
        log::Error("{}: font file not found", path);
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_Error error = FT_New_Face(library, path.c_str(), faceIndex, &face); error != 0) {
        log::Error("{}: face {} is not a readable font (FreeType error {})", path, faceIndex, error);
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        log::Error("{}: face {} has no scalable outlines", path, faceIndex);
        FT_Done_Face(face);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->m_Path = path;
    // From here the Font owns the face, so it must not be freed separately.
    font->m_Face = face;

    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) blob = hb_blob_get_empty();
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
    // so only the local references are dropped.
    hb_blob_destroy(blob);
    font->m_Shaper = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_ot_font_set_funcs(font->m_Shaper);

    // Metrics come in font units: an ascender of 1900 in an em of 2048 is stored as about 0.93.
    const float em = face->units_per_EM;
    font->m_UnitsPerEm = face->units_per_EM;
    hb_font_set_scale(font->m_Shaper, font->m_UnitsPerEm, font->m_UnitsPerEm);
    font->m_Ascender = face->ascender / em;
    font->m_Descender = face->descender / em;
    font->m_LineHeight = face->height / em;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The cap height field exists only from version 2 of the OS/2 table; otherwise the default
    // stays.
    if (os2 && os2->version >= 2 && os2->sCapHeight > 0) font->m_CapHeight = os2->sCapHeight / em;
    return font;
}

Font::~Font() {
    if (m_Shaper) hb_font_destroy(m_Shaper);
    if (m_Face) FT_Done_Face(m_Face);
}

uint32_t Font::GlyphIndex(char32_t code) const { return FT_Get_Char_Index(m_Face, code); }

}  // namespace engine
