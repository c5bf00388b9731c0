// A gun that fires one bullet from every barrel on each shot, its barrels
// spinning up while the finger is down and smoking as they spin down.
#pragma once

#include "game/player/weapons/player_weapon.h"

class cPlayerWeapon_Gatling : public cPlayerWeapon {
    ENGINE_COMPONENT(cPlayerWeapon_Gatling)
public:
    static void Describe(engine::Fields<cPlayerWeapon_Gatling>& fields);

    engine::Transform* GetBulletSpawn() override;
    void Fire(const engine::Vec3& hitPoint, Enums::eObjectType bulletType) override;
    void WeaponFired() override;
    void WeaponUpdate(bool inputDown) override;

    std::vector<engine::Ref<engine::Transform>> BulletSpawn;  // one per barrel
    std::vector<engine::Ref<engine::Transform>> RotateObjects;
    std::vector<engine::Vec3> Rotations;  // Euler degrees per second
    float m_GunHolderRotationVelocity = 0;
    float m_SmokeIntervals = 0;

private:
    void OnCreate() override;
};
