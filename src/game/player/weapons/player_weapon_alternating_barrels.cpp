/*
 * Fires one barrel per shot and passes the turn on. Fire aims and shoots from barrel
 * m_NextBulletSpawn, then ShotDone calls back into WeaponFired, which kicks that same barrel and
 * starts its smoke. WeaponUpdate must then run every frame to slide the barrels home, puff the
 * smoke and run the shake down.
 */
#include "game/player/weapons/player_weapon_alternating_barrels.h"

#include "engine/particles/particle_system.h"

#include "engine/content/templates.h"
#include "engine/scene/time.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon_AlternatingBarrels)

void cPlayerWeapon_AlternatingBarrels::Describe(engine::Fields<cPlayerWeapon_AlternatingBarrels>& fields) {
    fields.Extends<cPlayerWeapon>();
    fields.Add("BulletSpawn", &cPlayerWeapon_AlternatingBarrels::BulletSpawn);
    fields.Add("Barrels", &cPlayerWeapon_AlternatingBarrels::Barrels);
    fields.Add("BarrelOriginPosition", &cPlayerWeapon_AlternatingBarrels::BarrelOriginPosition);
    fields.Add("BarrelAmplitude", &cPlayerWeapon_AlternatingBarrels::BarrelAmplitude);
    fields.Add("m_MuzzleFlashFX_01", &cPlayerWeapon_AlternatingBarrels::m_MuzzleFlashFX_01);
    fields.Add("m_MuzzleFlashFX_02", &cPlayerWeapon_AlternatingBarrels::m_MuzzleFlashFX_02);
}

void cPlayerWeapon_AlternatingBarrels::OnCreate() {
    cPlayerWeapon::OnCreate();
    m_GunShakeTimers.assign(ShakeFrequency.size(), 0);
    // Both smoke lists have the length of BulletSpawn, so WeaponUpdate can index them with one
    // loop bound.
    m_SmokeIntervals.assign(BulletSpawn.size(), 0);
    m_SmokeDuration.assign(BulletSpawn.size(), 0);
}

engine::Transform* cPlayerWeapon_AlternatingBarrels::GetBulletSpawn() {
    if (m_NextBulletSpawn < 0 || size_t(m_NextBulletSpawn) >= BulletSpawn.size()) return nullptr;
    return BulletSpawn[size_t(m_NextBulletSpawn)].Get();
}

void cPlayerWeapon_AlternatingBarrels::Fire(const engine::Vec3& hitPoint, Enums::eObjectType bulletType) {
    if (BulletSpawn.empty()) return;  // refused by the content checks
    if (engine::Transform* spawn = GetBulletSpawn()) {
        spawn->LookAt(hitPoint);
        FireBullet(*spawn, bulletType, m_BulletDamage);
    }
    ShotDone();
    // Advanced only after ShotDone, because WeaponFired picks its effects by this index. With two
    // barrels it runs 0, 1, 0; a null spawn still uses up its turn.
    m_NextBulletSpawn = (m_NextBulletSpawn + 1) % int(BulletSpawn.size());
}

void cPlayerWeapon_AlternatingBarrels::WeaponFired() {
    const size_t barrel = size_t(m_NextBulletSpawn);
    EmitAll(barrel == 0 ? m_MuzzleFlashFX_01 : m_MuzzleFlashFX_02, 1);
    if (barrel < Barrels.size() && barrel < BarrelOriginPosition.size() && barrel < BarrelAmplitude.size())
        if (engine::Transform* part = Barrels[barrel].Get())
            part->SetLocalPosition(BarrelOriginPosition[barrel] + RandomOffset(BarrelAmplitude[barrel], false));
    if (barrel < m_BulletShellFX.size())
        if (engine::ParticleSystem* shell = m_BulletShellFX[barrel].Get()) shell->Emit(1);
    // One second of smoke: a puff on the next update if the interval has run out, then one about
    // every 0.2 s.
    if (barrel < m_SmokeDuration.size()) m_SmokeDuration[barrel] = 1;
    m_ShakeDuration = 0.1f;
}

void cPlayerWeapon_AlternatingBarrels::WeaponUpdate(bool inputDown) {
    (void)inputDown;
    const float dt = engine::Time::Delta();
    // Tested before the time is taken off, so a shot shakes the gun for at least one update even
    // when a frame is longer than 0.1 s.
    ShakeStep(dt, m_ShakeDuration > 0);
    m_ShakeDuration -= dt;
    for (size_t i = 0; i < m_SmokeDuration.size(); ++i) {
        if (m_SmokeDuration[i] > 0) {
            m_SmokeDuration[i] -= dt;
            m_SmokeIntervals[i] -= dt;
            if (m_SmokeIntervals[i] < 0) {
                m_SmokeIntervals[i] = 0.2f;
                if (i < m_GunSmokeFX.size()) EmitSmoke({m_GunSmokeFX[i]});
            }
        }
        // Outside the smoke check, so the barrel keeps sliding home after its smoke ends. At 2
        // units per second a kick of 0.1 is gone in 0.05 s.
        if (i < Barrels.size() && i < BarrelOriginPosition.size())
            if (engine::Transform* part = Barrels[i].Get())
                part->SetLocalPosition(
                    engine::math::MoveTowards(part->LocalPosition(), BarrelOriginPosition[i], 2 * dt));
    }
}
