#include "game/player/weapons/player_weapon.h"
#include "engine/content/templates.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/curve_field.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon)

void cPlayerWeapon::Describe(engine::Fields<cPlayerWeapon>& fields) {
    fields.Add("Weapon", &cPlayerWeapon::Weapon);
    fields.Add("m_Plus1Position", &cPlayerWeapon::m_Plus1Position);
    fields.Add("m_PlayerBaseFireRate", &cPlayerWeapon::m_PlayerBaseFireRate);
    fields.Add("m_PickupFireRateMuliplierCurve", &cPlayerWeapon::m_PickupFireRateMuliplierCurve);
    fields.Add("m_PlayerHelicopterFireRate", &cPlayerWeapon::m_PlayerHelicopterFireRate);
    fields.Add("m_PlayerConvoyFireRate", &cPlayerWeapon::m_PlayerConvoyFireRate);
    fields.Add("m_PlayerBaseBulletDamage", &cPlayerWeapon::m_PlayerBaseBulletDamage);
    fields.Add("m_HeadshotMultiplier", &cPlayerWeapon::m_HeadshotMultiplier);
    fields.Add("m_UpgradeBoostBulletDamageMuliplierCurve", &cPlayerWeapon::m_UpgradeBoostBulletDamageMuliplierCurve);
    fields.Add("m_PickupBulletDamageMuliplierCurve", &cPlayerWeapon::m_PickupBulletDamageMuliplierCurve);
    fields.Add("m_PlayerConvoyBulletDamage", &cPlayerWeapon::m_PlayerConvoyBulletDamage);
    fields.Add("m_DisplayDamage_Base", &cPlayerWeapon::m_DisplayDamage_Base);
    fields.Add("m_DisplayDamage_LevelMultiplier", &cPlayerWeapon::m_DisplayDamage_LevelMultiplier);
    fields.Add("m_SecondaryWeaponHolder", &cPlayerWeapon::m_SecondaryWeaponHolder);
    fields.Add("m_SecondaryWeaponPanel", &cPlayerWeapon::m_SecondaryWeaponPanel);
    fields.Add("m_SecondaryWeaponRenderer", &cPlayerWeapon::m_SecondaryWeaponRenderer);
    fields.Add("m_SecondaryWeaponProgressColor", &cPlayerWeapon::m_SecondaryWeaponProgressColor);
    fields.Add("m_SecondaryWeaponActiveColor", &cPlayerWeapon::m_SecondaryWeaponActiveColor);
    fields.Add("m_SecondaryWeapons", &cPlayerWeapon::m_SecondaryWeapons);
    fields.Add("ShakeObjects", &cPlayerWeapon::ShakeObjects);
    fields.Add("ShakeOriginPosition", &cPlayerWeapon::ShakeOriginPosition);
    fields.Add("ShakeAmplitude", &cPlayerWeapon::ShakeAmplitude);
    fields.Add("ShakeFrequency", &cPlayerWeapon::ShakeFrequency);
    fields.Add("m_MuzzleFlashFX", &cPlayerWeapon::m_MuzzleFlashFX);
    fields.Add("m_BulletShellFX", &cPlayerWeapon::m_BulletShellFX);
    fields.Add("m_GunSmokeFX", &cPlayerWeapon::m_GunSmokeFX);
    fields.Add("m_FireSFX", &cPlayerWeapon::m_FireSFX);
    fields.Add("m_FireSFX_Sniper", &cPlayerWeapon::m_FireSFX_Sniper);
}

void cPlayerWeapon::OnCreate() {}                                                                          // SKELETON
void cPlayerWeapon::SetPowerupEffect(bool) {}                                                              // SKELETON
void cPlayerWeapon::RecalculateGunStats(int) {}                                                            // SKELETON
void cPlayerWeapon::RefreshSecondaryAttackProgress(float) {}                                               // SKELETON
void cPlayerWeapon::ShowPlus1() {}                                                                         // SKELETON
cPlayerSecondaryWeapon* cPlayerWeapon::GetSecondaryWeapon() const { return nullptr; }                      // SKELETON
float cPlayerWeapon::GetDisplayDamage(int) const { return m_DisplayDamage_Base; }                          // SKELETON
void cPlayerWeapon::FireBullet(engine::Transform&, Enums::eObjectType, int) {}                             // SKELETON
void cPlayerWeapon::ShotDone() {}                                                                          // SKELETON
void cPlayerWeapon::ShakeStep(float, bool) {}                                                              // SKELETON
void cPlayerWeapon::EmitSmoke(const std::vector<engine::Ref<engine::ParticleSystem>>&) {}                  // SKELETON
void cPlayerWeapon::EmitAll(const std::vector<engine::Ref<engine::ParticleSystem>>&, int) {}               // SKELETON
engine::Vec3 cPlayerWeapon::RandomOffset(const engine::Vec3& amplitude, bool) const { return amplitude; }  // SKELETON
