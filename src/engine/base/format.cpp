/*
 * Turns numbers, booleans and text into strings for composite patterns. FormatList scans the
 * pattern, parses each placeholder, passes its argument through FormatValue and pads the result.
 * FormatValue picks between Plain, Standard and Custom; the latter two share ToDigits, which does
 * the rounding once, so that sign, grouping and padding work on finished decimal digits. Bad
 * patterns are logged and still produce output.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/base/log.h"

namespace engine {
namespace {

// A number as decimal digits, rounded half to even to a fixed count of decimals.
struct Digits {
    // The raw sign of the value; Sign decides whether it is printed.
    bool negative = false;
    std::string whole;     // at least "0"
    std::string fraction;  // exactly the requested count
    bool special = false;  // NaN or an infinity: `whole` holds its text
};

// Text and booleans ignore any format and take the plain form.
bool IsNumber(const FormatArg& arg) {
    return arg.GetKind() != FormatArg::Kind::Text && arg.GetKind() != FormatArg::Kind::Bool;
}

bool IsInteger(const FormatArg& arg) {
    return arg.GetKind() == FormatArg::Kind::Int || arg.GetKind() == FormatArg::Kind::UInt;
}

// Integers never pass through double, so 64-bit values beyond 2^53 keep all their digits; their
// fraction is simply `decimals` zeros.
Digits ToDigits(const FormatArg& arg, int decimals) {
    Digits digits;
    if (IsInteger(arg)) {
        if (arg.GetKind() == FormatArg::Kind::Int) {
            int64_t value = arg.Int();
            digits.negative = value < 0;
            // Through unsigned so that the smallest int64 has a magnitude.
            uint64_t magnitude = digits.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
            digits.whole = std::to_string(magnitude);
        } else {
            digits.whole = std::to_string(arg.UInt());
        }
        digits.fraction.assign(static_cast<size_t>(decimals), '0');
        return digits;
    }
    double value = arg.Number();
    if (std::isnan(value) || std::isinf(value)) {
        digits.special = true;
        digits.whole = std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
        return digits;
    }
    // signbit also reports -0.0 as negative; Sign drops that minus later because all digits are
    // zero.
    digits.negative = std::signbit(value);
    // printf rounds the exact binary value, and exact ties to even.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string text(buffer);
    size_t point = text.find('.');
    // With 0 decimals there is no point, `point` is npos and the whole text becomes `whole`.
    digits.whole = text.substr(0, point);
    if (point != std::string::npos) digits.fraction = text.substr(point + 1);
    return digits;
}

bool AllZero(const Digits& digits) {
    auto zero = [](const std::string& s) { return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; }); };
    return zero(digits.whole) && zero(digits.fraction);
}

// Adds a comma wherever a multiple of three digits remains: in "1234567" six are left after the 1
// and three after the 4, giving "1,234,567". Expects bare digits, without a sign.
std::string Grouped(const std::string& whole) {
    std::string out;
    size_t count = whole.size();
    for (size_t i = 0; i < count; ++i) {
        out += whole[i];
        size_t left = count - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Minus sign only when something non-zero is left after rounding.
std::string Sign(const Digits& digits) { return digits.negative && !AllZero(digits) ? "-" : ""; }

// A negative `precision` means none was given: N and F then use 2 decimals, D no padding. So
// -1234.5 with 'N' gives "-1,234.50".
std::string Standard(const FormatArg& arg, char letter, int precision) {
    switch (letter) {
        case 'N':
        case 'F': {
            Digits digits = ToDigits(arg, precision < 0 ? 2 : precision);
            if (digits.special) return digits.whole;
            std::string whole = letter == 'N' ? Grouped(digits.whole) : digits.whole;
            return Sign(digits) + whole + (digits.fraction.empty() ? "" : "." + digits.fraction);
        }
        case 'D': {
            Digits digits = ToDigits(arg, 0);
            if (digits.special) return digits.whole;
            // The width counts digits only and the sign is added afterwards, so -5 with D3 gives
            // "-005".
            size_t width = static_cast<size_t>(std::max(precision, 0));
            if (digits.whole.size() < width) digits.whole.insert(0, width - digits.whole.size(), '0');
            return Sign(digits) + digits.whole;
        }
        default:
            return {};
    }
}

// Custom patterns of '0' (a digit always shown), '#' (a digit if any), '.'
// and ',' (grouping); other characters are copied, a backslash escapes one.
std::string Custom(const FormatArg& arg, std::string_view pattern) {
    std::string prefix, suffix;
    int minWhole = 0, minFraction = 0, maxFraction = 0;
    bool grouping = false, inFraction = false, seenDigit = false, seenZero = false;
    bool pendingComma = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        bool placeholder = c == '0' || c == '#';
        if (c == '\\' && i + 1 < pattern.size()) {
            (seenDigit ? suffix : prefix) += pattern[++i];
        } else if (placeholder) {
            seenDigit = true;
            // Literal text after the number closes it: from then on a placeholder character cannot
            // change any count.
            if (!suffix.empty()) {
                suffix += c;  // digits after literal text stay literal
            } else if (inFraction) {
                ++maxFraction;
                // The last '0' sets the minimum, so a '#' before it is shown as well: "0.0#0"
                // always prints three decimals.
                if (c == '0') minFraction = maxFraction;
            } else {
                if (c == '0') seenZero = true;
                // Once a '0' was seen, a following '#' also counts as a required digit: "0##" pads
                // to three.
                if (seenZero) ++minWhole;
                if (pendingComma) grouping = true;
            }
            pendingComma = false;
        } else if (c == '.' && !inFraction && suffix.empty()) {
            inFraction = true;
            seenDigit = true;
        } else if (c == ',' && seenDigit && !inFraction && suffix.empty()) {
            // A comma turns grouping on only if another whole-part placeholder follows; otherwise
            // it is dropped from the output.
            pendingComma = true;
        } else {
            (seenDigit ? suffix : prefix) += c;
        }
    }
    // Rounds to the most decimals the pattern can show, before optional zeros are trimmed.
    Digits digits = ToDigits(arg, maxFraction);
    if (digits.special) return digits.whole;
    while (static_cast<int>(digits.fraction.size()) > minFraction && digits.fraction.back() == '0') {
        digits.fraction.pop_back();
    }
    // Without a '0' in the whole part a lone zero disappears: 0.25 with "#.##" prints ".25".
    std::string whole = digits.whole == "0" && minWhole == 0 ? "" : digits.whole;
    if (static_cast<int>(whole.size()) < minWhole) whole.insert(0, static_cast<size_t>(minWhole) - whole.size(), '0');
    // After the zero padding, so that padded digits are grouped too: 7 with "0,000" gives "0,007".
    if (grouping) whole = Grouped(whole);
    std::string number = whole + (digits.fraction.empty() ? "" : "." + digits.fraction);
    // The sign goes before the literal prefix: -5 with "$0" prints "-$5".
    return Sign(digits) + prefix + number + suffix;
}

std::string Plain(const FormatArg& arg) {
    switch (arg.GetKind()) {
        case FormatArg::Kind::Int:
            return std::to_string(arg.Int());
        case FormatArg::Kind::UInt:
            return std::to_string(arg.UInt());
        case FormatArg::Kind::Float:
            // Narrowed back to float so the shortest search runs at float precision; 0.1f prints
            // "0.1" and not the longer digits of its double value.
            return ToText(static_cast<float>(arg.Number()));
        case FormatArg::Kind::Double:
            return ToText(arg.Number());
        case FormatArg::Kind::Bool:
            return arg.Int() ? "True" : "False";
        case FormatArg::Kind::Text:
            return std::string(arg.Text());
    }
    return {};
}

// fmt writes a lowercase exponent, "1e+20"; the engine's form is "1E+20". Text without an exponent
// passes unchanged.
std::string Exponent(std::string text) {
    size_t e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

struct Placeholder {
    size_t index = 0;
    int width = 0;  // positive aligns right, negative left
    // A view into the caller's pattern, so it must not outlive it.
    std::string_view format;
};

// Accepts an optional minus and one to six digits, nothing else, not even spaces. The length limit
// also keeps `value` from overflowing. `*out` is written only on success.
bool ReadNumber(std::string_view text, int* out) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 6) return false;  // no index or width is that large
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    *out = negative ? -value : value;
    return true;
}

// The inside of "{index[,width][:format]}".
std::optional<Placeholder> ParsePlaceholder(std::string_view body) {
    Placeholder placeholder;
    // Only the first colon splits, so the format may itself contain colons. For "0,-5:N0" the
    // format is "N0" and the head "0,-5", giving index 0 and width -5.
    size_t colon = body.find(':');
    if (colon != std::string_view::npos) placeholder.format = body.substr(colon + 1);
    std::string_view head = body.substr(0, colon);
    size_t comma = head.find(',');
    int index = 0;
    std::string_view indexText = head.substr(0, comma);
    if (indexText.empty() || indexText[0] == '-' || !ReadNumber(indexText, &index)) return std::nullopt;
    placeholder.index = static_cast<size_t>(index);
    if (comma != std::string_view::npos && !ReadNumber(head.substr(comma + 1), &placeholder.width)) return std::nullopt;
    return placeholder;
}

// Pads and never cuts; the width is compared with the length in bytes. "42" becomes "   42" at
// width 5 and "42   " at -5.
std::string Aligned(std::string text, int width) {
    size_t pad = static_cast<size_t>(std::abs(width));
    if (text.size() >= pad) return text;
    if (width > 0)
        text.insert(0, pad - text.size(), ' ');
    else
        text.append(pad - text.size(), ' ');
    return text;
}

}  // namespace

std::string ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return Exponent(fmt::format("{}", value));
}

std::string ToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return Exponent(fmt::format("{}", value));
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    if (format.empty() || !IsNumber(value)) return Plain(value);
    // Upper-cased so that "n0" and "N0" mean the same.
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // A standard format is one letter and at most two digits, which also keeps std::stoi below in
    // range. Anything else is read as a custom pattern.
    bool standard = (letter == 'N' || letter == 'F' || letter == 'D') && format.size() <= 3 &&
                    std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!standard) return Custom(value, format);
    int precision = format.size() > 1 ? std::stoi(std::string(format.substr(1))) : -1;
    // D has no meaning for a fraction, so a float or double is logged and printed plainly, even
    // when its value is whole.
    if (letter == 'D' && !IsInteger(value)) {
        log::Error("Format \"{}\" needs a whole number, got {}", format, Plain(value));
        return Plain(value);
    }
    return Standard(value, letter, precision);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c != '{' && c != '}') {
            out += c;
            continue;
        }
        if (c == '}' || doubled) {
            out += c;  // "{{" and "}}" are literal; a lone '}' is kept as written
            if (doubled) ++i;
            continue;
        }
        // The first '}' ends the placeholder, so a format cannot contain one.
        size_t close = pattern.find('}', i);
        std::optional<Placeholder> placeholder;
        if (close != std::string_view::npos) placeholder = ParsePlaceholder(pattern.substr(i + 1, close - i - 1));
        if (!placeholder || placeholder->index >= args.size()) {
            log::Error("Format \"{}\": bad placeholder at {} ({} arguments)", pattern, i, args.size());
            // Copies the bad placeholder as written, up to its '}' or, without one, to the end of
            // the pattern.
            size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
            out.append(pattern.substr(i, end - i));
            // One short of `end`, since the loop's ++i makes the last step.
            i = end - 1;
            continue;
        }
        out += Aligned(FormatValue(*(args.begin() + placeholder->index), placeholder->format), placeholder->width);
        i = close;
    }
    return out;
}

}  // namespace engine
