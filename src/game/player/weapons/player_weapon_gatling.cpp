/*
 * Shoots from all barrels at once and shares the shot's damage among them. Fire aims each barrel
 * at the hit point and calls ShotDone once, so one shot gives one sound and one round of muzzle
 * effects. WeaponUpdate turns and shakes the gun by the finger alone, whether or not shots are
 * fired.
 */
#include "game/player/weapons/player_weapon_gatling.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "game/player/weapons/gun_motion.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon_Gatling)

void cPlayerWeapon_Gatling::Describe(engine::Fields<cPlayerWeapon_Gatling>& fields) {
    fields.Extends<cPlayerWeapon>();
    fields.Add("BulletSpawn", &cPlayerWeapon_Gatling::BulletSpawn);
    fields.Add("RotateObjects", &cPlayerWeapon_Gatling::RotateObjects);
    fields.Add("Rotations", &cPlayerWeapon_Gatling::Rotations);
}

void cPlayerWeapon_Gatling::OnCreate() {
    cPlayerWeapon::OnCreate();
    m_GunShakeTimers.assign(ShakeFrequency.size(), 0);
}

engine::Transform* cPlayerWeapon_Gatling::GetBulletSpawn() {
    return BulletSpawn.empty() ? nullptr : BulletSpawn.front().Get();
}

void cPlayerWeapon_Gatling::Fire(const engine::Vec3& hitPoint, Enums::eObjectType bulletType) {
    if (BulletSpawn.empty()) return;  // refused by the content checks
    // Rounded up: 10 damage over 6 barrels is 2 each, 12 in all. A null spawn still counts in the
    // division, so its share is not fired.
    const int damage = int(std::ceil(float(m_BulletDamage) / float(BulletSpawn.size())));
    for (const auto& spawnRef : BulletSpawn) {
        engine::Transform* spawn = spawnRef.Get();
        if (!spawn) continue;
        spawn->LookAt(hitPoint);
        FireBullet(*spawn, bulletType, damage);
    }
    ShotDone();
}

void cPlayerWeapon_Gatling::WeaponFired() {
    EmitAll(m_MuzzleFlashFX, 1);
    EmitAll(m_BulletShellFX, 1);
}

void cPlayerWeapon_Gatling::WeaponUpdate(bool inputDown) {
    const float dt = engine::Time::Delta();
    // A spin-down from 1 lasts one second; pressing again sets the speed back to 1 at once and
    // stops the smoke.
    if (gun::SpinDown(m_GunHolderRotationVelocity, inputDown, 1.0f, dt) && gun::CoolingSmoke(m_SmokeIntervals, dt))
        EmitSmoke(m_GunSmokeFX);
    gun::SpinParts(RotateObjects, Rotations, m_GunHolderRotationVelocity * dt);
    ShakeStep(dt, inputDown);
}
