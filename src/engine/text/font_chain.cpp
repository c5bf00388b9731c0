#include "engine/text/font_chain.h"

#include "engine/base/file.h"
#include "engine/base/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

namespace {

struct DefaultFace {
    const char* file;
    int faceIndex;
};

// A heavy display face for Latin and Cyrillic, a plainer one for what it
// lacks, then one face per further script. The CJK collection's first face
// holds every Han, kana and Hangul glyph; the shaper's language picks
// regional forms from it.
constexpr DefaultFace kDefaultChain[] = {
    {"Roboto-Black.ttf", 0},        {"NotoSans-Bold.ttf", 0},     {"NotoSansHebrew-Bold.ttf", 0},
    {"NotoSansArabic-Bold.ttf", 0}, {"NotoSansThai-Bold.ttf", 0}, {"NotoSansCJK-Bold.otf", 0},
    {"DejaVuSans-Bold.ttf", 0},
};

}  // namespace

FontChain::FontChain() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) log::Error("text: FreeType could not start");
    m_Library = library;
}

FontChain::~FontChain() {
    m_Fonts.clear();
    if (m_Library) FT_Done_FreeType(m_Library);
}

bool FontChain::Add(const std::string& path, int faceIndex) {
    if (!m_Library) return false;
    auto font = Font::Load(m_Library, path, faceIndex);
    if (!font) return false;
    m_Fonts.push_back(std::move(font));
    return true;
}

int FontChain::AddDefaults(const std::string& folder) {
    int loaded = 0;
    for (const auto& face : kDefaultChain) loaded += Add(file::Join(folder, face.file), face.faceIndex) ? 1 : 0;
    return loaded;
}

int FontChain::FontFor(char32_t code) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_Fonts[i]->Covers(code)) return i;
    }
    return -1;
}

}  // namespace engine
