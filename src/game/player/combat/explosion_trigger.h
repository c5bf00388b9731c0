// The pooled blast volume: for a fifth of a second it damages the enemies and
// structures that it touches and, unless the blast is the player's own, the
// player; it then stays visible until it goes back to the pool at 3 s.
#pragma once

#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
}

class cExplosionTrigger : public engine::Component, public engine::PhysicsReceiver {
    ENGINE_COMPONENT(cExplosionTrigger)
public:
    static void Describe(engine::Fields<cExplosionTrigger>& fields);

    // Arms a popped volume at the position the caller set. A crew member's
    // blast names its kind (ally), so that its kills count as that ally's.
    void Spawn(float size, int damage, bool playerInflicted, int ally = -1);
    void DisableCollider();
    void PushToPool();

    int Damage() const { return m_Damage; }
    bool PlayerInflicted() const { return m_PlayerInflicted; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Collider> m_Collider;
    int m_Damage = 0;
    bool m_PlayerInflicted = false;
    int m_Ally = -1;
};
