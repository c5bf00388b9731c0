// Hands a finished effect back: once its particles (children included) have
// all died, a pooled effect returns to the object pool under its own type,
// and an unpooled one is switched off.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/object_type.h"

namespace engine {
class ParticleSystem;
}

class cAutoDestructParticleSystem : public engine::Component {
    ENGINE_COMPONENT(cAutoDestructParticleSystem)
public:
    static void Describe(engine::Fields<cAutoDestructParticleSystem>& fields);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    static constexpr float kMinimumLife = 0.5f;  // seconds before it may go back

    Enums::eObjectType m_PooledType = Enums::eObjectType::NOT_SET;
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
    float m_Timer = 0;
};
