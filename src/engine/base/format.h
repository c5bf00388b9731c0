// Composite formatting for the game's texts: "{0} of {1}", "{0:N0}" with
// group separators, "{0:F1}", "{0:D2}" and the custom "{0:000}" and
// "{0:0.0}". Output is culture-invariant (1,234,567.5), floats with no
// format print in their shortest round-trip form, and every rounding goes
// half to even on the exact value ("N0" of 2.5 is "2").
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One argument of a format call. It may refer to the caller's text, so it
// lives only as long as the call's full expression.
class FormatArg {
public:
    enum class Kind : uint8_t { Int, UInt, Float, Double, Bool, Text };

    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T value) {  // NOLINT(google-explicit-constructor): arguments convert implicitly
        if constexpr (std::is_signed_v<T>) {
            m_Kind = Kind::Int;
            m_Int = value;
        } else {
            m_Kind = Kind::UInt;
            m_UInt = value;
        }
    }
    FormatArg(bool value) : m_Kind(Kind::Bool), m_Int(value ? 1 : 0) {}               // NOLINT
    FormatArg(float value) : m_Kind(Kind::Float), m_Double(value) {}                  // NOLINT
    FormatArg(double value) : m_Kind(Kind::Double), m_Double(value) {}                // NOLINT
    FormatArg(std::string_view value) : m_Kind(Kind::Text), m_Text(value) {}          // NOLINT
    FormatArg(const std::string& value) : m_Kind(Kind::Text), m_Text(value) {}        // NOLINT
    FormatArg(const char* value) : m_Kind(Kind::Text), m_Text(value ? value : "") {}  // NOLINT

    Kind GetKind() const { return m_Kind; }
    int64_t Int() const { return m_Int; }
    uint64_t UInt() const { return m_UInt; }
    double Number() const { return m_Double; }  // a float keeps its exact value
    std::string_view Text() const { return m_Text; }

private:
    Kind m_Kind;
    int64_t m_Int = 0;
    uint64_t m_UInt = 0;
    double m_Double = 0;
    std::string_view m_Text;
};

// "{index[,width][:format]}" placeholders; "{{" and "}}" are literal braces.
// A malformed pattern or a missing argument is logged and left as written.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

// One value with a format, as "{0:N0}" would print it; "" is the plain form.
std::string FormatValue(const FormatArg& value, std::string_view format);

// The shortest text that reads back as the same float ("0.1", "3", "1E+20").
std::string ToText(float value);
std::string ToText(double value);

}  // namespace engine
