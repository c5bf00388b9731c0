/*
 * Checks the effect's particles every frame and gives the object up once none are alive, either to
 * the pool held in Core or by deactivating it.
 */
#include "game/core/effects/auto_destruct_particle_system.h"

#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/pooling/object_data_manager.h"

ENGINE_REGISTER_COMPONENT(cAutoDestructParticleSystem)

void cAutoDestructParticleSystem::Describe(engine::Fields<cAutoDestructParticleSystem>& fields) {
    fields.Add("m_PooledType", &cAutoDestructParticleSystem::m_PooledType);
}

void cAutoDestructParticleSystem::OnCreate() {
    m_ParticleSystem = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
}

void cAutoDestructParticleSystem::OnActivate() { m_Timer = kMinimumLife; }

void cAutoDestructParticleSystem::OnFrame() {
    m_Timer += engine::Time::Delta();
    if (m_Timer <= kMinimumLife) return;
    const engine::ParticleSystem* particles = m_ParticleSystem.Get();
    // A missing particle system counts as finished, so the object is still given up.
    if (particles && particles->IsAlive(true)) return;
    cObjectDataManager* pool = Core::ObjectDataManager.Get();
    // With no type set or no pool present, switching off is the fallback. Otherwise m_PooledType
    // must be the type the object was popped under, or a later Pop of that type would hand out the
    // wrong effect.
    if (m_PooledType == Enums::eObjectType::NOT_SET || !pool)
        GetObject().SetActive(false);
    else
        pool->m_Pool.Push(GetObject(), m_PooledType);
}
