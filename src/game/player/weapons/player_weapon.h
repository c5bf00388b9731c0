// The base of the player's primary gun, the one held at a stage. Each stage
// copies the equipped gun's template; the player drives the copy. The kinds
// differ in how one shot becomes bullets; the base holds the fire rates and
// damage figures, works out the bullet damage, carries the secondary
// weapon's charge panel and shows the plus-one on kills.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/level_type.h"
#include "game/common/object_type.h"
#include "game/common/player_weapon.h"
#include "game/core/audio/audio_manager.h"

namespace engine {
class Object;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class cPlayerSecondaryWeapon;
class MachineGunPowerupEffectController;

class cPlayerWeapon : public engine::Component {
    ENGINE_COMPONENT(cPlayerWeapon)
public:
    static void Describe(engine::Fields<cPlayerWeapon>& fields);

    virtual engine::Transform* GetBulletSpawn() { return nullptr; }
    virtual void Fire(const engine::Vec3& hitPoint, Enums::eObjectType bulletType) {
        (void)hitPoint;
        (void)bulletType;
    }
    virtual void WeaponFired() {}
    virtual void WeaponUpdate(bool inputDown) { (void)inputDown; }
    virtual void SetPowerupEffect(bool inputDown);

    void RecalculateGunStats(int pickupsCollected);
    void RefreshSecondaryAttackProgress(float progress);
    void ShowPlus1();
    int GetBulletDamage() const { return m_BulletDamage; }
    cPlayerSecondaryWeapon* GetSecondaryWeapon() const;
    float GetDisplayDamage(int level) const;

    Enums::eLevelType m_LevelType = Enums::eLevelType::NORMAL;
    Enums::ePlayerWeapon Weapon = Enums::ePlayerWeapon::GATLING;
    engine::Ref<engine::Transform> m_Plus1Position;
    float m_PlayerBaseFireRate = 7;
    engine::Curve m_PickupFireRateMuliplierCurve;
    float m_PlayerHelicopterFireRate = 20;
    float m_PlayerConvoyFireRate = 5;
    float m_PlayerBaseBulletDamage = 1;
    float m_HeadshotMultiplier = 3;
    engine::Curve m_UpgradeBoostBulletDamageMuliplierCurve;
    engine::Curve m_PickupBulletDamageMuliplierCurve;
    float m_PlayerConvoyBulletDamage = 10;
    int m_BulletDamage = 0;
    float m_DisplayDamage_Base = 50;
    float m_DisplayDamage_LevelMultiplier = 1.02f;
    engine::Ref<engine::Transform> m_SecondaryWeaponHolder;
    engine::Ref<engine::Object> m_SecondaryWeaponPanel;
    engine::Ref<engine::MeshRenderer> m_SecondaryWeaponRenderer;
    engine::Color m_SecondaryWeaponProgressColor{1, 0.8f, 0.2f, 1};
    engine::Color m_SecondaryWeaponActiveColor{0.3f, 1, 0.3f, 1};
    engine::Ref<cPlayerSecondaryWeapon> m_SecondaryWeapon;
    // Secondary-weapon template names this gun can carry.
    std::vector<engine::TemplateRef> m_SecondaryWeapons;

    // Gun parts shared by every kind (parallel arrays).
    std::vector<engine::Ref<engine::Transform>> ShakeObjects;
    std::vector<engine::Vec3> ShakeOriginPosition;
    std::vector<engine::Vec3> ShakeAmplitude;
    std::vector<float> ShakeFrequency;
    std::vector<float> m_GunShakeTimers;
    std::vector<engine::Ref<engine::ParticleSystem>> m_MuzzleFlashFX;
    std::vector<engine::Ref<engine::ParticleSystem>> m_BulletShellFX;
    std::vector<engine::Ref<engine::ParticleSystem>> m_GunSmokeFX;
    // Tint the gun in the special bullet's colour while the finger is down.
    std::vector<engine::Ref<MachineGunPowerupEffectController>> m_MachineGunEffect;
    cAudioManager::Sound m_FireSFX = cAudioManager::Sound::MACHINE_GUN;
    cAudioManager::Sound m_FireSFX_Sniper = cAudioManager::Sound::GUN_SNIPER;

protected:
    void OnCreate() override;

    // One bullet of kind bulletType from spawn, flying where spawn faces.
    void FireBullet(engine::Transform& spawn, Enums::eObjectType bulletType, int damage);
    // After all bullets of a shot: crosshair squash, sound, muzzle effects.
    void ShotDone();
    // Moves each shake object between its origin and a random offset while
    // shaking; once shaking stops it goes back to its origin at the next tick.
    void ShakeStep(float dt, bool shaking);
    void EmitSmoke(const std::vector<engine::Ref<engine::ParticleSystem>>& emitters);
    static void EmitAll(const std::vector<engine::Ref<engine::ParticleSystem>>& emitters, int count);
    engine::Vec3 RandomOffset(const engine::Vec3& amplitude, bool randomY) const;
};
