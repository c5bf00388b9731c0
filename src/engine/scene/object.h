// An object in a scene: a name, a layer, an active switch, a transform and
// the components that give it behaviour. Objects are owned by the world;
// keep an ObjectId or a Ref<Object> across frames, never a pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

using SceneId = uint32_t;

// World is a friend because it makes objects and keeps their id, scene and active state, while the
// setters here that write a field directly affect only this object.
class Object {
public:
    // The transform is constructed with a reference to this object, so a copy at another address
    // would need a transform of its own. Declaring these also rules out moves.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    SceneId Scene() const { return m_Scene; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    // ActiveSelf is the object's own switch; this is the stored result for its place in the
    // hierarchy. A new object starts with the switch on but this flag false.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsBeingDestroyed() const { return m_PendingDestroy; }

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Object* Parent() const;

    template <typename T>
    T& AddComponent();
    Component& AddComponent(const ComponentType& type);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    // Depth first, this object included, in hierarchy order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Visits this object and every descendant, depth first, in hierarchy order.
    template <typename Visit>
    void VisitTree(Visit&& visit, bool includeInactive = true) const;

private:
    friend class World;
    explicit Object(std::string name) : m_Name(std::move(name)), m_Transform(*this) {}

    ObjectId m_Id;
    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    SceneId m_Scene = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_PendingDestroy = false;
    Transform m_Transform;
    // Declared last, so it is destroyed first: the name and transform still exist while the
    // components' destructors run.
    std::vector<std::unique_ptr<Component>> m_Components;
};

// Matches by dynamic_cast, so T may be a base class or an interface. The first match in component
// order wins, and disabled components count too.
template <typename T>
T* Object::GetComponent() const {
    for (const auto& component : m_Components)
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

// Appends to out without clearing it, which lets GetComponentsInChildren gather a whole tree into
// one vector.
template <typename T>
void Object::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : m_Components)
        if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
}

template <typename Visit>
void Object::VisitTree(Visit&& visit, bool includeInactive) const {
    // An inactive object ends the walk for its whole subtree, not just for itself.
    if (!includeInactive && !m_ActiveInHierarchy) return;
    visit(const_cast<Object&>(*this));
    // The visitor is passed on as an lvalue rather than forwarded, so a single visitor and its
    // state serve the whole tree.
    for (Transform* child : m_Transform.Children()) child->GetObject().VisitTree(visit, includeInactive);
}

// Searches one child's whole subtree before the next child, so a match on a grandchild under the
// first child beats one on the second child. Without includeInactive, an inactive starting object
// gives null even if it has a T itself.
template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : m_Transform.Children())
        if (T* found = child->GetObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    VisitTree([&](Object& object) { object.GetComponents<T>(out); }, includeInactive);
}

// Starts with this object and climbs to the root; the nearest match wins, and active state is not
// looked at.
template <typename T>
T* Object::GetComponentInParent() const {
    for (const Object* node = this; node; node = node->Parent())
        if (T* found = node->GetComponent<T>()) return found;
    return nullptr;
}

// Defined here because component.h only forward-declares Object, and the body needs the full
// class. The component must already be attached.
template <typename T>
T* Component::GetComponent() const {
    return m_Object->GetComponent<T>();
}

}  // namespace engine
