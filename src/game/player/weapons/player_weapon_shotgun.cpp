#include "game/player/weapons/player_weapon_shotgun.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon_Shotgun)

void cPlayerWeapon_Shotgun::Describe(engine::Fields<cPlayerWeapon_Shotgun>& fields) {
    fields.Extends<cPlayerWeapon>();
    fields.Add("BulletSpawn", &cPlayerWeapon_Shotgun::BulletSpawn);
}

void cPlayerWeapon_Shotgun::OnCreate() { cPlayerWeapon::OnCreate(); }           // SKELETON
engine::Transform* cPlayerWeapon_Shotgun::GetBulletSpawn() { return nullptr; }  // SKELETON
void cPlayerWeapon_Shotgun::Fire(const engine::Vec3&, Enums::eObjectType) {}    // SKELETON
void cPlayerWeapon_Shotgun::WeaponFired() {}                                    // SKELETON
void cPlayerWeapon_Shotgun::WeaponUpdate(bool) {}                               // SKELETON
