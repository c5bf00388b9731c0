// A gun that fires five pellets in a cross: one at the aim point and four
// turned a little up, down, left and right of it.
#pragma once

#include "game/player/weapons/player_weapon.h"

class cPlayerWeapon_Shotgun : public cPlayerWeapon {
    ENGINE_COMPONENT(cPlayerWeapon_Shotgun)
public:
    static void Describe(engine::Fields<cPlayerWeapon_Shotgun>& fields);

    engine::Transform* GetBulletSpawn() override;
    void Fire(const engine::Vec3& hitPoint, Enums::eObjectType bulletType) override;
    void WeaponFired() override;
    void WeaponUpdate(bool inputDown) override;

    std::vector<engine::Ref<engine::Transform>> BulletSpawn;  // five
    float m_BulletSpread = 2;                                 // degrees
    std::vector<engine::Ref<engine::Transform>> RotateObjects;
    std::vector<engine::Vec3> Rotations;  // Euler degrees turned per shot
    std::vector<engine::Quat> ObjectTargetRotations;
    float m_GunHolderRotationVelocity = 0;
    float m_SmokeIntervals = 0;

private:
    void OnCreate() override;
};
