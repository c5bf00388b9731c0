/*
 * Holds the authored entry of each object type and recycles the objects made from it. OnCreate
 * indexes the entries by type, and that index must exist before StartGame fills the pool, because
 * filling looks templates up through it. Pop takes the oldest waiting object or makes a new one,
 * and Push returns it. The queues and m_ObjectsContainer hold the same ids, so whatever changes
 * one must change the other.
 */
#include "game/core/pooling/object_data_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cObjectDataManager)

namespace {
// The fallback keeps log messages readable for a value that EnumName gives no text for.
std::string_view NameOf(Enums::eObjectType type) {
    const std::string_view name = engine::EnumName(type);
    return name.empty() ? std::string_view("(unnamed)") : name;
}
// Guards the indexing of m_ObjectsPool, which has exactly COUNT queues.
bool Poolable(Enums::eObjectType type) { return int(type) >= 0 && type < Enums::eObjectType::COUNT; }
}  // namespace

void cObjectData::Describe(engine::Fields<cObjectData>& fields) {
    fields.Add("Type", &cObjectData::Type).Required();
    fields.Add("Icon", &cObjectData::Icon);
    fields.Add("Template", &cObjectData::Template);
    fields.Add("PoolSize", &cObjectData::PoolSize);
}

void cObjectDataManager::Describe(engine::Fields<cObjectDataManager>& fields) {
    fields.Add("m_ObjectsList", &cObjectDataManager::m_ObjectsList);
}

void cObjectDataManager::OnCreate() {
    Core::ObjectDataManager = engine::Ref<cObjectDataManager>(this);
    for (size_t i = 0; i < m_ObjectsList.size(); ++i) {
        const auto type = m_ObjectsList[i].Type;
        // emplace keeps the first entry of a type: if entries 0 and 3 share one, lookups go on
        // using 0 and entry 3 is only logged.
        if (!m_ObjectDictionary.emplace(type, i).second)
            Core::LogError(fmt::format("DUPLICATE ENTRY FOUND: {}", NameOf(type)));
    }
}

void cObjectDataManager::OnDestroy() {
    // If another manager has registered itself since, its reference must survive this one's end.
    if (Core::ObjectDataManager.Get() == this) Core::ObjectDataManager = {};
}

void cObjectDataManager::StartGame() { m_Pool.CreateObjectsPool(); }

// Does not fail for an unknown type: it warns and returns the first entry, or a blank one when the
// list is empty. Callers that need the type's own entry must ask IsRegistered first, as Pop does.
const cObjectData& cObjectDataManager::GetObjectData(Enums::eObjectType type) const {
    static const cObjectData kNone;
    const auto found = m_ObjectDictionary.find(type);
    if (found != m_ObjectDictionary.end()) return m_ObjectsList[found->second];
    Core::LogWarning(fmt::format("Object data not found: {}", NameOf(type)));
    return m_ObjectsList.empty() ? kNone : m_ObjectsList.front();
}

const std::string& cObjectDataManager::GetIcon(Enums::eObjectType type) const {
    static const std::string kNone;
    const auto found = m_ObjectDictionary.find(type);
    if (found != m_ObjectDictionary.end()) return m_ObjectsList[found->second].Icon;
    Core::LogError(fmt::format("Object icon not found: {}", NameOf(type)));
    return m_ObjectsList.empty() ? kNone : m_ObjectsList.front().Icon;
}

void cObjectDataManager::cPool::CreateObjectsPool() {
    for (auto& queue : m_ObjectsPool) queue.clear();
    m_ObjectsContainer.clear();
    for (const cObjectData& entry : m_Manager.GetObjectsList()) {
        // A type skipped for size 0 gets its holder from Pop later. A negative size passes, but
        // the loop below then makes nothing.
        if (entry.PoolSize == 0 || !Poolable(entry.Type)) continue;
        // The count comes from this entry but the template from the indexed one: a type listed
        // twice with sizes 5 and 3 gets 8 objects, all from the first entry's template.
        const cObjectData& data = m_Manager.GetObjectData(entry.Type);
        engine::Transform& holder = MakeHolder(entry.Type);
        for (int i = 0; i < entry.PoolSize; ++i) {
            if (!data.Template) {
                Core::LogError(fmt::format("Template of {} is not assigned", NameOf(entry.Type)));
                continue;
            }
            // Push deactivates the new object and queues it, so objects made in advance and
            // returned ones wait in the same state.
            if (engine::Object* made = engine::Instantiate(data.Template, &holder)) Push(*made, entry.Type);
        }
    }
}

engine::Transform& cObjectDataManager::cPool::MakeHolder(Enums::eObjectType type) {
    engine::Object& holder =
        engine::CreateObject(fmt::format("{}_Holder", NameOf(type)), &m_Manager.GetObject().GetTransform());
    m_TypeToHolder[type] = engine::Ref<engine::Transform>(&holder.GetTransform());
    return holder.GetTransform();
}

engine::Transform* cObjectDataManager::cPool::Holder(Enums::eObjectType type) const {
    const auto found = m_TypeToHolder.find(type);
    return found == m_TypeToHolder.end() ? nullptr : found->second.Get();
}

// Counts ids, including those of objects that no longer exist; Pop drops these when it reaches
// them.
size_t cObjectDataManager::cPool::Waiting(Enums::eObjectType type) const {
    return Poolable(type) ? m_ObjectsPool[size_t(type)].size() : 0;
}

engine::Object* cObjectDataManager::cPool::Pop(Enums::eObjectType type) {
    // A type without an entry of its own would silently get the first
    // entry's object (a bullet instead of an explosion): refuse it instead.
    if (!Poolable(type) || !m_Manager.IsRegistered(type)) {
        Core::LogError(fmt::format("Cannot take a {} from the object pool: it has no entry", NameOf(type)));
        return nullptr;
    }
    auto& queue = m_ObjectsPool[size_t(type)];
    auto& world = engine::World::Current();
    // With ids 7 and 9 waiting and object 7 gone, 7 is discarded and 9 returned. Each id also
    // leaves m_ObjectsContainer, otherwise the object could not be pushed again.
    while (!queue.empty()) {
        const engine::ObjectId id = queue.front();
        queue.pop_front();
        m_ObjectsContainer.erase(id);
        if (engine::Object* waiting = world.Resolve(id)) return waiting;
    }
    const cObjectData& data = m_Manager.GetObjectData(type);
    if (!data.Template) {
        Core::LogError(fmt::format("Template of {} is not assigned", NameOf(type)));
        return nullptr;
    }
    // A type made none of in advance gets its holder when first asked for.
    engine::Transform* holder = Holder(type);
    if (!holder) holder = &MakeHolder(type);
    // The new object is in neither the queue nor the container; it joins them when it is first
    // pushed.
    return engine::Instantiate(data.Template, holder);
}

void cObjectDataManager::cPool::Push(engine::Object& object, Enums::eObjectType type) {
    if (!Poolable(type)) {
        Core::LogError(fmt::format("Cannot give {} back to the object pool as {}", object.Name(), NameOf(type)));
        return;
    }
    // The insert tests and records in one step. Queuing an id twice would let two Pops hand out
    // the same object.
    if (!m_ObjectsContainer.insert(object.Id()).second) {
        Core::LogWarning(fmt::format("Object already in the pool! {}", object.Name()));
        return;
    }
    if (object.ActiveSelf()) object.SetActive(false);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalEulerAngles({0, 0, 0});
    // A template authored at another scale would lose it here, hence the scale rule in the pool
    // checks.
    transform.SetLocalScale({1, 1, 1});
    m_ObjectsPool[size_t(type)].push_back(object.Id());
}
