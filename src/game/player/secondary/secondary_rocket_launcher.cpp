#include "game/player/secondary/secondary_rocket_launcher.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerSecondaryWeapon_RocketLauncher)

void cPlayerSecondaryWeapon_RocketLauncher::Describe(engine::Fields<cPlayerSecondaryWeapon_RocketLauncher>& fields) {
    fields.Extends<cPlayerSecondaryWeapon>();
    fields.Add("m_SecondaryWeaponRocketPlaceholder",
               &cPlayerSecondaryWeapon_RocketLauncher::m_SecondaryWeaponRocketPlaceholder);
    fields.Add("m_BulletDamage", &cPlayerSecondaryWeapon_RocketLauncher::m_BulletDamage);
    fields.Add("m_ExplodeDamage", &cPlayerSecondaryWeapon_RocketLauncher::m_ExplodeDamage);
}

void cPlayerSecondaryWeapon_RocketLauncher::OnCreate() {
    cPlayerSecondaryWeapon::OnCreate();
    // SKELETON
}

void cPlayerSecondaryWeapon_RocketLauncher::Activate() {
    cPlayerSecondaryWeapon::Activate();
    // SKELETON
}

void cPlayerSecondaryWeapon_RocketLauncher::Fire() {
    // SKELETON
}
