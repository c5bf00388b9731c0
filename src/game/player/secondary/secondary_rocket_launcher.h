// The rocket launcher: one rocket at the point under the crosshair that
// steers at the enemy the aim ray found, and blows up where it lands.
#pragma once

#include "game/player/secondary/player_secondary_weapon.h"

namespace engine {
class Object;
}

class cPlayerSecondaryWeapon_RocketLauncher : public cPlayerSecondaryWeapon {
    ENGINE_COMPONENT(cPlayerSecondaryWeapon_RocketLauncher)
public:
    static void Describe(engine::Fields<cPlayerSecondaryWeapon_RocketLauncher>& fields);

    void Activate() override;
    void Fire() override;

    engine::Ref<engine::Object> m_SecondaryWeaponRocketPlaceholder;
    int m_BulletDamage = 150;
    int m_ExplodeDamage = 100;

private:
    void OnCreate() override;
};
