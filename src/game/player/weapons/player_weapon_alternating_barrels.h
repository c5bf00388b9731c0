// A gun that fires its barrels in turn, each kicking back and smoking on
// its own after its shot.
#pragma once

#include "game/player/weapons/player_weapon.h"

class cPlayerWeapon_AlternatingBarrels : public cPlayerWeapon {
    ENGINE_COMPONENT(cPlayerWeapon_AlternatingBarrels)
public:
    static void Describe(engine::Fields<cPlayerWeapon_AlternatingBarrels>& fields);

    engine::Transform* GetBulletSpawn() override;
    void Fire(const engine::Vec3& hitPoint, Enums::eObjectType bulletType) override;
    void WeaponFired() override;
    void WeaponUpdate(bool inputDown) override;

    std::vector<engine::Ref<engine::Transform>> BulletSpawn;  // one per barrel
    int m_NextBulletSpawn = 0;
    std::vector<engine::Ref<engine::Transform>> Barrels;
    std::vector<engine::Vec3> BarrelOriginPosition;
    std::vector<engine::Vec3> BarrelAmplitude;
    std::vector<engine::Ref<engine::ParticleSystem>> m_MuzzleFlashFX_01;
    std::vector<engine::Ref<engine::ParticleSystem>> m_MuzzleFlashFX_02;
    std::vector<float> m_SmokeIntervals;  // one per barrel
    std::vector<float> m_SmokeDuration;   // one per barrel
    float m_ShakeDuration = 0;

private:
    void OnCreate() override;
};
