/*
 * Keeps a stack of inactive enemies made from one template. Init fills it once, Pop takes from the
 * back and Push returns to the back, so the enemy used last is reused first. With tracking on, Pop
 * also notes the id in m_ActiveObjects, Push removes it, and PullAll returns everything still
 * noted there.
 */
#include "game/core/pooling/object_pool.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

ENGINE_REGISTER_COMPONENT(cObjectPool)

void cObjectPool::Describe(engine::Fields<cObjectPool>& fields) {
    fields.Add("m_InitialPoolSize", &cObjectPool::m_InitialPoolSize);
    fields.Add("m_PooledObjectTemplate", &cObjectPool::m_PooledObjectTemplate);
    fields.Add("m_TrackActiveObjects", &cObjectPool::m_TrackActiveObjects);
}

void cObjectPool::OnCreate() { Init(); }

void cObjectPool::Init() {
    // Init is public and OnCreate calls it too; the flag keeps a second call from filling the
    // stack again.
    if (m_Initialised) return;
    m_Initialised = true;
    m_ActiveObjects.clear();
    if (!m_PooledObjectTemplate) {
        engine::log::Error("Enemy pool {} has no template", GetObject().Name());
        return;
    }
    for (int i = 0; i < m_InitialPoolSize; ++i)
        if (engine::Object* made = Make()) Push(*made);
}

engine::Object* cObjectPool::Make() {
    if (!m_PooledObjectTemplate) return nullptr;
    return engine::Instantiate(m_PooledObjectTemplate, &GetTransform());
}

engine::Object* cObjectPool::Pop() {
    auto& world = engine::World::Current();
    engine::Object* taken = nullptr;
    // Ids whose enemy no longer exists are dropped until one resolves or the stack is empty.
    while (!taken && !m_Pool.empty()) {
        taken = world.Resolve(m_Pool.back());
        m_Pool.pop_back();
    }
    if (!taken) {
        taken = Make();
        if (!taken) return nullptr;
        // Matches the state of an enemy taken from the stack, so callers activate both alike.
        taken->SetActive(false);
    }
    if (m_TrackActiveObjects) m_ActiveObjects.push_back(taken->Id());
    return taken;
}

// Leaves m_ActiveObjects alone, so PullAll can use it after emptying that list; Push does its own
// removal.
void cObjectPool::PutBack(engine::Object& object) {
    object.SetActive(false);
    // An enemy that rode on a carrier (a truck's soldiers) must not stay
    // under it, or its next use sits under an inactive carrier.
    if (object.GetTransform().Parent() != &GetTransform())
        engine::World::Current().Reparent(object.GetTransform(), &GetTransform(), false);
    m_Pool.push_back(object.Id());
}

void cObjectPool::Push(engine::Object& object) {
    PutBack(object);
    if (m_TrackActiveObjects) {
        const auto found = std::find(m_ActiveObjects.begin(), m_ActiveObjects.end(), object.Id());
        if (found != m_ActiveObjects.end()) m_ActiveObjects.erase(found);
    }
}

// Skips ids that no longer resolve without removing them, and so finds the enemy that the next Pop
// would take.
engine::Object* cObjectPool::Peek() const {
    auto& world = engine::World::Current();
    for (auto it = m_Pool.rbegin(); it != m_Pool.rend(); ++it)
        if (engine::Object* waiting = world.Resolve(*it)) return waiting;
    return nullptr;
}

const engine::Object* cObjectPool::PeekOrTemplate() const {
    if (const engine::Object* waiting = Peek()) return waiting;
    return engine::TemplatePrototype(m_PooledObjectTemplate.Name());
}

void cObjectPool::PullAll() {
    if (!m_TrackActiveObjects) return;
    auto& world = engine::World::Current();
    // The ids are moved out first, so changes to m_ActiveObjects during the loop cannot disturb
    // it; clear() then gives the moved-from vector a definite empty state.
    const auto active = std::move(m_ActiveObjects);
    m_ActiveObjects.clear();
    for (const engine::ObjectId id : active)
        if (engine::Object* object = world.Resolve(id)) PutBack(*object);
}
