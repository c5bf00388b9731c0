// Authored fields. A component (or a plain struct, or a data asset) declares
// each field once, in a static Describe:
//
//   static void Describe(engine::Fields<cSearchlight>& fields) {
//       fields.Add("m_Beam", &cSearchlight::m_Beam).Required();
//       fields.Add("m_Sweep", &cSearchlight::m_Sweep);
//   }
//
// and that one declaration serves loading from JSON, copying (with references
// inside the copy remapped), writing saves, and checking.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/content/enum_info.h"
#include "engine/scene/ref.h"

namespace engine {

// Declared early because FieldType names it in a function pointer before its definition.
struct FieldTable;
class Curve;

// The kind decides which function pointers of a FieldType are filled in and which branch
// ReadValue, WriteValue and CopyValue take. A new kind needs a case in each of them.
enum class FieldKind : uint8_t { Value, Enum, List, Struct, ObjectRef, ComponentRef, Asset, Template };

// How one C++ type is read, copied and written. Value types have their JSON
// codec in a .cpp; composite ones are described here without JSON.
struct FieldType {
    FieldKind kind = FieldKind::Value;
    // Appears in error messages, for instance "expected a list of int".
    std::string name;
    // Null for lists, which are copied element by element.
    void (*copy)(const void* from, void* to) = nullptr;  // plain assignment
    // Value kinds (defined in fields.cpp and beside the types they serve).
    bool (*read)(const Json& json, void* value, std::string* error) = nullptr;
    // Has no way to report failure, unlike read.
    void (*write)(const void* value, Json& json) = nullptr;
    // Enum.
    const EnumInfo* enumInfo = nullptr;
    // Enums pass through int64_t, so code that knows only the descriptor can handle enums of
    // different types.
    int64_t (*getInt)(const void* value) = nullptr;
    void (*setInt)(void* value, int64_t number) = nullptr;
    // List.
    const FieldType* element = nullptr;
    // Element count of the live list, used when writing and copying.
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t count) = nullptr;
    // The returned address is good only until the list is resized.
    void* (*at)(void* list, size_t index) = nullptr;
    // Zero means that the length is free; otherwise the JSON array must have exactly this many
    // entries.
    size_t fixedSize = 0;  // std::array
    // Struct.
    const FieldTable* (*table)() = nullptr;
    // References: get and set the raw id; components are found by type.
    ObjectId (*getObject)(const void* value) = nullptr;
    void (*setObject)(void* value, ObjectId id) = nullptr;
    ComponentId (*getComponent)(const void* value) = nullptr;
    void (*setComponent)(void* value, ComponentId id) = nullptr;
    // Lets code that holds only a descriptor search an object for the right component class.
    Component* (*findComponent)(Object& object) = nullptr;
    // Assets and templates: by name.
    std::string assetKind;
    // On false, the error text is what ReadValue reports for the field.
    bool (*loadAsset)(void* value, const std::string& name, std::string* error) = nullptr;
    // An empty result means that there is no name to save, and null is written.
    std::string (*assetName)(const void* value) = nullptr;
};

// Ties a JSON key to a place inside an owner. The record does not own its type, which has to
// outlive it; the providers here return statics.
struct FieldRecord {
    std::string name;
    const FieldType* type = nullptr;
    // Maps the owner's address to the field's address. The void pointer must come from exactly the
    // class the table was built for, because a cast from void cannot adjust for a base or derived
    // class.
    std::function<void*(void* owner)> access;
    // Checked by ReadFields only; writing and copying ignore it.
    bool required = false;
};

struct FieldTable {
    std::string owner;
    std::vector<FieldRecord> records;
    // Returns null for an unknown name.
    const FieldRecord* Find(std::string_view name) const;
};

// Which FieldType serves a C++ type. Specialise FieldTypeProvider for a new
// kind of field (assets, templates and curves do).
template <typename T>
struct FieldTypeProvider;

// Providers return a reference to a lasting object, since callers store its address in records and
// in list descriptors.
template <typename T>
const FieldType& FieldTypeOf() {
    return FieldTypeProvider<T>::Get();
}

// Handed to a Describe function to fill a table. It only borrows the table, so the table must
// outlive it.
template <typename Owner>
class Fields {
public:
    explicit Fields(FieldTable& table) : m_Table(table) {}

    // Refers to a record inside the table's vector. The next Add or Extends may move the records,
    // so finish the chained calls in the same statement and do not keep this object.
    class Added {
    public:
        explicit Added(FieldRecord& record) : m_Record(record) {}
        Added& Required() {
            m_Record.required = true;
            return *this;
        }

    private:
        FieldRecord& m_Record;
    };

    // Base is deduced separately because a pointer to an inherited member has the base class in
    // its type, even when written as &Owner::member. Names are not checked for duplicates.
    template <typename T, typename Base>
    requires std::is_base_of_v<Base, Owner> Added Add(std::string name, T Base::*member) {
        FieldRecord record;
        record.name = std::move(name);
        record.type = &FieldTypeOf<T>();
        // The address is first cast back to Owner, and then the compiler applies any offset needed
        // to reach a member of Base.
        record.access = [member](void* owner) -> void* { return &(static_cast<Owner*>(owner)->*member); };
        m_Table.records.push_back(std::move(record));
        // Must refer to the stored record; the local one has been moved from, and marking it
        // required would have no effect.
        return Added(m_Table.records.back());
    }

    // Takes in the fields a base class declares.
    template <typename Base>
    requires std::is_base_of_v<Base, Owner>
    void Extends() {
        // The base describes itself into a temporary table, whose accessors expect the address of
        // a Base.
        FieldTable base;
        Fields<Base> fields(base);
        Base::Describe(fields);
        for (auto& record : base.records) {
            // Copied out before access is replaced, because the new accessor calls the old one.
            auto inner = record.access;
            // Goes through Owner to reach Base. If Base lies 16 bytes into Owner, the second cast
            // adds those 16 bytes; casting the void pointer straight to Base would miss them and
            // address the wrong memory.
            record.access = [inner](void* owner) -> void* {
                return inner(static_cast<Base*>(static_cast<Owner*>(owner)));
            };
            // The name, type and required flag move along unchanged, so a field required in the
            // base is required here too.
            m_Table.records.push_back(std::move(record));
        }
    }

private:
    FieldTable& m_Table;
};

// Satisfied by a static Describe that accepts Fields<T>; this is what lets a class be used as a
// struct field.
template <typename T>
concept Described = requires(Fields<T>& fields) {
    T::Describe(fields);
};

// Describe runs once, on the first call for T, and later calls share the finished table. A
// Describe should therefore not depend on state that changes at run time.
template <Described T>
const FieldTable& FieldTableOf() {
    static const FieldTable table = [] {
        FieldTable made;
        // The fallback name comes from typeid, whose text varies between compilers, so it suits
        // messages but not saved data.
        if constexpr (requires { T::kTypeName; })
            made.owner = std::string(T::kTypeName);
        else
            made.owner = typeid(T).name();
        Fields<T> fields(made);
        T::Describe(fields);
        return made;
    }();
    return table;
}

// JSON in and out, and copies, through a table. Errors name `origin`
// ("file: object"), the field and the problem; unknown keys are errors.
struct ReadContext {
    // Put in front of each message, and extended with the field name for nested structs.
    std::string origin;
    // Grows by one for each reported problem and is not reset by the readers, so one context can
    // total several reads.
    int errors = 0;
    // Reference paths, resolved once the whole tree exists.
    struct PendingRef {
        // Address of the reference field itself. Its owner must not move or be destroyed before
        // the path is resolved.
        void* value;
        const FieldType* type;
        std::string path;
        // Taken from self at the time of reading, so one context can gather references from many
        // objects.
        ObjectId from;
        std::string field;
    };
    // Filled by ReadValue; reading alone never resolves it.
    std::vector<PendingRef> refs;
    ObjectId self;  // the object whose fields are read
    // Nested structs inherit this setting.
    bool allowUnknownKeys = false;
};

// Returns false if anything in the object was reported, even though the remaining fields were
// still read.
bool ReadFields(const FieldTable& table, const Json& json, void* owner, ReadContext& context);
bool ReadValue(const FieldType& type, const Json& json, void* value, ReadContext& context, const std::string& field);
void WriteFields(const FieldTable& table, const void* owner, Json& json);
void CopyFields(const FieldTable& table, const void* from, void* to, const World::Remap* remap);
void CopyValue(const FieldType& type, const void* from, void* to, const World::Remap* remap);

// Keys that are absent leave value as it is, so pass in an object that already holds its defaults.
template <Described T>
bool ReadStruct(const Json& json, T& value, ReadContext& context) {
    return ReadFields(FieldTableOf<T>(), json, &value, context);
}
template <Described T>
void WriteStruct(const T& value, Json& json) {
    WriteFields(FieldTableOf<T>(), &value, json);
}

// Value types with codecs in fields.cpp.
template <>
struct FieldTypeProvider<bool> {
    // Without these specialisations, such types would fall through to the general provider, where
    // those with no matching branch fail to compile.
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<int> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<unsigned> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<int64_t> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<float> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<double> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<std::string> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<Vec2> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<Vec3> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<Vec4> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<IVec2> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<Quat> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<Color> {
    static const FieldType& Get();
};
template <>
struct FieldTypeProvider<Json> {
    static const FieldType& Get();
};

namespace detail {
// Assigns to an existing T, so both addresses must hold live objects of exactly that type.
template <typename T>
void CopyAssign(const void* from, void* to) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <typename T>
struct IsArray : std::false_type {};
template <typename T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {
    using Element = T;
    // Made available as a constant because the size function of an array needs no instance.
    static constexpr size_t kSize = N;
};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
}  // namespace detail

// Composite types: enums, lists, arrays, described structs, references.
template <typename T>
struct FieldTypeProvider {
    static const FieldType& Get();
};

// Sorts T into one kind at compile time; the other branches are discarded, so their code need not
// be valid for T.
template <typename T>
const FieldType& FieldTypeProvider<T>::Get() {
    static const FieldType type = [] {
        FieldType made;
        if constexpr (std::is_enum_v<T>) {
            made.kind = FieldKind::Enum;
            // The T{} argument only selects the overload. The lookup goes by argument type, which
            // also finds the friend function declared inside a class for nested enums.
            made.enumInfo = &EnumInfoOf(T{});
            made.name = made.enumInfo->Name();
            made.copy = &detail::CopyAssign<T>;
            made.getInt = [](const void* value) { return int64_t(*static_cast<const T*>(value)); };
            // Casts without checking that the number is a member; ReadValue passes in only numbers
            // that Parse accepted.
            made.setInt = [](void* value, int64_t number) { *static_cast<T*>(value) = T(number); };
        } else if constexpr (detail::IsVector<T>::value) {
            using E = typename detail::IsVector<T>::Element;
            made.kind = FieldKind::List;
            made.element = &FieldTypeOf<E>();
            // Built from the element's name, so a vector of vectors of int is called "list of list
            // of int".
            made.name = "list of " + made.element->name;
            made.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
            made.resize = [](void* list, size_t count) { static_cast<T*>(list)->resize(count); };
            made.at = [](void* list, size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
        } else if constexpr (detail::IsArray<T>::value) {
            using E = typename detail::IsArray<T>::Element;
            made.kind = FieldKind::List;
            made.element = &FieldTypeOf<E>();
            made.fixedSize = detail::IsArray<T>::kSize;
            made.name = "array of " + made.element->name;
            made.size = [](const void*) { return detail::IsArray<T>::kSize; };
            // An array cannot change its length; ReadValue has compared the entry count with
            // fixedSize before this is called.
            made.resize = [](void*, size_t) {};
            made.at = [](void* list, size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
        } else if constexpr (detail::IsRef<T>::value) {
            using Target = typename detail::IsRef<T>::Target;
            // References to Object and Transform both hold an object id, so they share one kind
            // and are remapped through the object map. Other targets hold a component id.
            if constexpr (std::is_same_v<Target, Object> || std::is_same_v<Target, Transform>) {
                made.kind = FieldKind::ObjectRef;
                made.name = std::is_same_v<Target, Object> ? "object" : "transform";
                made.getObject = [](const void* value) { return static_cast<const T*>(value)->RawId(); };
                made.setObject = [](void* value, ObjectId id) { static_cast<T*>(value)->SetRawId(id); };
            } else {
                made.kind = FieldKind::ComponentRef;
                if constexpr (requires { Target::kTypeName; })
                    made.name = std::string(Target::kTypeName);
                else
                    made.name = "component";
                made.getComponent = [](const void* value) { return static_cast<const T*>(value)->RawId(); };
                made.setComponent = [](void* value, ComponentId id) { static_cast<T*>(value)->SetRawId(id); };
                made.findComponent = [](Object& object) -> Component* { return object.GetComponent<Target>(); };
            }
            made.copy = &detail::CopyAssign<T>;
        } else if constexpr (Described<T>) {
            made.kind = FieldKind::Struct;
            made.table = [] { return &FieldTableOf<T>(); };
            made.name = FieldTableOf<T>().owner;
            made.copy = &detail::CopyAssign<T>;
        } else {
            // The condition depends on T, so it fails only when an unsupported type actually
            // reaches this branch.
            static_assert(sizeof(T) == 0, "this type cannot be an authored field");
        }
        return made;
    }();
    return type;
}

}  // namespace engine
