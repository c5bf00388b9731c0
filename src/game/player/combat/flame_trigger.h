// The flamethrower's volume: enemies inside burn and lose hit points every
// frame, once for each of their colliders inside.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
}
class cEnemy;

class cFlameTrigger : public engine::Component, public engine::PhysicsReceiver {
    ENGINE_COMPONENT(cFlameTrigger)
public:
    static void Describe(engine::Fields<cFlameTrigger>& fields);

    void Activate();
    void Deactivate();
    size_t EnemiesInside() const { return m_EnemiesInTrigger.size(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnFrame() override;

    engine::Ref<engine::Collider> m_Collider;
    int m_OnFireDamage = 10;  // hit points per second
    std::vector<engine::Ref<cEnemy>> m_EnemiesInTrigger;
};
