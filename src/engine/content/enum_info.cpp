/*
 * Turns the text of an enum's member list into names and numbers, then looks up one from the
 * other.
 */
#include "engine/content/enum_info.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}
}  // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view members) : m_Name(name) {
    int64_t next = 0;
    // Numbers follow the C++ rule: "A, B = 4, C" gives 0, 4 and 5. An empty entry, as after a
    // trailing comma, uses up no number.
    while (!members.empty()) {
        size_t comma = members.find(',');
        std::string_view entry = Trim(members.substr(0, comma));
        members = comma == std::string_view::npos ? std::string_view() : members.substr(comma + 1);
        if (entry.empty()) continue;
        size_t equals = entry.find('=');
        std::string_view member = Trim(entry.substr(0, equals));
        if (equals != std::string_view::npos) {
            std::string number(Trim(entry.substr(equals + 1)));
            // Base 0 also accepts hexadecimal, so "0x10" is 16. The value must be a plain number,
            // not an expression.
            next = std::strtoll(number.c_str(), nullptr, 0);
        }
        m_Members.emplace_back(std::string(member), next);
        ++next;
    }
}

bool EnumInfo::Parse(std::string_view text, int64_t* value) const {
    for (const auto& [member, number] : m_Members)
        if (member == text) {
            *value = number;
            return true;
        }
    // The caller's value is left untouched when no name matches exactly.
    return false;
}

// When members share a number, the first listed is returned.
std::string_view EnumInfo::NameOf(int64_t value) const {
    for (const auto& [member, number] : m_Members)
        if (number == value) return member;
    return {};
}

}  // namespace engine
