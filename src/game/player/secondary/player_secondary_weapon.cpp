#include "game/player/secondary/player_secondary_weapon.h"

#include "engine/content/templates.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/curve_field.h"

ENGINE_REGISTER_COMPONENT(cPlayerSecondaryWeapon)

void cPlayerSecondaryWeapon::Describe(engine::Fields<cPlayerSecondaryWeapon>& fields) {
    fields.Add("m_SecondaryWeapon", &cPlayerSecondaryWeapon::m_SecondaryWeapon);
    fields.Add("m_SecondaryWeaponAnimator", &cPlayerSecondaryWeapon::m_SecondaryWeaponAnimator);
    fields.Add("m_SecondaryWeaponSpawnPoint", &cPlayerSecondaryWeapon::m_SecondaryWeaponSpawnPoint).Required();
    fields.Add("m_Renderers", &cPlayerSecondaryWeapon::m_Renderers);
    fields.Add("m_UpgradeBoostDamageMuliplierCurve", &cPlayerSecondaryWeapon::m_UpgradeBoostDamageMuliplierCurve);
    fields.Add("m_DisplayDamage_Base", &cPlayerSecondaryWeapon::m_DisplayDamage_Base);
    fields.Add("m_DisplayDamage_LevelMultiplier", &cPlayerSecondaryWeapon::m_DisplayDamage_LevelMultiplier);
}

void cPlayerSecondaryWeapon::OnCreate() {
    // SKELETON
}

void cPlayerSecondaryWeapon::Activate() {
    // SKELETON
}

void cPlayerSecondaryWeapon::SecondaryWeaponDeactivate() {
    // SKELETON
}

float cPlayerSecondaryWeapon::GetDisplayDamage(int level) const {
    return m_DisplayDamage_Base * std::pow(m_DisplayDamage_LevelMultiplier, float(level));
}

engine::Vec3 cPlayerSecondaryWeapon::GetLaunchForce(const engine::Vec3& from, const engine::Vec3& to, float gravity) {
    (void)from;
    (void)to;
    (void)gravity;
    return engine::Vec3(0);  // SKELETON
}

engine::Vec3 cPlayerSecondaryWeapon::ClampLaunchSpeed(const engine::Vec3& velocity) {
    return velocity;  // SKELETON
}

void cPlayerSecondaryWeapon::SetTrigger(const char* trigger) {
    (void)trigger;
    // SKELETON
}

void cPlayerSecondaryWeapon::LookAt(const engine::Vec3& point) {
    (void)point;
    // SKELETON
}

void cPlayerSecondaryWeapon::ResetCharge() {
    // SKELETON
}

int cPlayerSecondaryWeapon::ScaledDamage(float damage) const { return int(std::ceil(m_DamageMultiplier * damage)); }
