/*
 * Converts between UTF-8 and code points in both directions, without ever failing on bad input.
 * When decoding, a byte that does not begin a valid sequence becomes U+FFFD and reading resumes at
 * the very next byte, so a broken sequence never swallows a good character after it.
 */
#include "engine/text/utf8.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would go past
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string codes;
    // Enough for any input, since each pass adds one code and uses at least one byte.
    codes.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + length > utf8.size()) {
            codes.push_back(kReplacement);
            ++i;
            continue;
        }
        if (length == 1) {
            codes.push_back(lead);
            ++i;
            continue;
        }
        // The shift leaves just the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
        // 4. For E2 82 AC the code goes 0x2, 0x82, 0x20AC.
        char32_t code = lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are refused.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (!valid || overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            codes.push_back(kReplacement);
            // Steps over the lead alone, not the whole sequence. The surrogate ED A0 80 thus gives
            // three replacements, as A0 and 80 cannot lead.
            ++i;
            continue;
        }
        codes.push_back(code);
        i += length;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
    std::string utf8;
    utf8.reserve(codes.size());
    for (char32_t code : codes) {
        // Surrogates have no UTF-8 form and are replaced, while values past U+10FFFF match no
        // branch below and add nothing.
        if (code >= 0xD800 && code <= 0xDFFF) code = kReplacement;
        if (code < 0x80) {
            utf8.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            utf8.push_back(static_cast<char>(0xE0 | (code >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code <= 0x10FFFF) {
            utf8.push_back(static_cast<char>(0xF0 | (code >> 18)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace engine
