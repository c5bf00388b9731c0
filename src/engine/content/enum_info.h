// Names of enum members, so that content can write "SAND" instead of 0.
// Declare enums with ENGINE_ENUM (namespace scope) or ENGINE_NESTED_ENUM
// (inside a class); members may carry explicit values ("NONE = -1").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class EnumInfo {
public:
    // `members` is the stringified member list, e.g. "SAND, SNOW = 4".
    EnumInfo(std::string_view name, std::string_view members);

    const std::string& Name() const { return m_Name; }
    bool Parse(std::string_view text, int64_t* value) const;
    std::string_view NameOf(int64_t value) const;  // empty when unnamed
    const std::vector<std::pair<std::string, int64_t>>& Members() const { return m_Members; }

private:
    std::string m_Name;
    std::vector<std::pair<std::string, int64_t>> m_Members;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumInfoOf(value) } -> std::same_as<const EnumInfo&>;
};

template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumInfoOf(E{}).NameOf(int64_t(value));
}

}  // namespace engine

#define ENGINE_ENUM(Name, ...)                                     \
    enum class Name : int { __VA_ARGS__ };                         \
    inline const ::engine::EnumInfo& EnumInfoOf(Name) {            \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__); \
        return info;                                               \
    }

#define ENGINE_NESTED_ENUM(Name, ...)                              \
    enum class Name : int { __VA_ARGS__ };                         \
    friend const ::engine::EnumInfo& EnumInfoOf(Name) {            \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__); \
        return info;                                               \
    }
