/*
 * Turns marked-up UTF-8 into one flat list of styled characters, with the sprites in a side list
 * that the characters index. ParseRichText walks the decoded text and hands what stands between a
 * '<' and the next '>' to Parser::Tag. The tag then changes the stack of colours, appends a sprite
 * character, does nothing, or is refused and shown as text. Codes() gives the same characters as a
 * plain string, index for index, which is what the shaper relies on.
 */
#include "engine/text/rich_text.h"

#include "engine/text/utf8.h"

#include <map>

namespace engine {

namespace {

// key=value pairs of a tag's text; values may be quoted with ' or ".
// The first word's own value (as in color=#fff) is stored under that word.
std::map<std::string, std::string> ReadAttributes(std::string_view tag) {
    std::map<std::string, std::string> attributes;
    size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && tag[i] == ' ') ++i;
        const size_t keyStart = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != ' ') ++i;
        std::string key(tag.substr(keyStart, i - keyStart));
        std::string value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            const char quote = i < tag.size() && (tag[i] == '"' || tag[i] == '\'') ? tag[i] : 0;
            if (quote) ++i;
            const size_t valueStart = i;
            while (i < tag.size() && (quote ? tag[i] != quote : tag[i] != ' ')) ++i;
            value = tag.substr(valueStart, i - valueStart);
            if (quote && i < tag.size()) ++i;
        }
        // A repeated key keeps its last value. The key is empty after trailing spaces or before a
        // stray '=', and then nothing is stored.
        if (!key.empty()) attributes[key] = value;
    }
    return attributes;
}

std::optional<Color> ReadColor(const std::string& hex) {
    Color color;
    if (!Color::FromHex(hex.c_str(), &color)) return std::nullopt;
    return color;
}

class Parser {
public:
    explicit Parser(RichText& out) : m_Out(out) {}

    void Literal(char32_t code) { m_Out.characters.push_back({code, Current(), -1}); }

    // Applies one tag; false when it is not ours and must show as written.
    bool Tag(std::string_view tag) {
        if (tag == "b" || tag == "/b" || tag == "/sprite") return true;
        if (tag == "/color") {
            if (!m_Colors.empty()) m_Colors.pop_back();
            return true;
        }
        auto attributes = ReadAttributes(tag);
        if (tag.starts_with("color=")) {
            auto color = ReadColor(attributes["color"]);
            if (!color) return false;
            m_Colors.push_back(*color);
            return true;
        }
        if (tag.starts_with("sprite ") || tag.starts_with("sprite=")) return Sprite(attributes);
        return false;
    }

private:
    bool Sprite(std::map<std::string, std::string>& attributes) {
        // In <sprite name="x"> the word sprite is itself a key with an empty value, so a tag that
        // gives no name either way ends up empty and is refused.
        std::string name = attributes.count("name") ? attributes["name"] : attributes["sprite"];
        if (name.empty()) return false;
        RichSprite sprite{std::move(name), std::nullopt};
        if (attributes.count("color")) {
            sprite.color = ReadColor(attributes["color"]);
            // Refusing comes before anything is appended, so a tag shown as written leaves no
            // sprite behind.
            if (!sprite.color) return false;
        }
        // The index is the list's size before the push below, so these two lines must keep their
        // order.
        m_Out.characters.push_back({kSpriteCharacter, Current(), static_cast<int>(m_Out.sprites.size())});
        m_Out.sprites.push_back(std::move(sprite));
        return true;
    }

    std::optional<Color> Current() const {
        if (m_Colors.empty()) return std::nullopt;
        return m_Colors.back();
    }

    RichText& m_Out;
    // Open colour spans, innermost last. A span that is never closed tints the rest of the text.
    std::vector<Color> m_Colors;
};

}  // namespace

std::u32string RichText::Codes() const {
    std::u32string codes;
    codes.reserve(characters.size());
    for (const auto& character : characters) codes.push_back(character.code);
    return codes;
}

RichText ParseRichText(std::string_view utf8, bool richTags) {
    RichText out;
    const std::u32string codes = DecodeUtf8(utf8);
    Parser parser(out);
    size_t i = 0;
    while (i < codes.size()) {
        if (richTags && codes[i] == U'<') {
            const size_t close = codes.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                const std::string tag = EncodeUtf8(std::u32string_view(codes).substr(i + 1, close - i - 1));
                // A refused tag costs only its '<': the scan goes on with the next character, so a
                // tag further in is still found. "<a<b>x" first tries "a<b", fails, then accepts
                // "b" and shows "<ax".
                if (parser.Tag(tag)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // The object replacement character is reserved for sprites.
        parser.Literal(codes[i] == kSpriteCharacter ? U'\uFFFD' : codes[i]);
        ++i;
    }
    return out;
}

}  // namespace engine
