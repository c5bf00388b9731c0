/*
 * Reads and writes a Curve as a JSON list of keys, and hands both functions to the field system in
 * one shared FieldType.
 */
#include "game/common/curve_field.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool ReadCurve(const Json& json, void* value, std::string* error) {
    if (!json.is_array()) {
        *error = "expected a list of [time, value] keys";
        return false;
    }
    // Keys gather here first, so a bad key halfway through the list leaves the target curve
    // untouched.
    std::vector<CurveKey> keys;
    for (const Json& item : json) {
        bool numbers = item.is_array() && (item.size() == 2 || item.size() == 4);
        for (size_t i = 0; numbers && i < item.size(); ++i) numbers = item[i].is_number();
        if (!numbers) {
            *error = "a curve key is [time, value] or [time, value, inTangent, outTangent]";
            return false;
        }
        // A key of two numbers keeps the tangents CurveKey starts with.
        CurveKey key;
        key.time = item[0].get<float>();
        key.value = item[1].get<float>();
        if (item.size() == 4) {
            key.inTangent = item[2].get<float>();
            key.outTangent = item[3].get<float>();
        }
        keys.push_back(key);
    }
    *static_cast<Curve*>(value) = Curve(std::move(keys));
    return true;
}

// Writes four numbers for each key, even one authored with two, so [0, 0.6] is saved with its
// tangents spelled out.
void WriteCurve(const void* value, Json& json) {
    json = Json::array();
    for (const CurveKey& key : static_cast<const Curve*>(value)->Keys())
        json.push_back(Json::array({key.time, key.value, key.inTangent, key.outTangent}));
}

}  // namespace

const FieldType& FieldTypeProvider<Curve>::Get() {
    static const FieldType type = [] {
        FieldType made;
        made.kind = FieldKind::Value;
        made.name = "curve";
        made.copy = &detail::CopyAssign<Curve>;
        made.read = &ReadCurve;
        made.write = &WriteCurve;
        return made;
    }();
    return type;
}

}  // namespace engine
