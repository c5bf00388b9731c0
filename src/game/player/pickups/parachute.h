// The canopy that carries a pickup or a paratrooper down. It opens once its
// load has sunk to 50 units, slows the fall by the drag of the opened
// canopy, can be shot off when fully open, and shrinks away on landing.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Rigidbody;
}
class cEnemy;

class cParachute : public engine::Component {
    ENGINE_COMPONENT(cParachute)
public:
    static void Describe(engine::Fields<cParachute>& fields);

    void Spawn();
    void Landed();
    void Hit(bool playerInflicted);
    bool IsHit() const { return m_Hit; }
    float CanopyScale() const { return m_MeshHolderScale.x; }

    engine::Ref<engine::Rigidbody> m_ParentRigidbody;
    engine::Ref<cEnemy> m_Enemy;
    float m_Drag = 2;
    engine::Ref<engine::Transform> m_MeshHolder;
    engine::Ref<engine::Object> m_Collider;

private:
    void OnFrame() override;

    engine::Vec3 m_MeshHolderScale{0, 0, 0};
    float m_TargetScale = 1;
    bool m_Hit = false;
};
