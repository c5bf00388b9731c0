// The grenade launcher: a burst of grenades thrown in arcs at the point
// under the crosshair, the later ones scattered a little about the first.
#pragma once

#include "game/player/secondary/player_secondary_weapon.h"

namespace engine {
class Object;
}

class cPlayerSecondaryWeapon_GrenadeLauncher : public cPlayerSecondaryWeapon {
    ENGINE_COMPONENT(cPlayerSecondaryWeapon_GrenadeLauncher)
public:
    static void Describe(engine::Fields<cPlayerSecondaryWeapon_GrenadeLauncher>& fields);

    void Activate() override;
    void Fire() override;
    engine::Vec3 GetGrenadeForce(const engine::Vec3& landPosition) const;

    engine::Ref<engine::Object> m_SecondaryWeaponGrenadePlaceholder;
    int m_GrenadeDamage = 30;
    int m_GrenadeExplosionSize = 12;
    int m_Burst = 1;  // grenades per shot
    int m_BurstRemaining = 0;
    float m_BurstTimer = 0;
    float m_BurstTime = 0.2f;  // s between grenades
    engine::Vec3 m_HitPoint{0, 0, 0};
    engine::Vec3 m_Force{0, 0, 0};

private:
    void OnCreate() override;
    // The burst leaves on its own, in any game state.
    void OnFrame() override;
    void ThrowNext();
};
