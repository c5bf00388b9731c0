/*
 * Lets the field system copy, read and write an sBool as a plain JSON true or false; anything
 * else, such as 0 or "true", is refused with an error and leaves the stored value as it was.
 */
#include "game/common/bool_value.h"

#include <nlohmann/json.hpp>

namespace engine {

const FieldType& FieldTypeProvider<sBool>::Get() {
    static const FieldType type = [] {
        FieldType made;
        made.kind = FieldKind::Value;
        made.name = "bool";
        made.copy = &detail::CopyAssign<sBool>;
        made.read = [](const Json& json, void* value, std::string* error) {
            if (!json.is_boolean()) {
                *error = "expected true or false";
                return false;
            }
            static_cast<sBool*>(value)->value = json.get<bool>();
            return true;
        };
        made.write = [](const void* value, Json& json) { json = static_cast<const sBool*>(value)->value; };
        return made;
    }();
    return type;
}

}  // namespace engine
