// A volume in a stage that tells an enemy walking into it what to attack:
// its own target, or the player when it names none.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cAttackTargetTrigger : public engine::Component {
    ENGINE_COMPONENT(cAttackTargetTrigger)
public:
    static void Describe(engine::Fields<cAttackTargetTrigger>& fields);

    engine::Transform* GetTarget() const;

    engine::Ref<engine::Transform> m_Target;
    // Nothing sets it: every target is attacked with the enemy's weapon.
    bool m_Melee = false;

private:
    void OnCreate() override;
};
