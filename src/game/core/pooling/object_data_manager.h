// The pool of everything shown and removed many times in a level:
// projectiles, impacts, explosions, pickups and floating icons. Each object
// type has an authored entry (template and how many to make in advance) and
// a first-in-first-out queue of waiting, inactive objects under its holder.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/object_type.h"

class cObjectDataManager;

// One pooled type as content describes it.
struct cObjectData {
    Enums::eObjectType Type = Enums::eObjectType::NOT_SET;
    std::string Icon;  // sprite name of the floating icon, if any
    engine::TemplateRef Template;
    int PoolSize = 0;  // objects made in advance

    static void Describe(engine::Fields<cObjectData>& fields);
};

class cObjectDataManager : public engine::Component {
    ENGINE_COMPONENT(cObjectDataManager)
public:
    static void Describe(engine::Fields<cObjectDataManager>& fields);

    class cPool {
    public:
        explicit cPool(cObjectDataManager& manager) : m_Manager(manager) {}

        void StartGame() { CreateObjectsPool(); }
        void CreateObjectsPool();
        // The object that waited longest, inactive; a new one from the
        // template when the queue is empty. Null for a type that cannot be
        // pooled (NOT_SET, COUNT, no template), with an error.
        engine::Object* Pop(Enums::eObjectType type);
        // Deactivates the object and resets its local pose and scale; its
        // parent is left alone. An object already waiting is refused.
        void Push(engine::Object& object, Enums::eObjectType type);

        size_t Waiting(Enums::eObjectType type) const;
        bool Contains(const engine::Object& object) const { return m_ObjectsContainer.count(object.Id()) != 0; }
        engine::Transform* Holder(Enums::eObjectType type) const;

    private:
        static constexpr size_t kTypes = size_t(Enums::eObjectType::COUNT);
        engine::Transform& MakeHolder(Enums::eObjectType type);

        std::array<std::deque<engine::ObjectId>, kTypes> m_ObjectsPool;
        std::unordered_set<engine::ObjectId> m_ObjectsContainer;
        cObjectDataManager& m_Manager;
        std::map<Enums::eObjectType, engine::Ref<engine::Transform>> m_TypeToHolder;
    };

    void StartGame();
    const cObjectData& GetObjectData(Enums::eObjectType type) const;
    const std::string& GetIcon(Enums::eObjectType type) const;
    const std::vector<cObjectData>& GetObjectsList() const { return m_ObjectsList; }
    // Whether the type has an entry of its own.
    bool IsRegistered(Enums::eObjectType type) const { return m_ObjectDictionary.count(type) != 0; }

    cPool m_Pool{*this};

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<cObjectData> m_ObjectsList;
    std::map<Enums::eObjectType, size_t> m_ObjectDictionary;  // index into m_ObjectsList
};
