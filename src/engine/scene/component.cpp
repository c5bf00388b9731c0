// The component's and the object's own calls, which hand their work to the
// current world, and the table of component types that templates name.
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

// m_Object is null until the component is attached, so this call and IsActiveAndEnabled can't be
// used in a component's constructor.
Transform& Component::GetTransform() const { return m_Object->GetTransform(); }
void Component::SetEnabled(bool enabled) { World::Current().SetEnabled(*this, enabled); }
bool Component::IsActiveAndEnabled() const { return m_Enabled && m_Object->ActiveInHierarchy(); }

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
    // Shares AddInvoke with InvokeRepeating; the -1 stands where a repeating call passes its
    // interval.
    World::Current().AddInvoke(*this, name, delay, -1, std::move(call));
}
void Component::InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
    World::Current().AddInvoke(*this, name, delay, interval, std::move(call));
}
void Component::CancelInvoke(std::string_view name) { World::Current().CancelInvoke(*this, name); }
bool Component::IsInvoking(std::string_view name) const { return World::Current().IsInvoking(*this, name); }
RoutineHandle Component::StartRoutine(Routine routine) {
    // The coroutine does not suspend at its start, so its body has already run to its first wait
    // by the time this is entered. Routine is move-only, hence the move.
    return World::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { World::Current().StopRoutine(handle); }

void Object::SetActive(bool active) { World::Current().SetActive(*this, active); }

// Changes this object alone; its children keep their layers.
void Object::SetLayer(int layer) { m_Layer = layer; }

Object* Object::Parent() const {
    Transform* parent = m_Transform.Parent();
    return parent ? &parent->GetObject() : nullptr;
}

// make is set only for concrete, default-constructible types. For any other type it is empty, and
// calling it throws std::bad_function_call.
Component& Object::AddComponent(const ComponentType& type) { return World::Current().AddComponent(*this, type.make()); }

namespace {
// Each type sits in its own allocation, so the references held by ComponentTypeOf and the pointers
// in byName stay valid as the vector grows.
struct TypeTable {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::string, ComponentType*> byName;
};
// A function-local static is built on first use, so types can be added even during static
// initialisation.
TypeTable& Types() {
    static TypeTable table;
    return table;
}
}  // namespace

namespace detail {
ComponentType& AddComponentType(ComponentType type) {
    TypeTable& table = Types();
    // Ids follow the order of registration from 1, which leaves 0 for a type that was not added.
    // If two types share a name, both stay in the table but the name finds the later one.
    type.id = uint32_t(table.types.size() + 1);
    table.types.push_back(std::make_unique<ComponentType>(std::move(type)));
    ComponentType& added = *table.types.back();
    table.byName[added.name] = &added;
    return added;
}
}  // namespace detail

const ComponentType* FindComponentType(std::string_view name) {
    auto found = Types().byName.find(std::string(name));
    return found == Types().byName.end() ? nullptr : found->second;
}

}  // namespace engine
