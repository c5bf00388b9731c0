// The fonts a text draws from, in order of preference. Each character is
// taken from the first font that covers it, so the display face sets the
// look and the later faces fill in scripts it lacks (Hebrew, Arabic, Thai,
// Chinese, Japanese and Korean in the game's default chain).
#pragma once

#include "engine/text/font.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontChain {
public:
    FontChain();
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // Appends a face; false, with the error logged, when the file is unusable.
    bool Add(const std::string& path, int faceIndex = 0);
    // The game's chain from a folder of fonts; returns how many loaded.
    int AddDefaults(const std::string& folder);

    int Count() const { return static_cast<int>(m_Fonts.size()); }
    const Font& At(int index) const { return *m_Fonts[index]; }
    // The first font covering the character, or -1.
    int FontFor(char32_t code) const;

private:
    FT_LibraryRec_* m_Library = nullptr;
    std::vector<std::unique_ptr<Font>> m_Fonts;
};

}  // namespace engine
