// The inline markup of interface texts. Texts are written with a small tag
// set: <sprite name="x"> (optionally with color=#RRGGBB) puts an icon in the
// line, <color=#RRGGBB>...</color> tints a span, <b> is accepted and ignored.
// A closing tag without its opening one is dropped; anything else in angle
// brackets is shown as written. Plain mode shows the whole text as written.
#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Stands in the character stream for an inline sprite.
inline constexpr char32_t kSpriteCharacter = 0xFFFC;

struct RichSprite {
    std::string name;
    std::optional<Color> color;  // none: drawn in its own colours
};

// One shown character and how it is styled.
struct RichCharacter {
    char32_t code = 0;
    std::optional<Color> color;  // from the innermost <color> span
    int sprite = -1;             // index into RichText::sprites for kSpriteCharacter
};

struct RichText {
    std::vector<RichCharacter> characters;
    std::vector<RichSprite> sprites;

    std::u32string Codes() const;
};

RichText ParseRichText(std::string_view utf8, bool richTags = true);

}  // namespace engine
