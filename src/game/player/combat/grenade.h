// The pooled grenade: thrown with a velocity and a spin, it explodes on an
// enemy, once it has come to rest after the first second, or at 5 s.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Rigidbody;
}

class cGrenade : public engine::Component, public engine::PhysicsReceiver {
    ENGINE_COMPONENT(cGrenade)
public:
    static void Describe(engine::Fields<cGrenade>& fields);

    // Throws a popped, positioned grenade; force is its starting velocity.
    // A crew member's throw names its kind (ally) for the tally of its kills.
    void Throw(int damage, const engine::Vec3& force, float size, bool playerInflicted, int ally = -1);
    void Explode();

    bool Activated() const { return m_Activated; }
    bool Exploded() const { return m_Exploded; }

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void OnActivate() override;
    void OnStep() override;
    void OnFrame() override;

    engine::Ref<engine::Rigidbody> m_Rigidbody;
    int m_Damage = 0;
    float m_ExplosionSize = 1;
    float m_Timer = 0;
    bool m_Activated = false;
    bool m_Exploded = false;
    bool m_PlayerInflicted = false;
    int m_Ally = -1;
};
