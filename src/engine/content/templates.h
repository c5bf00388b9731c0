// Object templates: JSON under content/templates/, parsed once into hidden
// prototype objects, and copied to make objects. A template can extend
// another and override its fields, nest templates among its children, and
// refer to objects by path ("./Muzzle", "../Body", "/Root/Child").
//
//   { "extends": "props/tower", "layer": 25,
//     "children": { "Lamp": { "cSearchlight": { "m_Beam": "./Beam" } } } }
#pragma once

#include <string>
#include <string_view>

#include "engine/content/assets.h"

namespace engine {

// A reference to a template by name, as a field ("m_Template": "fx/blast").
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }
    explicit operator bool() const { return !m_Name.empty(); }
    bool operator==(const TemplateRef&) const = default;

private:
    std::string m_Name;
};

template <>
struct FieldTypeProvider<TemplateRef> {
    static const FieldType& Get();
};

// Makes an object from a template, under parent (a root when null), in the
// active scene. Null, with an error logged, when the template is broken.
Object* Instantiate(const TemplateRef& templateRef, Transform* parent = nullptr);
Object* Instantiate(std::string_view templateName, Transform* parent = nullptr);
Object* Instantiate(std::string_view templateName, const Vec3& position, const Quat& rotation,
                    Transform* parent = nullptr);
// Copies a live object and its authored fields (references inside it remapped).
Object& Instantiate(const Object& original, Transform* parent = nullptr);

// The parsed template's prototype, for reading defaults (inactive, never created).
Object* TemplatePrototype(std::string_view templateName);
bool TemplateExists(std::string_view templateName);
// Tests that switch the content root: the template files read so far are
// read again from the new root.
void ForgetTemplateFiles();

// Builds objects from an object description (as in templates and scenes)
// under parent; used by the scene loader. The root is left inactive; the
// caller activates it after resolving every root's references.
struct BuildResult {
    Object* root = nullptr;
    bool wantsActive = true;
};
BuildResult BuildObject(const Json& description, Transform* parent, ReadContext& context);
// Resolves the paths collected while building; "/" paths start at one of roots.
bool ResolveReferences(ReadContext& context, const std::vector<Object*>& roots);
// Applies "extends" (and nested ones) to a description.
bool ExpandDescription(const Json& description, const std::string& origin, Json* out, int depth = 0);

// Component types as content names them. In one .cpp per type:
//   ENGINE_REGISTER_COMPONENT(cSearchlight)
template <typename T>
bool RegisterComponentType() {
    auto& type = const_cast<ComponentType&>(ComponentTypeOf<T>());
    if constexpr (Described<T>) type.fields = &FieldTableOf<T>();
    return true;
}

template <typename T>
bool RegisterDataAsset() {
    DataAssetType type;
    type.name = std::string(T::kTypeName);
    type.make = [] { return std::make_shared<T>(); };
    type.owner = [](DataAsset* asset) -> void* { return static_cast<T*>(asset); };
    type.table = &FieldTableOf<T>();
    RegisterDataAssetType(std::move(type));
    return true;
}

}  // namespace engine

#define ENGINE_REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::RegisterComponentType<Class>();
#define ENGINE_REGISTER_DATA_ASSET(Class) \
    [[maybe_unused]] static const bool kRegisteredData##Class = ::engine::RegisterDataAsset<Class>();
