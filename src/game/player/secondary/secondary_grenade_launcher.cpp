#include "game/player/secondary/secondary_grenade_launcher.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerSecondaryWeapon_GrenadeLauncher)

void cPlayerSecondaryWeapon_GrenadeLauncher::Describe(engine::Fields<cPlayerSecondaryWeapon_GrenadeLauncher>& fields) {
    fields.Extends<cPlayerSecondaryWeapon>();
    fields.Add("m_SecondaryWeaponGrenadePlaceholder",
               &cPlayerSecondaryWeapon_GrenadeLauncher::m_SecondaryWeaponGrenadePlaceholder);
    fields.Add("m_GrenadeDamage", &cPlayerSecondaryWeapon_GrenadeLauncher::m_GrenadeDamage);
    fields.Add("m_GrenadeExplosionSize", &cPlayerSecondaryWeapon_GrenadeLauncher::m_GrenadeExplosionSize);
    fields.Add("m_Burst", &cPlayerSecondaryWeapon_GrenadeLauncher::m_Burst);
    fields.Add("m_BurstTime", &cPlayerSecondaryWeapon_GrenadeLauncher::m_BurstTime);
}

void cPlayerSecondaryWeapon_GrenadeLauncher::OnCreate() {
    cPlayerSecondaryWeapon::OnCreate();
    // SKELETON
}

void cPlayerSecondaryWeapon_GrenadeLauncher::Activate() {
    cPlayerSecondaryWeapon::Activate();
    // SKELETON
}

void cPlayerSecondaryWeapon_GrenadeLauncher::Fire() {
    // SKELETON
}

void cPlayerSecondaryWeapon_GrenadeLauncher::OnFrame() {
    // SKELETON
}

void cPlayerSecondaryWeapon_GrenadeLauncher::ThrowNext() {
    // SKELETON
}

engine::Vec3 cPlayerSecondaryWeapon_GrenadeLauncher::GetGrenadeForce(const engine::Vec3& landPosition) const {
    (void)landPosition;
    return engine::Vec3(0);  // SKELETON
}
