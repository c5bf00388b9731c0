// The bombing run: a flare thrown at the point under the crosshair marks
// the target, and a bomber plane flies over it dropping bombs.
#pragma once

#include "game/player/secondary/player_secondary_weapon.h"

namespace engine {
class Object;
}
class cFlare;
class cBombingRun;

class cPlayerSecondaryWeapon_BombingRun : public cPlayerSecondaryWeapon {
    ENGINE_COMPONENT(cPlayerSecondaryWeapon_BombingRun)
public:
    static void Describe(engine::Fields<cPlayerSecondaryWeapon_BombingRun>& fields);

    void Activate() override;
    void Fire() override;
    engine::Vec3 GetFlareForce(const engine::Vec3& landPosition) const;

    engine::Ref<engine::Object> m_SecondaryWeaponFlarePlaceholder;
    engine::Ref<cFlare> m_Flare;            // the last flare thrown
    engine::Ref<cBombingRun> m_BombingRun;  // the last plane
    int m_ExplodeDamage = 500;

private:
    void OnCreate() override;
};
