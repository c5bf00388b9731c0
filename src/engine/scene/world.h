// The world owns every object and component, runs their lives, and walks
// them through the frame: physics steps, input, frame calls, routines and
// delayed calls, animators, tweens, late calls, cameras, layout, drawing,
// then the frame's destructions. Engine libraries hook into the frame as
// systems at fixed phases. One world is current at a time.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace engine {

enum class Phase : uint8_t {
    FrameStart,  // deferred work: scene loads and unloads
    StepSync,    // inside each physics step, before the components' steps
    StepSolve,   // inside each physics step, after them: the solver, then notices
    Input,
    Animate,
    Tween,
    Camera,  // after the late calls
    Layout,
    Draw,
    FrameEnd,  // after the destructions
    Count
};

struct SceneInfo {
    SceneId id = 0;
    std::string name;
    bool loaded = false;
    bool persistent = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // Objects. A new object starts active; it is created (its components'
    // OnCreate) when it first becomes active in the hierarchy.
    Object& CreateObject(std::string name, Transform* parent = nullptr);
    Object* Resolve(ObjectId id) const;
    Component* Resolve(ComponentId id) const;
    Component& AddComponent(Object& object, std::unique_ptr<Component> component);
    // At the end of the frame, with its children.
    void Destroy(Object& object);
    void Destroy(Component& component);
    // At once; for teardown and tools.
    void DestroyImmediate(Object& object);

    // Copies a hierarchy. copyFields(from, to, remap) copies one component's
    // state; remap turns ids inside the source tree into ids in the copy.
    using IdRemap = std::unordered_map<ObjectId, ObjectId>;
    using ComponentRemap = std::unordered_map<ComponentId, ComponentId>;
    struct Remap {
        IdRemap objects;
        ComponentRemap components;
    };
    using CopyFields = std::function<void(const Component& from, Component& to, const Remap& remap)>;
    Object& Clone(const Object& source, Transform* parent, const CopyFields& copyFields, bool keepWorldPose = false);

    void SetActive(Object& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void Reparent(Transform& transform, Transform* parent, bool keepWorldPose);
    int RootIndex(const Transform& transform) const;
    void SetRootIndex(Transform& transform, int index);

    // Scenes: the content library loads them; the world keeps their roots.
    SceneId CreateScene(std::string name, bool persistent = false);
    const SceneInfo* FindScene(SceneId id) const;
    const SceneInfo* FindScene(std::string_view name) const;  // the first loaded of that name
    std::vector<SceneInfo> Scenes() const;
    void SetSceneLoaded(SceneId id, bool loaded);
    SceneId ActiveScene() const { return m_ActiveScene; }
    void SetActiveScene(SceneId id) { m_ActiveScene = id; }
    SceneId PersistentScene() const { return m_PersistentScene; }
    void MoveToScene(Object& root, SceneId scene);
    void DestroyScene(SceneId id);  // destroys its roots at the end of this frame
    void RootsOf(SceneId id, std::vector<Object*>& out) const;
    // Every root, scene by scene, in order.
    void AllRoots(std::vector<Object*>& out) const;

    template <typename T>
    T* FindComponent(bool includeInactive = false) const;
    template <typename T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const;
    Object* FindObject(std::string_view name) const;  // active objects, by name or "/Root/Child" path

    // The frame.
    void Frame(float realDelta);
    int AddSystem(Phase phase, std::function<void()> run, int order = 0);
    void RemoveSystem(int id);
    // Runs at the start of the next frame (never in this one).
    void Defer(std::function<void()> work);

    // Per-world services of the engine libraries (physics world, audio, ...).
    template <typename T>
    T* Service() const;
    template <typename T>
    T& SetService(std::unique_ptr<T> service);

    // Bookkeeping used by components.
    void AddInvoke(Component& owner, std::string_view name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& owner);

    size_t ObjectCount() const { return m_LiveObjects; }
    size_t WalkedCount() const;  // components in the frame walk

private:
    struct Slot;
    struct ComponentSlot;
    struct Walk;
    struct Invocation;
    struct RunningRoutine;
    struct System;

    void Attach(Object& object, std::unique_ptr<Component> component);
    void ActivateTree(Object& root);
    void DeactivateTree(Object& root, bool destroying);
    void CreateAndActivate(const std::vector<Component*>& batch);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void AddToWalks(Component& component);
    void RemoveFromWalks(Component& component);
    void RunStarts();
    void RunWalk(int hook);
    void RunSystems(Phase phase);
    void RunInvokesAndRoutines();
    void ProcessDestroys();
    void FreeTree(Object& root);
    void FreeComponent(Component& component);
    void SetSceneOfTree(Object& root, SceneId scene);
    void DetachRoot(Object& root);
    bool ParentActive(const Object& object) const;

    std::vector<Slot> m_Objects;
    std::vector<uint32_t> m_FreeObjects;
    std::vector<ComponentSlot> m_ComponentSlots;
    std::vector<uint32_t> m_FreeComponents;
    size_t m_LiveObjects = 0;

    std::vector<SceneInfo> m_Scenes;
    std::unordered_map<SceneId, std::vector<Object*>> m_Roots;
    SceneId m_NextScene = 1;
    SceneId m_ActiveScene = 0;
    SceneId m_PersistentScene = 0;

    std::unique_ptr<Walk> m_Walks[3];
    int m_WalkDepth = 0;
    std::vector<ComponentId> m_PendingStarts;
    std::vector<ObjectId> m_DestroyObjects;
    std::vector<ComponentId> m_DestroyComponents;
    std::vector<Invocation> m_Invokes;
    std::vector<RunningRoutine> m_Routines;
    uint64_t m_NextRoutine = 1;
    std::vector<System> m_Systems[size_t(Phase::Count)];
    int m_NextSystem = 1;
    std::vector<std::function<void()>> m_Deferred;
    float m_StepAccumulator = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_Services;
    World* m_Previous = nullptr;
};

template <typename T>
T& Object::AddComponent() {
    return static_cast<T&>(World::Current().AddComponent(*this, std::make_unique<T>()));
}

template <typename T>
T* World::FindComponent(bool includeInactive) const {
    std::vector<Object*> roots;
    AllRoots(roots);
    for (Object* root : roots)
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
void World::FindComponents(std::vector<T*>& out, bool includeInactive) const {
    std::vector<Object*> roots;
    AllRoots(roots);
    for (Object* root : roots) root->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* World::Service() const {
    auto found = m_Services.find(std::type_index(typeid(T)));
    return found == m_Services.end() ? nullptr : static_cast<T*>(found->second.get());
}

template <typename T>
T& World::SetService(std::unique_ptr<T> service) {
    T& result = *service;
    m_Services[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(service));
    return result;
}

// Shorthands for game code.
inline Object& CreateObject(std::string name, Transform* parent = nullptr) {
    return World::Current().CreateObject(std::move(name), parent);
}
inline void Destroy(Object& object) { World::Current().Destroy(object); }
inline void Destroy(Component& component) { World::Current().Destroy(component); }

}  // namespace engine
