/*
 * Spreads one shot over several frames: Fire records the aimed point and the size of the burst,
 * then OnFrame calls ThrowNext whenever the timer has run out. The charge and the active flag are
 * cleared in Fire, so the launcher already counts as spent while its grenades are still leaving.
 * The first grenade settles m_Force for the burst, and the later ones scatter around it.
 */
#include "game/player/secondary/secondary_grenade_launcher.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/player/combat/grenade.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/player.h"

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

namespace {
constexpr float kScatterPitch = 2;   // degrees about the muzzle's right axis
constexpr float kScatterYaw = 2.5f;  // degrees about its up axis

float WorldGravity() {
    const engine::Vec3 g = engine::Physics().Solver().Gravity();
    return std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
}
}  // namespace

void cPlayerSecondaryWeapon_GrenadeLauncher::OnCreate() {
    cPlayerSecondaryWeapon::OnCreate();
    if (engine::Object* placeholder = m_SecondaryWeaponGrenadePlaceholder.Get()) placeholder->SetActive(false);
}

void cPlayerSecondaryWeapon_GrenadeLauncher::Activate() {
    cPlayerSecondaryWeapon::Activate();
    if (engine::Object* placeholder = m_SecondaryWeaponGrenadePlaceholder.Get()) placeholder->SetActive(true);
}

engine::Vec3 cPlayerSecondaryWeapon_GrenadeLauncher::GetGrenadeForce(const engine::Vec3& landPosition) const {
    const engine::Transform* spawn = m_SecondaryWeaponSpawnPoint.Get();
    const engine::Vec3 from = spawn ? spawn->Position() : GetTransform().Position();
    return GetLaunchForce(from, landPosition, WorldGravity());
}

void cPlayerSecondaryWeapon_GrenadeLauncher::Fire() {
    engine::SceneHit hit;
    if (!AimRay(hit)) return;
    SetTrigger(m_AnimID_SecondaryFire);
    if (engine::Object* placeholder = m_SecondaryWeaponGrenadePlaceholder.Get()) placeholder->SetActive(false);
    m_HitPoint = hit.point;
    m_BurstRemaining = m_Burst;
    // Zero lets the first grenade go at the next OnFrame instead of after a full m_BurstTime.
    m_BurstTimer = 0;
    Buzz();
    ResetCharge();
    m_SecondaryWeaponActive = false;
}

void cPlayerSecondaryWeapon_GrenadeLauncher::OnFrame() {
    if (m_BurstRemaining <= 0) return;
    m_BurstTimer -= engine::Time::Delta();
    if (m_BurstTimer <= 0) ThrowNext();
}

void cPlayerSecondaryWeapon_GrenadeLauncher::ThrowNext() {
    engine::Transform* spawn = m_SecondaryWeaponSpawnPoint.Get();
    if (!spawn) {
        // With no muzzle to throw from, the rest of the burst is dropped; otherwise OnFrame would
        // come back here each frame.
        m_BurstRemaining = 0;
        return;
    }
    // Aimed anew for each grenade, as the muzzle may have moved since the last one and the scatter
    // turns about its axes.
    spawn->LookAt(m_HitPoint);
    engine::Object* object = combat::PopObject(Enums::eObjectType::GRENADE);
    if (object) {
        object->GetTransform().SetPosition(spawn->Position());
        object->GetTransform().SetRotation(spawn->Rotation());
        object->SetActive(true);
    }

    engine::Vec3 velocity(0);
    // Equal counts mark the first grenade, so m_Burst must not change while a burst is running.
    if (m_BurstRemaining == m_Burst) {
        const cPlayer* player = Core::Player.Get();
        m_Force = GetGrenadeForce(player ? player->GetRaycastHitPoint() : m_HitPoint);
        velocity = m_Force;
    } else {
        const engine::Quat pitch =
            engine::math::AngleAxis(engine::random::Range(-kScatterPitch, kScatterPitch), spawn->Right());
        const engine::Quat yaw = engine::math::AngleAxis(engine::random::Range(-kScatterYaw, kScatterYaw), spawn->Up());
        // Turning keeps the length, so scattered grenades leave as fast as the first. The offsets
        // start from m_Force and not from the previous throw, so they don't add up.
        velocity = yaw * (pitch * m_Force);
    }
    velocity = ClampLaunchSpeed(velocity);

    if (cGrenade* grenade = object ? object->GetComponent<cGrenade>() : nullptr)
        grenade->Throw(ScaledDamage(float(m_GrenadeDamage)), velocity, float(m_GrenadeExplosionSize), true);
    sfx::Play(cAudioManager::Sound::GRENADE_LAUNCHER);
    // Counts even when the pool gave no grenade, so an empty pool can't keep the burst going for
    // ever.
    --m_BurstRemaining;
    // The timer is set afresh and any overshoot is dropped. With 0.1 s between throws and frames
    // of 0.03 s, the next grenade leaves on the fourth frame, after 0.12 s.
    m_BurstTimer = m_BurstTime;
}
