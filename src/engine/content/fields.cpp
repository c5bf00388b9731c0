/*
 * Moves authored data between JSON and C++ memory, guided by field tables instead of code for each
 * class. ReadFields, WriteFields and CopyFields walk a table's records, turn the owner's address
 * into a field address through access, and pass it to a value function that switches on the
 * field's kind. Lists and structs recurse from there, so nesting follows the types. The providers
 * supply the codecs for leaf types. Reading reports problems through the shared ReadContext and
 * carries on; object and component references are only queued, to be resolved after the read.
 */
#include "engine/content/fields.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace engine {

// A linear search, in which the first record wins if two share a name. The result points into
// records, so adding to that vector can invalidate it.
const FieldRecord* FieldTable::Find(std::string_view name) const {
    for (const auto& record : records)
        if (record.name == name) return &record;
    return nullptr;
}

namespace {

// Fills count consecutive floats starting at out. The vector providers pass the address of x,
// which relies on the components lying next to each other in memory. Entries are stored as they
// are checked, so [1, "a"] has already set the first float when it fails.
bool ReadFloats(const Json& json, float* out, size_t count, std::string* error) {
    if (!json.is_array() || json.size() != count) {
        *error = fmt::format("expected an array of {} numbers", count);
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!json[i].is_number()) {
            *error = fmt::format("expected an array of {} numbers", count);
            return false;
        }
        out[i] = json[i].get<float>();
    }
    return true;
}

// Builds the descriptor on the first call and returns that same object afterwards. There is one
// static per T, so a second provider using the same T would get the first one's name and codec,
// whatever it passed in. The object lives until the program ends, which lets records and list
// types keep its address.
template <typename T>
const FieldType& MakeValue(const char* name, bool (*read)(const Json&, void*, std::string*),
                           void (*write)(const void*, Json&)) {
    static const FieldType type = [&] {
        FieldType made;
        made.kind = FieldKind::Value;
        made.name = name;
        made.copy = &detail::CopyAssign<T>;
        made.read = read;
        made.write = write;
        return made;
    }();
    return type;
}

// T has to be an integer type whose limits fit in int64_t, because both bounds are compared in
// that type.
template <typename T>
bool ReadInteger(const Json& json, void* value, std::string* error) {
    // A float is accepted if dropping its fraction changes nothing: 4.0 equals 4 and passes, while
    // 4.5 becomes 4 and is refused.
    if (!json.is_number_integer() && !(json.is_number_float() && json.get<double>() == double(json.get<int64_t>()))) {
        *error = "expected a whole number";
        return false;
    }
    int64_t number = json.get<int64_t>();
    // The range test comes before the narrowing cast, which would change the number silently. With
    // a 32-bit unsigned, -1 is refused here instead of being stored as 4294967295.
    if (number < int64_t(std::numeric_limits<T>::min()) || number > int64_t(std::numeric_limits<T>::max())) {
        *error = "number out of range";
        return false;
    }
    *static_cast<T*>(value) = T(number);
    return true;
}

}  // namespace

const FieldType& FieldTypeProvider<bool>::Get() {
    return MakeValue<bool>(
        "bool",
        [](const Json& json, void* value, std::string* error) {
            if (!json.is_boolean()) {
                *error = "expected true or false";
                return false;
            }
            *static_cast<bool*>(value) = json.get<bool>();
            return true;
        },
        [](const void* value, Json& json) { json = *static_cast<const bool*>(value); });
}

const FieldType& FieldTypeProvider<int>::Get() {
    return MakeValue<int>("int", &ReadInteger<int>,
                          [](const void* value, Json& json) { json = *static_cast<const int*>(value); });
}

const FieldType& FieldTypeProvider<unsigned>::Get() {
    return MakeValue<unsigned>("unsigned", &ReadInteger<unsigned>,
                               [](const void* value, Json& json) { json = *static_cast<const unsigned*>(value); });
}

const FieldType& FieldTypeProvider<int64_t>::Get() {
    return MakeValue<int64_t>(
        "int64",
        [](const Json& json, void* value, std::string* error) {
            // Stricter than ReadInteger: 4.0 is refused here, because JSON holds it as a float.
            if (!json.is_number_integer()) {
                *error = "expected a whole number";
                return false;
            }
            *static_cast<int64_t*>(value) = json.get<int64_t>();
            return true;
        },
        [](const void* value, Json& json) { json = *static_cast<const int64_t*>(value); });
}

const FieldType& FieldTypeProvider<float>::Get() {
    return MakeValue<float>(
        "float",
        [](const Json& json, void* value, std::string* error) {
            if (!json.is_number()) {
                *error = "expected a number";
                return false;
            }
            *static_cast<float*>(value) = json.get<float>();
            return true;
        },
        [](const void* value, Json& json) { json = *static_cast<const float*>(value); });
}

const FieldType& FieldTypeProvider<double>::Get() {
    return MakeValue<double>(
        "double",
        [](const Json& json, void* value, std::string* error) {
            if (!json.is_number()) {
                *error = "expected a number";
                return false;
            }
            *static_cast<double*>(value) = json.get<double>();
            return true;
        },
        [](const void* value, Json& json) { json = *static_cast<const double*>(value); });
}

const FieldType& FieldTypeProvider<std::string>::Get() {
    return MakeValue<std::string>(
        "text",
        [](const Json& json, void* value, std::string* error) {
            if (!json.is_string()) {
                *error = "expected a text";
                return false;
            }
            *static_cast<std::string*>(value) = json.get<std::string>();
            return true;
        },
        [](const void* value, Json& json) { json = *static_cast<const std::string*>(value); });
}

const FieldType& FieldTypeProvider<Vec2>::Get() {
    return MakeValue<Vec2>(
        "vector2",
        [](const Json& json, void* value, std::string* error) {
            return ReadFloats(json, &static_cast<Vec2*>(value)->x, 2, error);
        },
        [](const void* value, Json& json) {
            auto& v = *static_cast<const Vec2*>(value);
            json = Json::array({v.x, v.y});
        });
}

const FieldType& FieldTypeProvider<Vec3>::Get() {
    return MakeValue<Vec3>(
        "vector3",
        [](const Json& json, void* value, std::string* error) {
            return ReadFloats(json, &static_cast<Vec3*>(value)->x, 3, error);
        },
        [](const void* value, Json& json) {
            auto& v = *static_cast<const Vec3*>(value);
            json = Json::array({v.x, v.y, v.z});
        });
}

const FieldType& FieldTypeProvider<Vec4>::Get() {
    return MakeValue<Vec4>(
        "vector4",
        [](const Json& json, void* value, std::string* error) {
            return ReadFloats(json, &static_cast<Vec4*>(value)->x, 4, error);
        },
        [](const void* value, Json& json) {
            auto& v = *static_cast<const Vec4*>(value);
            json = Json::array({v.x, v.y, v.z, v.w});
        });
}

const FieldType& FieldTypeProvider<IVec2>::Get() {
    return MakeValue<IVec2>(
        "int pair",
        [](const Json& json, void* value, std::string* error) {
            // The size test has to come first. The || stops there for a short array, and indexing
            // a const JSON array past its end is not checked.
            if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() || !json[1].is_number_integer()) {
                *error = "expected [min, max] whole numbers";
                return false;
            }
            *static_cast<IVec2*>(value) = IVec2(json[0].get<int>(), json[1].get<int>());
            return true;
        },
        [](const void* value, Json& json) {
            auto& v = *static_cast<const IVec2*>(value);
            json = Json::array({v.x, v.y});
        });
}

// Rotations are written as Euler degrees [x, y, z].
const FieldType& FieldTypeProvider<Quat>::Get() {
    return MakeValue<Quat>(
        "rotation",
        [](const Json& json, void* value, std::string* error) {
            Vec3 degrees;
            // Reads into a local, so a bad array leaves the stored rotation as it was.
            if (!ReadFloats(json, &degrees.x, 3, error)) return false;
            *static_cast<Quat*>(value) = math::Euler(degrees);
            return true;
        },
        [](const void* value, Json& json) {
            // One orientation has several sets of Euler angles, so the numbers written may differ
            // from those authored.
            Vec3 degrees = math::EulerAngles(*static_cast<const Quat*>(value));
            json = Json::array({degrees.x, degrees.y, degrees.z});
        });
}

// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
const FieldType& FieldTypeProvider<Color>::Get() {
    return MakeValue<Color>(
        "colour",
        [](const Json& json, void* value, std::string* error) {
            auto* color = static_cast<Color*>(value);
            if (json.is_string()) {
                if (Color::FromHex(json.get<std::string>().c_str(), color)) return true;
                *error = "expected a colour like \"#FFC629\"";
                return false;
            }
            // Alpha starts at 1 and a three-entry array leaves it there, so [1, 0, 0] gives (1, 0,
            // 0, 1). Arrays of another length go to the four-float read and fail on their size.
            float parts[4] = {1, 1, 1, 1};
            if (json.is_array() && json.size() == 3) {
                if (!ReadFloats(json, parts, 3, error)) return false;
            } else if (!ReadFloats(json, parts, 4, error)) {
                *error = "expected a colour like \"#FFC629\" or [r, g, b, a]";
                return false;
            }
            *color = Color(parts[0], parts[1], parts[2], parts[3]);
            return true;
        },
        [](const void* value, Json& json) {
            // A colour read from hex text is written back as four floats, not as text.
            auto& c = *static_cast<const Color*>(value);
            json = Json::array({c.r, c.g, c.b, c.a});
        });
}

// Accepts whatever JSON is there, null included, so checking its shape is left to the code that
// uses the field.
const FieldType& FieldTypeProvider<Json>::Get() {
    return MakeValue<Json>(
        "json",
        [](const Json& json, void* value, std::string*) {
            *static_cast<Json*>(value) = json;
            return true;
        },
        [](const void* value, Json& json) { json = *static_cast<const Json*>(value); });
}

// The value must already be a live object of the described type, since it is assigned to and not
// constructed. Null is accepted for references, assets and templates and leaves the current value
// alone. The field text is only a label for messages.
bool ReadValue(const FieldType& type, const Json& json, void* value, ReadContext& context, const std::string& field) {
    // Logs and counts a failure in one step. Results of nested reads are returned without passing
    // through here, because the nested call has already counted its errors.
    auto fail = [&](const std::string& why) {
        log::Error("{}: {}: {}", context.origin, field, why);
        ++context.errors;
        return false;
    };
    switch (type.kind) {
        case FieldKind::Value: {
            std::string error;
            if (!type.read(json, value, &error)) return fail(error);
            return true;
        }
        case FieldKind::Enum: {
            // Numbers are refused, so content does not depend on the numeric values of the
            // members.
            if (!json.is_string()) return fail(fmt::format("expected a member of {} by name", type.name));
            int64_t number = 0;
            // The number goes to a local first, so an unknown name leaves the field unchanged.
            if (!type.enumInfo->Parse(json.get<std::string>(), &number))
                return fail(fmt::format("{} has no member \"{}\"", type.name, json.get<std::string>()));
            type.setInt(value, number);
            return true;
        }
        case FieldKind::List: {
            if (!json.is_array()) return fail(fmt::format("expected a {}", type.name));
            // A fixedSize of 0 skips this test and lets the list take any length. For an array of
            // 3, two JSON entries are refused before an element is touched.
            if (type.fixedSize && json.size() != type.fixedSize)
                return fail(fmt::format("expected {} entries", type.fixedSize));
            // The list gets its final size before its elements are read. Queued references keep
            // pointers to the elements, and growing a vector later could leave those pointers
            // dangling.
            type.resize(value, json.size());
            bool ok = true;
            // The &= still calls ReadValue after an earlier entry has failed, where && would stop,
            // so one pass reports the problems of all entries. The third entry of m_Path is
            // labelled "m_Path[2]".
            for (size_t i = 0; i < json.size(); ++i)
                ok &= ReadValue(*type.element, json[i], type.at(value, i), context, fmt::format("{}[{}]", field, i));
            return ok;
        }
        case FieldKind::Struct: {
            if (!json.is_object()) return fail(fmt::format("expected an object ({})", type.name));
            // The copy hands self and allowUnknownKeys down, so references inside the struct still
            // belong to the same object.
            ReadContext inner = context;
            // An origin of "a.json" and a field "m_Beam" give "a.json: m_Beam", which puts the way
            // to the struct in front of its own errors.
            inner.origin = fmt::format("{}: {}", context.origin, field);
            // The copy starts empty because its results are added back below. With 2 errors before
            // and 1 inside, the total is 3; keeping the old count in the copy would make it 5, and
            // old references would be queued twice.
            inner.refs.clear();
            inner.errors = 0;
            bool ok = ReadFields(*type.table(), json, value, inner);
            context.errors += inner.errors;
            // References are merged even if the struct had errors, so the ones that were read well
            // still get resolved.
            context.refs.insert(context.refs.end(), inner.refs.begin(), inner.refs.end());
            return ok;
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            if (json.is_null()) return true;
            if (!json.is_string()) return fail("expected a path to an object, like \"./Muzzle\"");
            // The target may not exist yet, so the path is stored with the address to fill in.
            // Returning true means the reference was queued, not that its target was found.
            context.refs.push_back({value, &type, json.get<std::string>(), context.self, field});
            return true;
        }
        case FieldKind::Asset:
        case FieldKind::Template: {
            if (json.is_null()) return true;
            if (!json.is_string()) return fail(fmt::format("expected the name of a {}", type.assetKind));
            std::string error;
            if (!type.loadAsset(value, json.get<std::string>(), &error)) return fail(error);
            return true;
        }
    }
    // Reached only when kind holds none of the listed values; nothing is logged in that case.
    return false;
}

// Goes on after a bad key, so one load reports as much as it can. A field without a key keeps the
// value it has in owner, which is how defaults set in C++ survive.
bool ReadFields(const FieldTable& table, const Json& json, void* owner, ReadContext& context) {
    if (!json.is_object()) {
        log::Error("{}: expected an object of fields", context.origin);
        ++context.errors;
        return false;
    }
    bool ok = true;
    for (auto item = json.begin(); item != json.end(); ++item) {
        const FieldRecord* record = table.Find(item.key());
        if (!record) {
            // A tolerated key changes neither the result nor the error count.
            if (context.allowUnknownKeys) continue;
            log::Error("{}: {} has no field \"{}\"", context.origin, table.owner, item.key());
            ++context.errors;
            ok = false;
            continue;
        }
        ok &= ReadValue(*record->type, item.value(), record->access(owner), context, record->name);
    }
    // Only presence counts here, so a null value satisfies a required field. A required field with
    // a bad value is reported once, by the loop above, and not again as absent.
    for (const auto& record : table.records) {
        if (record.required && !json.contains(record.name)) {
            log::Error("{}: {} needs its field \"{}\"", context.origin, table.owner, record.name);
            ++context.errors;
            ok = false;
        }
    }
    return ok;
}

namespace {
// Chooses the JSON form by kind, as the counterpart of ReadValue. There is no error path.
void WriteValue(const FieldType& type, const void* value, Json& json) {
    switch (type.kind) {
        case FieldKind::Value:
            type.write(value, json);
            break;
        case FieldKind::Enum: {
            std::string_view name = type.enumInfo->NameOf(type.getInt(value));
            if (name.empty())
                json = type.getInt(value);
            else
                json = std::string(name);
            break;
        }
        case FieldKind::List: {
            // Set before the loop, so an empty list is written as [] and not as null.
            json = Json::array();
            // The at function takes a mutable list because reading needs one. The cast serves only
            // to get element addresses; nothing is changed through it.
            void* list = const_cast<void*>(value);
            for (size_t i = 0; i < type.size(value); ++i) {
                Json element;
                WriteValue(*type.element, type.at(list, i), element);
                json.push_back(std::move(element));
            }
            break;
        }
        case FieldKind::Struct:
            WriteFields(*type.table(), value, json);
            break;
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            // ReadValue takes null as "leave the field alone", so loading this over an existing
            // object keeps the reference it has.
            json = nullptr;
            break;  // live references are not saved
        case FieldKind::Asset:
        case FieldKind::Template: {
            // An empty name is written as null, which ReadValue accepts without trying to load an
            // asset.
            std::string name = type.assetName(value);
            if (name.empty())
                json = nullptr;
            else
                json = name;
            break;
        }
    }
}
}  // namespace

// Replaces whatever json held. Fields are written whether or not they differ from their defaults,
// and a table without records gives {}.
void WriteFields(const FieldTable& table, const void* owner, Json& json) {
    json = Json::object();
    for (const auto& record : table.records) {
        Json value;
        WriteValue(*record.type, record.access(const_cast<void*>(owner)), value);
        json[record.name] = std::move(value);
    }
}

// Lists and structs are copied piece by piece, because a plain assignment would carry over
// references inside them without remapping. With a null remap, ids are copied as they are.
void CopyValue(const FieldType& type, const void* from, void* to, const World::Remap* remap) {
    switch (type.kind) {
        case FieldKind::List: {
            void* source = const_cast<void*>(from);
            size_t count = type.size(from);
            // A longer destination loses its surplus elements; for fixed arrays the call does
            // nothing.
            type.resize(to, count);
            for (size_t i = 0; i < count; ++i) CopyValue(*type.element, type.at(source, i), type.at(to, i), remap);
            return;
        }
        case FieldKind::Struct:
            CopyFields(*type.table(), from, to, remap);
            return;
        case FieldKind::ObjectRef: {
            ObjectId id = type.getObject(from);
            if (remap) {
                auto found = remap->objects.find(id);
                // An id that is not in the map is kept. If the map sends 5 to 9, a reference to 5
                // becomes 9, while one to 7, outside the copied set, still points at 7.
                if (found != remap->objects.end()) id = found->second;
            }
            type.setObject(to, id);
            return;
        }
        case FieldKind::ComponentRef: {
            ComponentId id = type.getComponent(from);
            if (remap) {
                auto found = remap->components.find(id);
                if (found != remap->components.end()) id = found->second;
            }
            type.setComponent(to, id);
            return;
        }
        default:
            // Value, Enum, Asset and Template arrive here, so descriptors of these kinds must set
            // copy. List descriptors leave it null and must keep their own case above.
            type.copy(from, to);
            return;
    }
}

// Both addresses must be objects of the type the table was built for. Members that the table does
// not declare are left untouched in the destination.
void CopyFields(const FieldTable& table, const void* from, void* to, const World::Remap* remap) {
    for (const auto& record : table.records)
        CopyValue(*record.type, record.access(const_cast<void*>(from)), record.access(to), remap);
}

}  // namespace engine
