#include "game/player/weapons/player_weapon_alternating_barrels.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon_AlternatingBarrels)

void cPlayerWeapon_AlternatingBarrels::Describe(engine::Fields<cPlayerWeapon_AlternatingBarrels>& fields) {
    fields.Extends<cPlayerWeapon>();
    fields.Add("BulletSpawn", &cPlayerWeapon_AlternatingBarrels::BulletSpawn);
}

void cPlayerWeapon_AlternatingBarrels::OnCreate() { cPlayerWeapon::OnCreate(); }           // SKELETON
engine::Transform* cPlayerWeapon_AlternatingBarrels::GetBulletSpawn() { return nullptr; }  // SKELETON
void cPlayerWeapon_AlternatingBarrels::Fire(const engine::Vec3&, Enums::eObjectType) {}    // SKELETON
void cPlayerWeapon_AlternatingBarrels::WeaponFired() {}                                    // SKELETON
void cPlayerWeapon_AlternatingBarrels::WeaponUpdate(bool) {}                               // SKELETON
