// A bool that can sit in an authored or saved list: std::vector<bool> packs
// its bits and cannot hand out the address of one.
#pragma once

#include "engine/content/fields.h"

struct sBool {
    bool value = false;
    sBool() = default;
    sBool(bool v) : value(v) {}              // NOLINT(google-explicit-constructor): reads like a bool
    operator bool() const { return value; }  // NOLINT(google-explicit-constructor)
};

namespace engine {
template <>
struct FieldTypeProvider<sBool> {
    static const FieldType& Get();
};
}  // namespace engine
