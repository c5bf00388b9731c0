/*
 * Turns one Fire call into a burst spread over later frames. Fire only aims and stores the burst;
 * OnFrame shoots it, and each bullet's ShotDone reaches WeaponFired, which renews m_ShakeDuration.
 * WeaponUpdate spins and shakes the gun while that time lasts.
 */
#include "game/player/weapons/player_weapon_burst.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "game/player/weapons/gun_motion.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon_Burst)

void cPlayerWeapon_Burst::Describe(engine::Fields<cPlayerWeapon_Burst>& fields) {
    fields.Extends<cPlayerWeapon>();
    fields.Add("BulletSpawn", &cPlayerWeapon_Burst::BulletSpawn);
    fields.Add("m_BulletsPerBurst", &cPlayerWeapon_Burst::m_BulletsPerBurst);
    fields.Add("m_BurstTime", &cPlayerWeapon_Burst::m_BurstTime);
    fields.Add("RotateObjects", &cPlayerWeapon_Burst::RotateObjects);
    fields.Add("Rotations", &cPlayerWeapon_Burst::Rotations);
}

void cPlayerWeapon_Burst::OnCreate() {
    cPlayerWeapon::OnCreate();
    m_GunShakeTimers.assign(ShakeFrequency.size(), 0);
}

engine::Transform* cPlayerWeapon_Burst::GetBulletSpawn() { return BulletSpawn.Get(); }

void cPlayerWeapon_Burst::Fire(const engine::Vec3& hitPoint, Enums::eObjectType bulletType) {
    engine::Transform* spawn = BulletSpawn.Get();
    if (!spawn || m_BulletsPerBurst <= 0) return;  // refused by the content checks
    spawn->LookAt(hitPoint);
    m_HitPoint = hitPoint;
    m_BulletType = bulletType;
    // Rounded up, so a burst can do more than the shot's damage: 10 over 4 bullets is 3 each, 12
    // in all.
    m_BurstBulletDamage = int(std::ceil(float(m_BulletDamage) / float(m_BulletsPerBurst)));
    // A new burst drops whatever was left of the last one.
    m_BurstBulletsLeft = m_BulletsPerBurst;
    m_BurstTimer = 0;
}

void cPlayerWeapon_Burst::OnFrame() {
    if (m_BurstBulletsLeft <= 0) return;
    if (m_BurstTimer > 0) {
        m_BurstTimer -= engine::Time::Delta();
        // The frame that ends the wait fires nothing. With 0.05 s and frames of 0.02 s the timer
        // falls to 0.03, 0.01 and -0.01, and the bullet leaves in the fourth frame.
        return;
    }
    if (engine::Transform* spawn = BulletSpawn.Get()) FireBullet(*spawn, m_BulletType, m_BurstBulletDamage);
    ShotDone();
    --m_BurstBulletsLeft;
    m_BurstTimer = m_BurstTime;
}

void cPlayerWeapon_Burst::WeaponFired() {
    EmitAll(m_MuzzleFlashFX, 1);
    EmitAll(m_BulletShellFX, 1);
    m_ShakeDuration = m_BurstTime;
}

void cPlayerWeapon_Burst::WeaponUpdate(bool inputDown) {
    (void)inputDown;
    const float dt = engine::Time::Delta();
    m_ShakeDuration -= dt;
    // The spin follows the shake time, not the finger; from 1 it takes about 0.67 s to stop,
    // smoking meanwhile.
    const bool shaking = m_ShakeDuration > 0;
    if (gun::SpinDown(m_GunHolderRotationVelocity, shaking, 1.5f, dt) && gun::CoolingSmoke(m_SmokeIntervals, dt))
        EmitSmoke(m_GunSmokeFX);
    gun::SpinParts(RotateObjects, Rotations, m_GunHolderRotationVelocity * dt);
    ShakeStep(dt, shaking);
}
