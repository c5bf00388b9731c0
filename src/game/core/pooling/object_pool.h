// The pool of one enemy kind: a last-in-first-out stack of inactive enemies
// made in advance under the pool's own object. With tracking on it also
// knows which enemies are out, so that the level's end can take them all back.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class cObjectPool : public engine::Component {
    ENGINE_COMPONENT(cObjectPool)
public:
    static void Describe(engine::Fields<cObjectPool>& fields);

    void Init();
    // The enemy given back last, inactive; made first when the stack is empty.
    engine::Object* Pop();
    // Deactivates the enemy and puts it back under the pool's object.
    void Push(engine::Object& object);
    // The top of the stack, or null.
    engine::Object* Peek() const;
    // The enemy to read authored values from: the top of the stack, else the
    // template's own object (while every enemy of the kind is out).
    const engine::Object* PeekOrTemplate() const;
    void PullAll();

    size_t Waiting() const { return m_Pool.size(); }
    size_t Active() const { return m_ActiveObjects.size(); }
    const engine::TemplateRef& Template() const { return m_PooledObjectTemplate; }
    bool TracksActiveObjects() const { return m_TrackActiveObjects; }
    int InitialPoolSize() const { return m_InitialPoolSize; }

private:
    void OnCreate() override;
    engine::Object* Make();
    void PutBack(engine::Object& object);

    bool m_Initialised = false;
    int m_InitialPoolSize = 100;
    engine::TemplateRef m_PooledObjectTemplate;
    std::vector<engine::ObjectId> m_Pool;
    bool m_TrackActiveObjects = false;
    std::vector<engine::ObjectId> m_ActiveObjects;
};
