#include "game/player/weapons/player_weapon_burst.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon_Burst)

void cPlayerWeapon_Burst::Describe(engine::Fields<cPlayerWeapon_Burst>& fields) {
    fields.Extends<cPlayerWeapon>();
    fields.Add("BulletSpawn", &cPlayerWeapon_Burst::BulletSpawn);
}

void cPlayerWeapon_Burst::OnCreate() { cPlayerWeapon::OnCreate(); }           // SKELETON
engine::Transform* cPlayerWeapon_Burst::GetBulletSpawn() { return nullptr; }  // SKELETON
void cPlayerWeapon_Burst::Fire(const engine::Vec3&, Enums::eObjectType) {}    // SKELETON
void cPlayerWeapon_Burst::WeaponFired() {}                                    // SKELETON
void cPlayerWeapon_Burst::WeaponUpdate(bool) {}                               // SKELETON
void cPlayerWeapon_Burst::OnFrame() {}                                        // SKELETON
