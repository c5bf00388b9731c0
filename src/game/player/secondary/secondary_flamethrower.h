// The flamethrower: a flame volume that burns in front of the player for a
// few seconds; a further release while it burns starts the time again.
#pragma once

#include "game/player/secondary/player_secondary_weapon.h"

namespace engine {
class Object;
}
class cFlameTrigger;

class cPlayerSecondaryWeapon_Flamethrower : public cPlayerSecondaryWeapon {
    ENGINE_COMPONENT(cPlayerSecondaryWeapon_Flamethrower)
public:
    static void Describe(engine::Fields<cPlayerSecondaryWeapon_Flamethrower>& fields);

    void Activate() override;
    void Fire() override;

    engine::Ref<engine::Object> m_FlamePlaceholder;
    engine::Ref<engine::Object> m_Flame;
    engine::Ref<cFlameTrigger> m_FlameTrigger;
    float m_AttackDuration = 3;  // s
    float m_AttackTimer = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
};
