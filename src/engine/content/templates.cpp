/*
 * Turns JSON descriptions into objects. A template's file is parsed into a cache shared by all
 * worlds, ExpandDescription folds its chain of "extends" into one description, BuildObject makes a
 * hidden object tree from that, and ResolveReferences fills in the object paths once the whole
 * tree exists. Each world keeps the finished tree as a prototype, and Instantiate clones it
 * without reading JSON again. Errors are logged and counted in the shared ReadContext while
 * building goes on; a prototype with any error is destroyed and its name marked broken.
 */
#include "engine/content/templates.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/file.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Counts links of extends, not nesting of children. The described object is depth 0 and the test
// is depth > 16, so a chain of 17 links still expands and an 18th is reported as a loop.
constexpr int kMaxDepth = 16;

// The parsed templates of one world, kept as hidden inactive prototypes.
struct TemplateLibrary {
    ObjectId holder;
    std::unordered_map<std::string, ObjectId> prototypes;
    // A name being present is what counts. It stops a bad template from being built and logged
    // again on each request.
    std::unordered_map<std::string, bool> broken;
};

// Files as parsed, with extends not yet applied. An unordered_map leaves its elements in place
// when it grows, so ExpandDescription can load a base while it still reads another entry.
std::unordered_map<std::string, Json>& DescriptionCache() {
    static std::unordered_map<std::string, Json> cache;
    return cache;
}

// Null both when the file can't be read and when it doesn't parse. Failures are not cached, so the
// next call reads the file again. The pointer is good until ForgetTemplateFiles.
const Json* LoadDescription(const std::string& name) {
    auto& cache = DescriptionCache();
    auto found = cache.find(name);
    if (found != cache.end()) return &found->second;
    std::string path = content::PathOf("templates/" + name + ".json");
    auto text = file::Read(path);
    if (!text) return nullptr;
    Json json;
    if (!ParseJson(*text, path, &json)) return nullptr;
    return &(cache[name] = std::move(json));
}

// Children in one shape: an array of descriptions with names.
Json NormaliseChildren(const Json& children) {
    // {"Lamp": {"layer": 3}} becomes [{"name": "Lamp", "layer": 3}]; a child with a name of its
    // own keeps it over the key. Children that are not objects are passed on, for BuildInto to
    // report.
    Json list = Json::array();
    if (children.is_array()) return children;
    if (!children.is_object()) return list;
    for (auto item = children.begin(); item != children.end(); ++item) {
        Json child = item.value();
        if (child.is_object() && !child.contains("name")) child["name"] = item.key();
        list.push_back(std::move(child));
    }
    return list;
}

bool IsComponentKey(const std::string& key) { return FindComponentType(key) != nullptr; }

void MergeInto(Json& base, const Json& over);

// A named child changes the first base child of that name. One without a name, or with an extends
// of its own, is added as a further child.
void MergeChildren(Json& base, const Json& over) {
    Json baseList = NormaliseChildren(base);
    for (const Json& child : NormaliseChildren(over)) {
        std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                               ? child["name"].get<std::string>()
                               : std::string();
        bool merged = false;
        if (!name.empty() && !child.contains("extends")) {
            for (Json& existing : baseList) {
                if (existing.is_object() && existing.value("name", std::string()) == name) {
                    // The existing child may still carry an unexpanded extends. Merging layer 2
                    // into {"name": "Lamp", "extends": "a", "layer": 1} keeps the extends, and
                    // BuildInto later lays layer 2 over template a.
                    MergeInto(existing, child);
                    merged = true;
                    break;
                }
            }
        }
        if (!merged) baseList.push_back(child);
    }
    base = std::move(baseList);
}

// Children are matched by name, a component that is an object on both sides is merged by field,
// and everything else is replaced whole. {"a": 1, "b": 2} overridden by {"b": 3} in the same
// component gives a 1, b 3. The merge goes one level deep: a field that is itself an object is
// replaced.
void MergeInto(Json& base, const Json& over) {
    for (auto item = over.begin(); item != over.end(); ++item) {
        const std::string& key = item.key();
        if (key == "children") {
            if (!base.contains("children")) base["children"] = Json::array();
            MergeChildren(base["children"], item.value());
        } else if (IsComponentKey(key) && base.contains(key) && base[key].is_object() && item.value().is_object()) {
            for (auto field = item.value().begin(); field != item.value().end(); ++field)
                base[key][field.key()] = field.value();
        } else {
            base[key] = item.value();
        }
    }
}

// On return the holder resolves, which TemplatePrototype relies on. If the old holder is gone, a
// new library starts with no prototypes and no broken marks.
TemplateLibrary& Library() {
    World& world = World::Current();
    if (auto* library = world.Service<TemplateLibrary>()) {
        if (world.Resolve(library->holder)) return *library;
    }
    auto& library = world.SetService(std::make_unique<TemplateLibrary>());
    Object& holder = world.CreateObject("Templates");
    holder.SetActive(false);
    // Kept out of the active scene, so that prototypes do not depend on which scene is loaded.
    world.MoveToScene(holder, world.PersistentScene());
    library.holder = holder.Id();
    return library;
}

void SetLocalPose(Object& object, const Json& description, ReadContext& context) {
    auto readVector = [&](const char* key, auto apply) {
        if (!description.contains(key)) return;
        Vec3 value;
        if (ReadValue(FieldTypeOf<Vec3>(), description[key], &value, context, key)) apply(value);
    };
    Transform& transform = object.GetTransform();
    readVector("position", [&](const Vec3& value) { transform.SetLocalPosition(value); });
    readVector("rotation", [&](const Vec3& value) { transform.SetLocalRotation(math::Euler(value)); });
    readVector("scale", [&](const Vec3& value) { transform.SetLocalScale(value); });
}

void BuildInto(const Json& description, Object& object, ReadContext& context);

Object& BuildChild(const Json& description, Transform* parent, ReadContext& context) {
    std::string name = description.value("name", std::string("Object"));
    Object& object = World::Current().CreateObject(name, parent);
    BuildInto(description, object, context);
    return object;
}

// Takes an expanded description: properties and components first, then the pose, then the children
// recursively. A mistake skips one key or child and the walk goes on, so a single build reports
// many of them; callers judge by context.errors.
void BuildInto(const Json& description, Object& object, ReadContext& context) {
    std::string origin = context.origin;
    // Messages carry a trail such as "templates/a.json: Tower: Lamp". The context is shared by the
    // whole recursion, so the old origin is put back at the end.
    context.origin = fmt::format("{}: {}", origin, object.Name());
    for (auto item = description.begin(); item != description.end(); ++item) {
        const std::string& key = item.key();
        const Json& value = item.value();
        if (key == "name" || key == "position" || key == "rotation" || key == "scale" || key == "children") continue;
        // A root without a parent is passed over here; BuildObject returns its flag as wantsActive
        // for the caller to apply.
        if (key == "active") {
            if (!value.is_boolean()) {
                log::Error("{}: active: expected true or false", context.origin);
                ++context.errors;
            } else if (object.Parent()) {
                object.SetActive(value.get<bool>());  // under an inactive root: nothing runs yet
            }
            continue;
        }
        if (key == "layer") {
            int layer = 0;
            if (ReadValue(FieldTypeOf<int>(), value, &layer, context, key)) {
                if (layer < 0 || layer > 31) {
                    log::Error("{}: layer: {} is not in 0..31", context.origin, layer);
                    ++context.errors;
                } else {
                    object.SetLayer(layer);
                }
            }
            continue;
        }
        if (key == "tag") {
            std::string tag;
            if (ReadValue(FieldTypeOf<std::string>(), value, &tag, context, key)) object.SetTag(tag);
            continue;
        }
        const ComponentType* type = FindComponentType(key);
        if (!type) {
            log::Error("{}: \"{}\" is neither an object property nor a component type", context.origin, key);
            ++context.errors;
            continue;
        }
        if (!type->make) {
            log::Error("{}: {} cannot be made from content", context.origin, key);
            ++context.errors;
            continue;
        }
        Component& component = object.AddComponent(*type);
        if (type->fields) {
            context.self = object.Id();
            std::string before = context.origin;
            context.origin = fmt::format("{}: {}", before, key);
            ReadFields(*static_cast<const FieldTable*>(type->fields), value, type->owner(&component), context);
            context.origin = before;
        } else if (!value.is_object() || !value.empty()) {
            log::Error("{}: {} has no authored fields", context.origin, key);
            ++context.errors;
        }
    }
    SetLocalPose(object, description, context);
    if (description.contains("children")) {
        // A description that extends nothing never went through MergeChildren, so its children may
        // still be in object form.
        for (const Json& child : NormaliseChildren(description["children"])) {
            if (!child.is_object()) {
                log::Error("{}: children: expected object descriptions", context.origin);
                ++context.errors;
                continue;
            }
            Json expanded;
            if (!ExpandDescription(child, context.origin, &expanded)) {
                ++context.errors;
                continue;
            }
            BuildChild(expanded, &object.GetTransform(), context);
        }
    }
    context.origin = origin;
}

}  // namespace

// The base is expanded first, so the deepest template is laid down first and each nearer one goes
// over it. Only this level's extends is applied; those of children wait for BuildInto. On false,
// out is left untouched.
bool ExpandDescription(const Json& description, const std::string& origin, Json* out, int depth) {
    if (!description.is_object()) {
        log::Error("{}: expected an object description", origin);
        return false;
    }
    if (!description.contains("extends")) {
        *out = description;
        return true;
    }
    if (depth > kMaxDepth) {
        log::Error("{}: templates extend each other in a loop", origin);
        return false;
    }
    if (!description["extends"].is_string()) {
        log::Error("{}: extends: expected a template name", origin);
        return false;
    }
    std::string baseName = description["extends"].get<std::string>();
    const Json* base = LoadDescription(baseName);
    if (!base) {
        log::Error("{}: extends: no template \"{}\"", origin, baseName);
        return false;
    }
    Json expandedBase;
    if (!ExpandDescription(*base, "templates/" + baseName + ".json", &expandedBase, depth + 1)) return false;
    Json over = description;
    over.erase("extends");
    MergeInto(expandedBase, over);
    *out = std::move(expandedBase);
    return true;
}

// A null root means that the description did not expand. With a root, context.errors can still
// have risen, and references wait in context.refs for ResolveReferences.
BuildResult BuildObject(const Json& description, Transform* parent, ReadContext& context) {
    BuildResult result;
    Json expanded;
    if (!ExpandDescription(description, context.origin, &expanded)) {
        ++context.errors;
        return result;
    }
    std::string name = expanded.value("name", std::string("Object"));
    Object& root = World::Current().CreateObject(name, parent);
    root.SetActive(false);  // nothing is created until every field is in
    // A missing key means true. A value that is not a boolean means false, and BuildInto reports
    // it.
    result.wantsActive =
        !expanded.contains("active") || (expanded["active"].is_boolean() && expanded["active"].get<bool>());
    BuildInto(expanded, root, context);
    result.root = &root;
    return result;
}

// Runs after building, since a path may lead to an object made later than the field that names it.
// A failure is logged and counted, and the remaining references are still tried.
bool ResolveReferences(ReadContext& context, const std::vector<Object*>& roots) {
    World& world = World::Current();
    bool ok = true;
    for (auto& pending : context.refs) {
        Object* from = world.Resolve(pending.from);
        Transform* target = nullptr;
        std::string_view path = pending.path;
        if (!path.empty() && path[0] == '/') {
            // For "/Root/Child", first is "Root" and Find gets "Child". "/Root" has no second
            // slash and means the root itself.
            path.remove_prefix(1);
            size_t slash = path.find('/');
            std::string_view first = path.substr(0, slash);
            // Roots may share a name, so the search goes on until one of them has the rest of the
            // path.
            for (Object* root : roots) {
                if (root->Name() != first) continue;
                target = slash == std::string_view::npos ? &root->GetTransform()
                                                         : root->GetTransform().Find(path.substr(slash + 1));
                if (target) break;
            }
        } else if (from) {
            target = from->GetTransform().Find(path);
        }
        auto fail = [&](const std::string& why) {
            log::Error("{}: {}: {}", context.origin, pending.field, why);
            ++context.errors;
            ok = false;
        };
        if (!target) {
            fail(fmt::format("dangling reference \"{}\"", pending.path));
            continue;
        }
        if (pending.type->kind == FieldKind::ObjectRef) {
            pending.type->setObject(pending.value, target->GetObject().Id());
            continue;
        }
        Component* component = pending.type->findComponent(target->GetObject());
        if (!component) {
            fail(fmt::format("\"{}\" has no {}", pending.path, pending.type->name));
            continue;
        }
        pending.type->setComponent(pending.value, component->Id());
    }
    context.refs.clear();
    return ok;
}

// Empties the parse cache alone: prototypes and broken marks live in each world's TemplateLibrary
// and stay.
void ForgetTemplateFiles() { DescriptionCache().clear(); }

Object* TemplatePrototype(std::string_view templateName) {
    std::string name(templateName);
    TemplateLibrary& library = Library();
    World& world = World::Current();
    auto found = library.prototypes.find(name);
    if (found != library.prototypes.end()) {
        if (Object* prototype = world.Resolve(found->second)) return prototype;
    }
    if (library.broken.count(name)) return nullptr;
    const Json* description = LoadDescription(name);
    if (!description) {
        log::Error("No template \"{}\" (templates/{}.json)", name, name);
        library.broken[name] = true;
        return nullptr;
    }
    Object* holder = world.Resolve(library.holder);
    ReadContext context;
    context.origin = "templates/" + name + ".json";
    BuildResult built = BuildObject(*description, &holder->GetTransform(), context);
    if (built.root) {
        built.root->SetActive(built.wantsActive);  // still hidden under the inactive holder
        // The result can be ignored, since each failure also raises context.errors, tested next.
        ResolveReferences(context, {built.root});
    }
    if (!built.root || context.errors) {
        if (built.root) world.DestroyImmediate(*built.root);
        library.broken[name] = true;
        return nullptr;
    }
    library.prototypes[name] = built.root->Id();
    return built.root;
}

bool TemplateExists(std::string_view templateName) {
    return file::Exists(content::PathOf("templates/" + std::string(templateName) + ".json"));
}

namespace {
// Both components are taken to be of from's type; one without a field table has nothing to copy.
// The remap turns references inside the original into references inside the copy.
void CopyComponentFields(const Component& from, Component& to, const World::Remap& remap) {
    const ComponentType& type = from.Type();
    if (!type.fields) return;
    CopyFields(*static_cast<const FieldTable*>(type.fields), type.owner(const_cast<Component*>(&from)), type.owner(&to),
               &remap);
}
}  // namespace

Object& Instantiate(const Object& original, Transform* parent) {
    return World::Current().Clone(original, parent, &CopyComponentFields);
}

Object* Instantiate(std::string_view templateName, Transform* parent) {
    Object* prototype = TemplatePrototype(templateName);
    if (!prototype) return nullptr;
    return &Instantiate(*prototype, parent);
}

Object* Instantiate(std::string_view templateName, const Vec3& position, const Quat& rotation, Transform* parent) {
    Object* prototype = TemplatePrototype(templateName);
    if (!prototype) return nullptr;
    // Placed before it activates, so that creation sees the final pose.
    Object& made = World::Current().Clone(
        *prototype, parent,
        [&](const Component& from, Component& to, const World::Remap& remap) { CopyComponentFields(from, to, remap); });
    made.GetTransform().SetPose(position, rotation);
    return &made;
}

Object* Instantiate(const TemplateRef& templateRef, Transform* parent) {
    if (!templateRef) {
        log::Error("Instantiate: empty template reference");
        return nullptr;
    }
    // The name picks the string_view overload. TemplateRef's constructor from a string is
    // explicit, so this can't call itself.
    return Instantiate(templateRef.Name(), parent);
}

const FieldType& FieldTypeProvider<TemplateRef>::Get() {
    static const FieldType type = [] {
        FieldType made;
        made.kind = FieldKind::Template;
        made.assetKind = "template";
        made.name = "template";
        made.copy = &detail::CopyAssign<TemplateRef>;
        // Checks that the file exists and builds nothing, so a template may hold a field that
        // names itself. A template with mistakes passes here and gives null when instantiated.
        made.loadAsset = [](void* value, const std::string& name, std::string* error) {
            if (!TemplateExists(name)) {
                *error = fmt::format("no template \"{}\" (templates/{}.json)", name, name);
                return false;
            }
            *static_cast<TemplateRef*>(value) = TemplateRef(name);
            return true;
        };
        made.assetName = [](const void* value) { return static_cast<const TemplateRef*>(value)->Name(); };
        return made;
    }();
    return type;
}

}  // namespace engine
