/*
 * Splits one shot over several spawn points and animates the gun's recoil. Fire aims the first
 * spawn point at the target, fans the next four around it, shares the damage out and then reports
 * the shot through ShotDone. WeaponFired moves the goal of the turning parts and knocks the
 * shaking parts off their rest positions, and WeaponUpdate eases both back frame by frame. The two
 * animation methods share ObjectTargetRotations, which OnCreate has to fill first.
 */
#include "game/player/weapons/player_weapon_shotgun.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "game/player/weapons/gun_motion.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon_Shotgun)

void cPlayerWeapon_Shotgun::Describe(engine::Fields<cPlayerWeapon_Shotgun>& fields) {
    fields.Extends<cPlayerWeapon>();
    fields.Add("BulletSpawn", &cPlayerWeapon_Shotgun::BulletSpawn);
    fields.Add("RotateObjects", &cPlayerWeapon_Shotgun::RotateObjects);
    fields.Add("Rotations", &cPlayerWeapon_Shotgun::Rotations);
}

void cPlayerWeapon_Shotgun::OnCreate() {
    cPlayerWeapon::OnCreate();
    m_GunShakeTimers.assign(ShakeFrequency.size(), 0);
    using Enums::eLevelType;
    // The spread is an angle, so the gap grows with distance: at 20 units a pellet turned by 2
    // degrees is about 0.70 units off the centre line, and one turned by 0.75 degrees about 0.26.
    switch (m_LevelType) {
        case eLevelType::SNIPER:
            m_BulletSpread = 0.75f;
            break;
        case eLevelType::HELICOPTER:
        case eLevelType::AIR_FIGHT:
        case eLevelType::BASE_ASSAULT:
        case eLevelType::CONVOY:
            m_BulletSpread = 1;
            break;
        default:
            m_BulletSpread = 2;
            break;
    }
    // The targets start at the parts' present pose, so nothing turns before the first shot. A
    // missing part still gets an entry, which keeps the indices in step with RotateObjects and
    // Rotations.
    ObjectTargetRotations.clear();
    for (const auto& part : RotateObjects)
        ObjectTargetRotations.push_back(part ? part->LocalRotation() : engine::math::Identity());
}

// The first entry is the centre pellet, from which Fire takes the axes for the others.
engine::Transform* cPlayerWeapon_Shotgun::GetBulletSpawn() {
    return BulletSpawn.empty() ? nullptr : BulletSpawn.front().Get();
}

void cPlayerWeapon_Shotgun::Fire(const engine::Vec3& hitPoint, Enums::eObjectType bulletType) {
    engine::Transform* centre = GetBulletSpawn();
    if (!centre) return;  // refused by the content checks
    // Has to come before the axes are read: Forward, Right and Up below must describe the gun as
    // aimed at this hit point.
    centre->LookAt(hitPoint);
    const engine::Vec3 forward = centre->Forward();
    // The four outer pellets: up, down, right and left of the centre one.
    const struct {
        engine::Vec3 axis;
        float sign;
    } turns[4] = {{centre->Right(), 1}, {centre->Right(), -1}, {centre->Up(), 1}, {centre->Up(), -1}};
    // Spawn point i takes turn i - 1, so a missing one leaves the directions of the rest
    // unchanged.
    for (size_t i = 1; i < BulletSpawn.size() && i <= 4; ++i) {
        engine::Transform* spawn = BulletSpawn[i].Get();
        if (!spawn) continue;
        const engine::Vec3 direction =
            engine::math::AngleAxis(turns[i - 1].sign * m_BulletSpread, turns[i - 1].axis) * forward;
        // The target lies one step along the turned direction from the pellet's own position, so
        // the angle holds wherever the spawn point sits on the gun.
        spawn->LookAt(spawn->Position() + direction);
    }
    // Rounded up, so a small positive damage never becomes 0 per pellet: 12 over 5 points is 2.4,
    // hence 3 each and 15 if all hit. The early return above rules out a division by zero.
    const int damage = int(std::ceil(float(m_BulletDamage) / float(BulletSpawn.size())));
    for (const auto& spawnRef : BulletSpawn)
        if (engine::Transform* spawn = spawnRef.Get()) FireBullet(*spawn, bulletType, damage);
    ShotDone();
}

// The turn is added to the target, not to the part, so shots that come faster than the part can
// turn add up. The shake offset starts from the rest position each time and therefore does not
// drift.
void cPlayerWeapon_Shotgun::WeaponFired() {
    for (size_t i = 0; i < ObjectTargetRotations.size() && i < Rotations.size(); ++i)
        ObjectTargetRotations[i] = engine::math::Euler(Rotations[i]) * ObjectTargetRotations[i];
    for (size_t i = 0; i < ShakeObjects.size() && i < ShakeOriginPosition.size() && i < ShakeAmplitude.size(); ++i)
        if (engine::Transform* part = ShakeObjects[i].Get())
            part->SetLocalPosition(ShakeOriginPosition[i] + RandomOffset(ShakeAmplitude[i], true));
    EmitAll(m_MuzzleFlashFX, 1);
    EmitAll(m_BulletShellFX, 1);
}

void cPlayerWeapon_Shotgun::WeaponUpdate(bool inputDown) {
    const float dt = engine::Time::Delta();
    // CoolingSmoke is evaluated only when SpinDown returns true, so its interval timer stands
    // still on the other frames.
    if (gun::SpinDown(m_GunHolderRotationVelocity, inputDown, 1.0f, dt) && gun::CoolingSmoke(m_SmokeIntervals, dt))
        EmitSmoke(m_GunSmokeFX);
    // At most 720 degrees per second: a part that is 90 degrees behind its target catches up in
    // 0.125 s.
    for (size_t i = 0; i < RotateObjects.size() && i < ObjectTargetRotations.size(); ++i)
        if (engine::Transform* part = RotateObjects[i].Get())
            part->SetLocalRotation(
                engine::math::RotateTowards(part->LocalRotation(), ObjectTargetRotations[i], 720 * dt));
    // The knocked parts return at 3 units per second, so an offset of 0.15 is gone after 0.05 s.
    for (size_t i = 0; i < ShakeObjects.size() && i < ShakeOriginPosition.size(); ++i)
        if (engine::Transform* part = ShakeObjects[i].Get())
            part->SetLocalPosition(engine::math::MoveTowards(part->LocalPosition(), ShakeOriginPosition[i], 3 * dt));
}
