// The connector where the road splits in two: reaching it asks the player
// to choose, and the choice closes the other branch with a blocker.
#pragma once

#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Transform;
template <typename T>
class Fields;
}  // namespace engine

class cStageSplitter : public engine::Component, public engine::PhysicsReceiver {
    ENGINE_COMPONENT(cStageSplitter)
public:
    static void Describe(engine::Fields<cStageSplitter>& fields);

    // A collider entered the trigger volume; only the player's (layer 9) counts.
    void OnTriggerEnter(engine::Collider& other) override;
    void PathChosen(bool right);

    engine::Ref<engine::Transform> m_StartAttach;
    engine::Ref<engine::Transform> m_EndAttach;
    engine::Ref<engine::Object> m_LeftBlocker;
    engine::Ref<engine::Object> m_RightBlocker;
};
