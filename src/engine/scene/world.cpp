// The world's objects and components: their slots and ids, activation,
// the walks that call their steps and frames, destruction, cloning, and the
// scenes that hold the roots. world_frame.cpp runs the frame over them.
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

#include "engine/base/log.h"
#include "engine/scene/world_impl.h"

namespace engine {

// Keeps objects and components in slot tables addressed by index and generation, and drives them
// through creation, activation, per-frame calls and freeing. A component is attached to its
// object, created and activated once that object is active in the hierarchy, and then sits in the
// walk of each hook its type names. Callbacks can change the world in the middle of a loop, so
// loops that call them hold ids and resolve them again, or leave holes and pending lists to settle
// afterwards. Queued destruction runs as deactivation, then OnDestroy, then release of the slots.
World* detail::g_CurrentWorld = nullptr;

// Owns the object through a pointer, so growing m_Objects moves the slots but not the objects; an
// Object& stays valid until its slot is reset.
struct World::Slot {
    std::unique_ptr<Object> object;
    uint32_t generation = 0;
};

// Does not own the component: the unique_ptr lives in the object's m_Components, and this pointer
// must be cleared before that list lets go of it.
struct World::ComponentSlot {
    Component* component = nullptr;
    uint32_t generation = 0;
};

// The components walked for one hook, in buckets by type order. Removal
// during a walk leaves a hole that is closed after it; additions wait until
// the walk is over, so they are first called on the next walk.
struct World::Walk {
    struct Bucket {
        int order = 0;
        // A component's m_Walk[hook] is its index in here, so entries may not shift without
        // rewriting that index.
        std::vector<Component*> entries;
        // Null entries still in the list. They are counted so that closing can skip untouched
        // buckets and WalkedCount needs no scan.
        size_t holes = 0;
    };
    std::vector<Bucket> buckets;
    std::vector<Component*> pending;
    // The bit tested against a type's hooks mask: 1, 2 or 4 for hookIndex 0, 1 or 2.
    int hook = 0;
    int hookIndex = 0;

    // Keeps the buckets sorted by order with one bucket per order, found by binary search. A new
    // order inserts into the vector and so invalidates references to buckets, which is why
    // additions are held back while a walk runs.
    Bucket& BucketFor(int order) {
        auto at = std::lower_bound(buckets.begin(), buckets.end(), order,
                                   [](const Bucket& bucket, int value) { return bucket.order < value; });
        if (at == buckets.end() || at->order != order) at = buckets.insert(at, Bucket{order, {}, 0});
        return *at;
    }
};

namespace {
// Takes a free slot, or a new one; the generation moves on so that old ids stay stale.
template <typename Slots>
uint32_t TakeSlot(Slots& slots, std::vector<uint32_t>& free) {
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = uint32_t(slots.size());
        slots.emplace_back();
    }
    auto& slot = slots[index];
    // Zero is skipped on wrap-around, so no live slot has generation 0. Freeing raises the
    // generation too: a first use gets 1, freeing makes it 2 and the next use gets 3, so an id
    // holding 1 no longer matches.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    return index;
}
}  // namespace

World::World() {
    for (int hook = 0; hook < 3; ++hook) {
        m_Walks[hook] = std::make_unique<Walk>();
        m_Walks[hook]->hook = 1 << hook;
        m_Walks[hook]->hookIndex = hook;
    }
    m_Objects.emplace_back();  // index 0 is never used, so a zero id is empty
    m_ComponentSlots.emplace_back();
    // Worlds nest: the newest is current and the destructor puts the previous one back, so they
    // must be destroyed in reverse order of creation.
    m_Previous = detail::g_CurrentWorld;
    detail::g_CurrentWorld = this;
    // Made first, so it sits at index 0 of m_Scenes; DestroyScene relies on that when it picks a
    // new active scene.
    m_PersistentScene = CreateScene("Persistent", true);
    m_ActiveScene = CreateScene("Untitled");
}

// Objects go first, while this world is still current and its services exist, so OnDestroy can use
// both. The roots are copied out because DestroyImmediate edits the lists in m_Roots.
World::~World() {
    std::vector<Object*> roots;
    AllRoots(roots);
    for (Object* root : roots) DestroyImmediate(*root);
    m_Routines.clear();
    m_Invokes.clear();
    m_Services.clear();
    detail::g_CurrentWorld = m_Previous;
}

// The check is an assert and vanishes when NDEBUG is defined, so code that can run with no world
// has to ask HasCurrent first.
World& World::Current() {
    assert(detail::g_CurrentWorld && "no world");
    return *detail::g_CurrentWorld;
}

bool World::HasCurrent() { return detail::g_CurrentWorld != nullptr; }

// The new object joins its parent's children and scene, or the roots of the active scene. No
// activation pass is needed, since it has no components yet; AddComponent handles each one as it
// arrives.
Object& World::CreateObject(std::string name, Transform* parent) {
    uint32_t index = TakeSlot(m_Objects, m_FreeObjects);
    Slot& slot = m_Objects[index];
    slot.object.reset(new Object(std::move(name)));
    Object& object = *slot.object;
    object.m_Id = {index, slot.generation};
    ++m_LiveObjects;
    if (parent) {
        object.m_Transform.m_Parent = parent;
        parent->m_Children.push_back(&object.m_Transform);
        object.m_Scene = parent->GetObject().m_Scene;
    } else {
        object.m_Scene = m_ActiveScene;
        m_Roots[m_ActiveScene].push_back(&object);
    }
    // Under an inactive parent the object keeps m_ActiveSelf but counts as inactive until
    // ActivateTree reaches it.
    object.m_ActiveInHierarchy = ParentActive(object) && object.m_ActiveSelf;
    return object;
}

// Returns null for an empty id, an index out of range or a slot that has been freed or reused
// since the id was issued. This makes ids the way to hold an object across callbacks.
Object* World::Resolve(ObjectId id) const {
    if (!id || id.index >= m_Objects.size()) return nullptr;
    const Slot& slot = m_Objects[id.index];
    return slot.generation == id.generation ? slot.object.get() : nullptr;
}

Component* World::Resolve(ComponentId id) const {
    if (!id || id.index >= m_ComponentSlots.size()) return nullptr;
    const ComponentSlot& slot = m_ComponentSlots[id.index];
    return slot.generation == id.generation ? slot.component : nullptr;
}

// A root counts as having an active parent. The parent's flag already sums up its own ancestors,
// so one step up is enough.
bool World::ParentActive(const Object& object) const {
    const Transform* parent = object.m_Transform.Parent();
    return !parent || parent->GetObject().m_ActiveInHierarchy;
}

// On an inactive object the component is only attached; its OnCreate waits for ActivateTree.
Component& World::AddComponent(Object& object, std::unique_ptr<Component> owned) {
    Component& component = *owned;
    Attach(object, std::move(owned));
    if (object.m_ActiveInHierarchy) CreateAndActivate({&component});
    return component;
}

// Gives the component its id and owner without calling any hook, which lets Clone fill in fields
// before OnCreate runs.
void World::Attach(Object& object, std::unique_ptr<Component> owned) {
    uint32_t index = TakeSlot(m_ComponentSlots, m_FreeComponents);
    ComponentSlot& slot = m_ComponentSlots[index];
    Component& component = *owned;
    slot.component = &component;
    component.m_Object = &object;
    component.m_Id = {index, slot.generation};
    object.m_Components.push_back(std::move(owned));
}

// Creates and activates one component fully before the next, lowest type order first. A disabled
// component still gets its OnCreate, but is not activated.
void World::CreateAndActivate(const std::vector<Component*>& batch) {
    std::vector<ComponentId> ids;
    ids.reserve(batch.size());
    for (Component* component : batch) ids.push_back(component->m_Id);
    // Resolving without a null check holds here because no callback has run since the ids were
    // taken. The stable sort keeps batch order among equal type orders.
    std::stable_sort(ids.begin(), ids.end(), [this](ComponentId a, ComponentId b) {
        return Resolve(a)->Type().order < Resolve(b)->Type().order;
    });
    for (ComponentId id : ids) {
        Component* component = Resolve(id);
        // An earlier component's callback may have destroyed this one or deactivated its object.
        // One skipped here is picked up when its object is next activated.
        if (!component || !component->m_Object->m_ActiveInHierarchy) continue;
        if (!component->m_Created) {
            // Set before the call, so that a nested activation from inside OnCreate does not
            // create the component twice.
            component->m_Created = true;
            component->OnCreate();
        }
        component = Resolve(id);  // OnCreate may destroy its own object
        // Every condition is read again after OnCreate, which may have disabled the component,
        // deactivated the object or already led to its activation.
        if (component && component->m_Enabled && component->m_Object->m_ActiveInHierarchy && !component->m_Active)
            ActivateComponent(*component);
    }
}

// The flag, the walks and the start queue are settled before OnActivate, so a callback that
// disables its own component finds complete state for DeactivateComponent to undo.
void World::ActivateComponent(Component& component) {
    component.m_Active = true;
    AddToWalks(component);
    // OnStart comes once in a lifetime. m_PendingStart stops a component that is switched off and
    // on before RunStarts from being queued twice.
    if (!component.m_Started && !component.m_PendingStart) {
        component.m_PendingStart = true;
        m_PendingStarts.push_back(component.m_Id);
    }
    component.OnActivate();
}

// Does nothing on an inactive component, so callers need not check. Routines end here, while
// delayed calls are cancelled in FreeComponent.
void World::DeactivateComponent(Component& component) {
    if (!component.m_Active) return;
    component.m_Active = false;
    RemoveFromWalks(component);
    StopRoutines(component);
    component.OnDeactivate();
}

// Marks the whole tree active before any callback runs, so an OnCreate sees its relatives' final
// flags. Subtrees whose own flag is off are left alone.
void World::ActivateTree(Object& root) {
    std::vector<Component*> batch;
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* object = stack.back();
        stack.pop_back();
        if (!object->m_ActiveSelf || object->m_ActiveInHierarchy) continue;
        object->m_ActiveInHierarchy = true;
        for (auto& component : object->m_Components) batch.push_back(component.get());
        auto& children = object->m_Transform.m_Children;
        // Pushed in reverse because the stack pops the last first: children A, B are pushed as B,
        // A and visited as A, B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(&(*child)->GetObject());
    }
    // Hierarchy order within a type order.
    CreateAndActivate(batch);
}

// Clears the flags of the whole tree and gathers ids first, then calls OnDeactivate. An inactive
// object ends the descent, since nothing below it can be active.
void World::DeactivateTree(Object& root, bool destroying) {
    std::vector<ComponentId> active;
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* object = stack.back();
        stack.pop_back();
        if (!object->m_ActiveInHierarchy) continue;
        object->m_ActiveInHierarchy = false;
        for (auto& component : object->m_Components)
            if (component->m_Active) active.push_back(component->m_Id);
        auto& children = object->m_Transform.m_Children;
        for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(&(*child)->GetObject());
    }
    (void)destroying;
    // An OnDeactivate may free components later in the list, so each id is resolved just before
    // use.
    for (ComponentId id : active)
        if (Component* component = Resolve(id)) DeactivateComponent(*component);
}

void World::SetActive(Object& object, bool active) {
    if (object.m_ActiveSelf == active) return;
    object.m_ActiveSelf = active;
    // Under an inactive parent only the object's own flag changes; it takes effect when the parent
    // is activated.
    if (!ParentActive(object)) return;
    if (active)
        ActivateTree(object);
    else
        DeactivateTree(object, false);
}

void World::SetEnabled(Component& component, bool enabled) {
    if (component.m_Enabled == enabled) return;
    component.m_Enabled = enabled;
    // While the object is inactive the flag is just recorded, and CreateAndActivate reads it
    // later.
    if (!component.m_Object->m_ActiveInHierarchy) return;
    if (enabled) {
        // Reached when an earlier component's OnCreate enables a later one of the same batch: the
        // object is already marked active, but the later component has not been created yet.
        if (!component.m_Created) {
            component.m_Created = true;
            component.OnCreate();
        }
        if (component.m_Enabled && !component.m_Active) ActivateComponent(component);
    } else {
        DeactivateComponent(component);
    }
}

void World::AddToWalks(Component& component) {
    uint8_t hooks = component.Type().hooks;
    for (int hook = 0; hook < 3; ++hook) {
        Walk& walk = *m_Walks[hook];
        if (!(hooks & walk.hook)) continue;
        // The depth covers walks of any hook, so a component activated in OnStep also waits in the
        // frame walk's pending list, until the outermost walk ends.
        if (m_WalkDepth > 0) {
            component.m_Walk[hook] = -2;  // waiting in pending
            walk.pending.push_back(&component);
            continue;
        }
        auto& bucket = walk.BucketFor(component.Type().order);
        // m_Walk[hook] holds the index in the bucket, -2 while pending and -1 when in neither.
        component.m_Walk[hook] = int32_t(bucket.entries.size());
        bucket.entries.push_back(&component);
    }
}

// Finds the entry by its stored index instead of searching, which works as long as a type's order
// does not change. Nulling it keeps the other indices and a running loop valid.
void World::RemoveFromWalks(Component& component) {
    for (int hook = 0; hook < 3; ++hook) {
        Walk& walk = *m_Walks[hook];
        int32_t at = component.m_Walk[hook];
        if (at == -1) continue;
        if (at == -2) {
            std::replace(walk.pending.begin(), walk.pending.end(), &component, static_cast<Component*>(nullptr));
        } else {
            auto& bucket = walk.BucketFor(component.Type().order);
            bucket.entries[size_t(at)] = nullptr;
            ++bucket.holes;
        }
        component.m_Walk[hook] = -1;
    }
}

// Calls one hook on each walked component, bucket by bucket in rising type order. Buckets and
// entries do not grow or shrink while m_WalkDepth is above zero, so the references held by the
// loops stay valid.
void World::RunWalk(int hookIndex) {
    Walk& walk = *m_Walks[hookIndex];
    ++m_WalkDepth;
    for (size_t b = 0; b < walk.buckets.size(); ++b) {
        auto& entries = walk.buckets[b].entries;
        for (size_t i = 0; i < entries.size(); ++i) {
            Component* component = entries[i];
            // Removed since the list was last closed, perhaps by a component called earlier in
            // this same walk.
            if (!component) continue;
            switch (hookIndex) {
                case 0:
                    component->OnStep();
                    break;
                case 1:
                    component->OnFrame();
                    break;
                default:
                    component->OnLateFrame();
                    break;
            }
        }
    }
    --m_WalkDepth;
    // A walk started inside another leaves the tidying to the outer one, whose loop still depends
    // on its indices.
    if (m_WalkDepth > 0) return;
    // Close the holes and take in what was added during the walk, for every
    // hook: a walk may change the others' lists too.
    for (auto& other : m_Walks) {
        for (auto& bucket : other->buckets) {
            if (!bucket.holes) continue;
            // Compacts in place and keeps the order: from A, null, C the third entry moves to
            // index 1, and its m_Walk is rewritten to match.
            size_t kept = 0;
            for (Component* component : bucket.entries) {
                if (!component) continue;
                component->m_Walk[other->hookIndex] = int32_t(kept);
                bucket.entries[kept++] = component;
            }
            bucket.entries.resize(kept);
            bucket.holes = 0;
        }
        std::vector<Component*> pending;
        pending.swap(other->pending);
        for (Component* component : pending) {
            if (!component) continue;
            auto& bucket = other->BucketFor(component->Type().order);
            component->m_Walk[other->hookIndex] = int32_t(bucket.entries.size());
            bucket.entries.push_back(component);
        }
    }
}

// Counts the OnFrame walk; components still pending are not included.
size_t World::WalkedCount() const {
    size_t count = 0;
    for (const auto& bucket : m_Walks[1]->buckets) count += bucket.entries.size() - bucket.holes;
    return count;
}

// Repeats until the queue is empty, because an OnStart may activate further components. Swapping
// the list out lets them be queued while this batch runs.
void World::RunStarts() {
    while (!m_PendingStarts.empty()) {
        std::vector<ComponentId> starts;
        starts.swap(m_PendingStarts);
        std::stable_sort(starts.begin(), starts.end(), [this](ComponentId a, ComponentId b) {
            Component* left = Resolve(a);
            Component* right = Resolve(b);
            // Components destroyed while queued no longer resolve; they sort as order 0 and are
            // skipped below.
            return (left ? left->Type().order : 0) < (right ? right->Type().order : 0);
        });
        for (ComponentId id : starts) {
            Component* component = Resolve(id);
            if (!component) continue;
            component->m_PendingStart = false;
            if (component->m_Started) continue;
            if (!component->m_Active) continue;  // starts when next activated
            component->m_Started = true;
            component->OnStart();
        }
    }
}

// Only queues the object, so it stays usable until ProcessDestroys. The flag keeps a second call
// from queueing it again.
void World::Destroy(Object& object) {
    if (object.m_PendingDestroy) return;
    object.m_PendingDestroy = true;
    m_DestroyObjects.push_back(object.m_Id);
}

// Repeated calls are harmless: after the first entry is processed, the id no longer resolves.
void World::Destroy(Component& component) { m_DestroyComponents.push_back(component.m_Id); }

// The object and its children are freed on return, so references to them must not be used
// afterwards.
void World::DestroyImmediate(Object& object) {
    DeactivateTree(object, true);
    FreeTree(object);
}

// Loops because OnDeactivate and OnDestroy may queue more destruction. When a parent and its child
// are both queued, freeing the parent frees the child, whose id then resolves to null.
void World::ProcessDestroys() {
    while (!m_DestroyObjects.empty() || !m_DestroyComponents.empty()) {
        std::vector<ComponentId> components;
        components.swap(m_DestroyComponents);
        for (ComponentId id : components) {
            Component* component = Resolve(id);
            if (!component) continue;
            DeactivateComponent(*component);
            // Resolved again because OnDeactivate may itself have freed the component.
            if ((component = Resolve(id))) FreeComponent(*component);
        }
        std::vector<ObjectId> objects;
        objects.swap(m_DestroyObjects);
        // Deactivate everything first, so that no OnDestroy sees a half-freed batch.
        for (ObjectId id : objects)
            if (Object* object = Resolve(id)) DeactivateTree(*object, true);
        for (ObjectId id : objects)
            if (Object* object = Resolve(id)) FreeTree(*object);
    }
}

// Expects the caller to have deactivated the component, as OnDeactivate is not called here. The
// reference is dead on return.
void World::FreeComponent(Component& component) {
    Object& object = *component.m_Object;
    ComponentId id = component.m_Id;
    RemoveFromWalks(component);
    StopRoutines(component);
    CancelInvoke(component, {});
    // Paired with OnCreate: a component that was never created gets no OnDestroy. Its slot is
    // still valid, so its id resolves during the call.
    if (component.m_Created) component.OnDestroy();
    ComponentSlot& slot = m_ComponentSlots[id.index];
    slot.component = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    m_FreeComponents.push_back(id.index);
    auto& list = object.m_Components;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == &component; });
    if (found != list.end()) list.erase(found);
}

void World::FreeTree(Object& root) {
    // Children first; OnDestroy of a component still sees its parents.
    std::vector<Object*> order;
    root.VisitTree([&](Object& object) { order.push_back(&object); });
    for (auto object = order.rbegin(); object != order.rend(); ++object) {
        while (!(*object)->m_Components.empty()) FreeComponent(*(*object)->m_Components.back());
    }
    // Only the top of the tree needs unlinking; links between its members disappear with them.
    DetachRoot(root);
    // A second pass, so that each object of the tree is still allocated while the OnDestroy calls
    // above run.
    for (auto node = order.rbegin(); node != order.rend(); ++node) {
        Object* object = *node;
        ObjectId id = object->m_Id;
        Slot& slot = m_Objects[id.index];
        ++slot.generation;
        if (slot.generation == 0) slot.generation = 1;
        m_FreeObjects.push_back(id.index);
        --m_LiveObjects;
        slot.object.reset();
    }
}

// Unlinks the object from its parent or, for a root, from its scene's list. It leaves m_Scene as
// it was, so the caller must attach the object somewhere or free it.
void World::DetachRoot(Object& root) {
    Transform& transform = root.m_Transform;
    if (Transform* parent = transform.m_Parent) {
        auto& siblings = parent->m_Children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &transform));
        transform.m_Parent = nullptr;
    } else {
        auto& roots = m_Roots[root.m_Scene];
        auto found = std::find(roots.begin(), roots.end(), &root);
        if (found != roots.end()) roots.erase(found);
    }
}

void World::SetSceneOfTree(Object& root, SceneId scene) {
    root.VisitTree([scene](Object& object) { object.m_Scene = scene; });
}

void World::Reparent(Transform& transform, Transform* parent, bool keepWorldPose) {
    Object& object = transform.GetObject();
    if (parent == transform.m_Parent) return;
    // IsChildOf is true for the transform itself too, so this also rejects making it its own
    // parent.
    if (parent && parent->IsChildOf(transform)) {
        log::Error("Cannot parent {} under its own child {}", object.Name(), parent->GetObject().Name());
        return;
    }
    // Read before the links change, since the world pose depends on the current parent.
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    Vec3 scale = transform.LossyScale();
    DetachRoot(object);
    if (parent) {
        transform.m_Parent = parent;
        parent->m_Children.push_back(&transform);
        SetSceneOfTree(object, parent->GetObject().m_Scene);
    } else {
        // An object that becomes a root stays in the scene it was in.
        m_Roots[object.m_Scene].push_back(&object);
    }
    if (keepWorldPose) {
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        // Turns the world scale back into a local one: 6 under a parent of scale 2 gives 3. Along
        // an axis where the parent's scale is almost zero the world value is kept, which avoids
        // dividing by zero.
        auto divide = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
        transform.m_LocalScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                  divide(scale.z, parentScale.z)};
        transform.MarkChanged();
        transform.SetPose(position, rotation);
    } else {
        transform.MarkChanged();
    }
    // The new parent may differ in activity from the old one, so the tree is switched only if its
    // effective state changed.
    bool shouldBeActive = object.m_ActiveSelf && ParentActive(object);
    if (shouldBeActive && !object.m_ActiveInHierarchy) ActivateTree(object);
    if (!shouldBeActive && object.m_ActiveInHierarchy) DeactivateTree(object, false);
}

int World::RootIndex(const Transform& transform) const {
    const Object& object = transform.GetObject();
    auto found = m_Roots.find(object.m_Scene);
    if (found == m_Roots.end()) return 0;
    auto& roots = found->second;
    // For an object not in the list this gives the list's size.
    return int(std::find(roots.begin(), roots.end(), &object) - roots.begin());
}

void World::SetRootIndex(Transform& transform, int index) {
    Object& object = transform.GetObject();
    auto& roots = m_Roots[object.m_Scene];
    roots.erase(std::find(roots.begin(), roots.end(), &object));
    // Clamped after the removal: with three roots two remain, so an index of 1 << 30 becomes 2 and
    // puts the root last, while a negative one puts it first.
    index = std::clamp(index, 0, int(roots.size()));
    roots.insert(roots.begin() + index, &object);
}

Object& World::Clone(const Object& source, Transform* parent, const CopyFields& copyFields, bool keepWorldPose) {
    // Filled by the two passes below before any field is copied, so a reference to something later
    // in the tree can already be translated.
    Remap remap;
    std::vector<std::pair<const Object*, Object*>> pairs;
    // Structure first, all inactive in hierarchy, so that nothing is created
    // before every field is copied.
    std::function<Object&(const Object&, Transform*)> copyTree = [&](const Object& from, Transform* under) -> Object& {
        Object& made = CreateObject(from.m_Name, under);
        // CreateObject marks a copy under an active parent as active; left so, ActivateTree would
        // skip it.
        made.m_ActiveInHierarchy = false;
        made.m_ActiveSelf = from.m_ActiveSelf;
        made.m_Layer = from.m_Layer;
        made.m_Tag = from.m_Tag;
        made.m_Transform.m_LocalPosition = from.m_Transform.m_LocalPosition;
        made.m_Transform.m_LocalRotation = from.m_Transform.m_LocalRotation;
        made.m_Transform.m_LocalScale = from.m_Transform.m_LocalScale;
        made.m_Transform.MarkChanged();
        remap.objects[from.m_Id] = made.m_Id;
        pairs.emplace_back(&from, &made);
        for (Transform* child : from.m_Transform.m_Children) copyTree(child->GetObject(), &made.m_Transform);
        return made;
    };
    Object& root = copyTree(source, parent);
    // Restores position and rotation only; the scale remains the source's local scale.
    if (keepWorldPose && parent) root.m_Transform.SetPose(source.m_Transform.Position(), source.m_Transform.Rotation());
    for (auto& [from, made] : pairs) {
        for (const auto& component : from->m_Components) {
            const ComponentType& type = component->Type();
            // A type without a factory is logged and left out, and its id gets no entry in the
            // remap.
            if (!type.make) {
                log::Error("{} cannot be copied: {} has no default constructor", from->m_Name, type.name);
                continue;
            }
            std::unique_ptr<Component> copy = type.make();
            Component& added = *copy;
            added.m_Enabled = component->m_Enabled;
            Attach(*made, std::move(copy));
            remap.components[component->m_Id] = added.m_Id;
        }
    }
    if (copyFields) {
        for (auto& [from, made] : pairs)
            for (size_t i = 0; i < from->m_Components.size() && i < made->m_Components.size(); ++i)
                copyFields(*from->m_Components[i], *made->m_Components[i], remap);
    }
    if (root.m_ActiveSelf && ParentActive(root)) {
        root.m_ActiveInHierarchy = false;
        ActivateTree(root);
    }
    return root;
}

SceneId World::CreateScene(std::string name, bool persistent) {
    SceneId id = m_NextScene++;
    // The loaded flag starts out equal to persistent, so an ordinary scene is not found by name
    // until SetSceneLoaded marks it.
    m_Scenes.push_back({id, std::move(name), persistent, persistent});
    // Creates the scene's empty root list.
    m_Roots[id];
    return id;
}

const SceneInfo* World::FindScene(SceneId id) const {
    for (const auto& scene : m_Scenes)
        if (scene.id == id) return &scene;
    return nullptr;
}

const SceneInfo* World::FindScene(std::string_view name) const {
    for (const auto& scene : m_Scenes)
        if (scene.name == name && scene.loaded) return &scene;
    return nullptr;
}

std::vector<SceneInfo> World::Scenes() const { return m_Scenes; }

void World::SetSceneLoaded(SceneId id, bool loaded) {
    for (auto& scene : m_Scenes)
        if (scene.id == id) scene.loaded = loaded;
}

void World::MoveToScene(Object& root, SceneId scene) {
    if (root.m_Transform.m_Parent) {
        log::Error("Only a root object can move to another scene: {}", root.m_Name);
        return;
    }
    // Must come before SetSceneOfTree, because DetachRoot finds the old list through m_Scene.
    DetachRoot(root);
    m_Roots[scene].push_back(&root);
    SetSceneOfTree(root, scene);
}

void World::DestroyScene(SceneId id) {
    for (Object* root : m_Roots[id]) Destroy(*root);
    // The roots are freed at the end of this frame and deferred work runs at the start of the
    // next, so the scene's record outlives its objects' OnDestroy calls.
    Defer([this, id] {
        std::erase_if(m_Scenes, [id](const SceneInfo& scene) { return scene.id == id; });
        if (m_Roots[id].empty()) m_Roots.erase(id);
        // Index 0 is the persistent scene, so index 1 is the oldest of the others; with none left,
        // the persistent scene becomes active.
        if (m_ActiveScene == id) m_ActiveScene = m_Scenes.size() > 1 ? m_Scenes[1].id : m_PersistentScene;
    });
}

void World::RootsOf(SceneId id, std::vector<Object*>& out) const {
    auto found = m_Roots.find(id);
    if (found != m_Roots.end()) out.insert(out.end(), found->second.begin(), found->second.end());
}

void World::AllRoots(std::vector<Object*>& out) const {
    for (const auto& scene : m_Scenes) RootsOf(scene.id, out);
}

Object* World::FindObject(std::string_view name) const {
    std::vector<Object*> roots;
    AllRoots(roots);
    // A leading slash means a path from a root: "/A/B/C" looks for a root A and hands "B/C" to its
    // transform. Roots may share a name, so a failed lookup moves on to the next one.
    if (!name.empty() && name[0] == '/') {
        name.remove_prefix(1);
        size_t slash = name.find('/');
        std::string_view first = name.substr(0, slash);
        for (Object* root : roots) {
            if (root->Name() != first || !root->ActiveInHierarchy()) continue;
            if (slash == std::string_view::npos) return root;
            if (Transform* found = root->GetTransform().Find(name.substr(slash + 1))) return &found->GetObject();
        }
        return nullptr;
    }
    Object* result = nullptr;
    for (Object* root : roots) {
        root->VisitTree(
            [&](Object& object) {
                // The visit goes on after a match, so the check on result keeps the first one
                // found.
                if (!result && object.Name() == name) result = &object;
            },
            false);
        if (result) break;
    }
    return result;
}

}  // namespace engine
