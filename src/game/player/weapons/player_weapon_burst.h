// A gun whose shot is a short burst from one muzzle: the bullets leave one
// per frame step, m_BurstTime apart, and share the shot's damage.
#pragma once

#include "game/player/weapons/player_weapon.h"

class cPlayerWeapon_Burst : public cPlayerWeapon {
    ENGINE_COMPONENT(cPlayerWeapon_Burst)
public:
    static void Describe(engine::Fields<cPlayerWeapon_Burst>& fields);

    engine::Transform* GetBulletSpawn() override;
    void Fire(const engine::Vec3& hitPoint, Enums::eObjectType bulletType) override;
    void WeaponFired() override;
    void WeaponUpdate(bool inputDown) override;

    engine::Ref<engine::Transform> BulletSpawn;
    int m_BulletsPerBurst = 4;
    int m_BurstBulletsLeft = 0;
    float m_BurstTimer = 0;
    float m_BurstTime = 0.05f;
    engine::Vec3 m_HitPoint{0, 0, 0};
    Enums::eObjectType m_BulletType = Enums::eObjectType::PLAYER_BULLET;
    int m_BurstBulletDamage = 0;
    std::vector<engine::Ref<engine::Transform>> RotateObjects;
    std::vector<engine::Vec3> Rotations;
    float m_GunHolderRotationVelocity = 0;
    float m_ShakeDuration = 0;
    float m_SmokeIntervals = 0;

private:
    void OnCreate() override;
    // The burst runs on its own, in any game state.
    void OnFrame() override;
};
