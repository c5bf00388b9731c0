#include "game/player/weapons/player_weapon_gatling.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon_Gatling)

void cPlayerWeapon_Gatling::Describe(engine::Fields<cPlayerWeapon_Gatling>& fields) {
    fields.Extends<cPlayerWeapon>();
    fields.Add("BulletSpawn", &cPlayerWeapon_Gatling::BulletSpawn);
}

void cPlayerWeapon_Gatling::OnCreate() { cPlayerWeapon::OnCreate(); }           // SKELETON
engine::Transform* cPlayerWeapon_Gatling::GetBulletSpawn() { return nullptr; }  // SKELETON
void cPlayerWeapon_Gatling::Fire(const engine::Vec3&, Enums::eObjectType) {}    // SKELETON
void cPlayerWeapon_Gatling::WeaponFired() {}                                    // SKELETON
void cPlayerWeapon_Gatling::WeaponUpdate(bool) {}                               // SKELETON
