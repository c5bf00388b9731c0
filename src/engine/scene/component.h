// The base of everything that lives on an object: behaviour, colliders,
// renderers, widgets. A component sees four moments of its life (created,
// activated/deactivated, started, destroyed) and may take part in the
// physics step, the frame and the late frame by overriding those hooks;
// only components that override a hook are walked for it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/handle.h"

namespace engine {

class Object;
class Transform;
class World;
class Component;
struct RoutineHandle;
class Routine;

enum ComponentHook : uint8_t { kHookStep = 1, kHookFrame = 2, kHookLateFrame = 4 };

// What the world knows of a component type: its name as written in content,
// its place in the creation and frame order, and which hooks it overrides.
struct ComponentType {
    std::string name;
    int order = 0;
    uint8_t hooks = 0;
    uint32_t id = 0;
    std::function<std::unique_ptr<Component>()> make;
    void* (*owner)(Component*) = nullptr;  // the component as its own type, for field access
    const void* fields = nullptr;          // the content library's field table, if registered
};

// Put first in every component's class body. It names the type and lets the
// engine see which hooks the class overrides, private ones included.
#define ENGINE_COMPONENT(Class)                                                                         \
public:                                                                                                 \
    static constexpr std::string_view kTypeName = #Class;                                               \
    const ::engine::ComponentType& Type() const override { return ::engine::ComponentTypeOf<Class>(); } \
    friend struct ::engine::ComponentTraits;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const ComponentType& Type() const = 0;

    Object& GetObject() const { return *m_Object; }
    Transform& GetTransform() const;
    ComponentId Id() const { return m_Id; }

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return m_Created; }

    template <typename T>
    T* GetComponent() const;

    // Delayed calls count scaled time, stack, can be cancelled by name, fire
    // on an inactive object too, and die with their owner.
    void Invoke(std::string_view name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // A routine runs its first step at once and ends when the object is
    // deactivated or the routine is stopped.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);

protected:
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnStart() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend struct ComponentTraits;

    Object* m_Object = nullptr;
    ComponentId m_Id;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Started = false;
    bool m_Active = false;  // OnActivate ran and OnDeactivate has not
    bool m_PendingStart = false;
    int32_t m_Walk[3] = {-1, -1, -1};  // positions in the world's walk lists
};

// Reads which hooks a type overrides. A friend of every component, through
// ENGINE_COMPONENT, so private overrides count.
struct ComponentTraits {
    template <typename T>
    static uint8_t Hooks() {
        uint8_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnStep), void (Component::*)()>) hooks |= kHookStep;
        if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) hooks |= kHookFrame;
        if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) hooks |= kHookLateFrame;
        return hooks;
    }
};

namespace detail {
ComponentType& AddComponentType(ComponentType type);
template <typename T>
concept HasOrder = requires {
    T::kOrder;
};
}  // namespace detail

// One ComponentType per C++ type, made on first use. A type may give
// `static constexpr int kOrder` to run earlier (lower) or later (higher).
template <typename T>
const ComponentType& ComponentTypeOf() {
    static ComponentType& type = []() -> ComponentType& {
        ComponentType made;
        made.name = std::string(T::kTypeName);
        if constexpr (detail::HasOrder<T>) made.order = T::kOrder;
        made.hooks = ComponentTraits::Hooks<T>();
        made.owner = [](Component* component) -> void* { return static_cast<T*>(component); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            made.make = [] { return std::unique_ptr<Component>(new T()); };
        return detail::AddComponentType(std::move(made));
    }();
    return type;
}

// Every type made so far, by name; the content library registers all
// authored types at start-up.
const ComponentType* FindComponentType(std::string_view name);

}  // namespace engine
