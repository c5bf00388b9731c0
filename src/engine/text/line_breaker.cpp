/*
 * Breaks shaped text greedily into lines, filling each before starting the next. One pass walks
 * the characters, remembers the last place where a break is allowed and goes back to it when a
 * cluster overflows. Widths come from prefix sums of the advances, and breaks fall only at cluster
 * starts or line feeds.
 */
#include "engine/text/line_breaker.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// No-break spaces are left out on purpose: they hold words together.
bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\r' || code == 0x3000; }

// Hangul syllables, from 0xAC00, lie outside these ranges, so Korean words break only at spaces.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

// Marks that must not begin a line, and openers that must not end one.
bool NoBreakBefore(char32_t code) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！）」』】〉》〕ーゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…!?,.:;)]}";
    return kClosing.find(code) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t code) {
    static constexpr std::u32string_view kOpening = U"（「『【〈《〔([{";
    return kOpening.find(code) != std::u32string_view::npos;
}

// Needs i of at least 1, which Run ensures by skipping the first character of a line.
bool MayBreakBefore(const std::vector<RichCharacter>& chars, int i) {
    const char32_t previous = chars[i - 1].code;
    const char32_t code = chars[i].code;
    if (IsSpace(code)) return false;
    if (IsSpace(previous)) return true;
    if (!IsIdeographic(previous) && !IsIdeographic(code)) return false;
    return !NoBreakBefore(code) && !NoBreakAfter(previous);
}

class Breaker {
public:
    Breaker(const ShapedText& text, float maxWidth) : m_Text(text), m_MaxWidth(maxWidth) {
        // Advances of 0.5 and 0.6 give 0, 0.5, 1.1, so any stretch is measured by one subtraction.
        m_Prefix.resize(text.advance.size() + 1, 0.0f);
        for (size_t i = 0; i < text.advance.size(); ++i) m_Prefix[i + 1] = m_Prefix[i] + text.advance[i];
    }

    LineBreaks Run() {
        const auto& chars = m_Text.rich.characters;
        const int count = static_cast<int>(chars.size());
        int lineStart = 0;
        int breakAt = -1;
        for (int i = 0; i < count; ++i) {
            if (chars[i].code == U'\n') {
                Emit(lineStart, i);
                lineStart = i + 1;
                breakAt = -1;
                continue;
            }
            if (!m_Text.clusterStart[i] || i == lineStart) continue;
            if (MayBreakBefore(chars, i)) breakAt = i;
            // Spaces may hang past the edge, as Emit trims them. With all advances 1 and a width
            // of 3, "ab cd" overflows at c and is cut before it, leaving "ab" with width 2.
            if (IsSpace(chars[i].code) || Width(lineStart, ClusterEnd(i)) <= m_MaxWidth) continue;
            if (breakAt > lineStart) {
                Emit(lineStart, breakAt);
                lineStart = breakAt;
                i = lineStart;  // measure the new line again from its start
            } else {
                // No break was found, so the word is cut here. Since i is past lineStart, the line
                // keeps at least one cluster and the loop moves on.
                m_Out.cutWord = true;
                Emit(lineStart, i);
                lineStart = i;
            }
            breakAt = -1;
        }
        // Empty text still gives one empty line, and so does a line feed at the very end.
        Emit(lineStart, count);
        return std::move(m_Out);
    }

private:
    int ClusterEnd(int i) const {
        int end = i + 1;
        while (end < static_cast<int>(m_Text.clusterStart.size()) && !m_Text.clusterStart[end]) ++end;
        return end;
    }
    float Width(int begin, int end) const { return m_Prefix[end] - m_Prefix[begin]; }

    void Emit(int begin, int end) {
        while (end > begin && IsSpace(m_Text.rich.characters[end - 1].code)) --end;
        TextLine line{begin, end, Width(begin, end)};
        // Catches a single cluster wider than the line, which Run never cuts.
        if (line.width > m_MaxWidth) m_Out.cutWord = true;
        m_Out.widest = std::max(m_Out.widest, line.width);
        m_Out.lines.push_back(line);
    }

    const ShapedText& m_Text;
    float m_MaxWidth;
    std::vector<float> m_Prefix;
    LineBreaks m_Out;
};

}  // namespace

LineBreaks BreakLines(const ShapedText& text, float maxWidth) { return Breaker(text, maxWidth).Run(); }

}  // namespace engine
