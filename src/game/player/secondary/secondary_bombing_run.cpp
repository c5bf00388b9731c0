#include "game/player/secondary/secondary_bombing_run.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerSecondaryWeapon_BombingRun)

void cPlayerSecondaryWeapon_BombingRun::Describe(engine::Fields<cPlayerSecondaryWeapon_BombingRun>& fields) {
    fields.Extends<cPlayerSecondaryWeapon>();
    fields.Add("m_SecondaryWeaponFlarePlaceholder",
               &cPlayerSecondaryWeapon_BombingRun::m_SecondaryWeaponFlarePlaceholder);
    fields.Add("m_ExplodeDamage", &cPlayerSecondaryWeapon_BombingRun::m_ExplodeDamage);
}

void cPlayerSecondaryWeapon_BombingRun::OnCreate() {
    cPlayerSecondaryWeapon::OnCreate();
    // SKELETON
}

void cPlayerSecondaryWeapon_BombingRun::Activate() {
    cPlayerSecondaryWeapon::Activate();
    // SKELETON
}

void cPlayerSecondaryWeapon_BombingRun::Fire() {
    // SKELETON
}

engine::Vec3 cPlayerSecondaryWeapon_BombingRun::GetFlareForce(const engine::Vec3& landPosition) const {
    (void)landPosition;
    return engine::Vec3(0);  // SKELETON
}
