/*
 * Turns one aim-ray hit into one rocket taken from the object pool. Activate shows the placeholder
 * rocket, and Fire hides it, turns towards the hit point, launches the pooled rocket from the
 * spawn point and may give it an enemy to home on. The charge and the active flag are touched only
 * after the ray has found something.
 */
#include "game/player/secondary/secondary_rocket_launcher.h"

#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "game/enemies/enemy.h"
#include "game/player/combat/bullet.h"
#include "game/player/combat/pooled_objects.h"

ENGINE_REGISTER_COMPONENT(cPlayerSecondaryWeapon_RocketLauncher)

void cPlayerSecondaryWeapon_RocketLauncher::Describe(engine::Fields<cPlayerSecondaryWeapon_RocketLauncher>& fields) {
    fields.Extends<cPlayerSecondaryWeapon>();
    fields.Add("m_SecondaryWeaponRocketPlaceholder",
               &cPlayerSecondaryWeapon_RocketLauncher::m_SecondaryWeaponRocketPlaceholder);
    fields.Add("m_BulletDamage", &cPlayerSecondaryWeapon_RocketLauncher::m_BulletDamage);
    fields.Add("m_ExplodeDamage", &cPlayerSecondaryWeapon_RocketLauncher::m_ExplodeDamage);
}

namespace {
constexpr int kEnemyLayer = 10;
constexpr int kParachuteLayer = 13;
}  // namespace

void cPlayerSecondaryWeapon_RocketLauncher::OnCreate() {
    cPlayerSecondaryWeapon::OnCreate();
    if (engine::Object* placeholder = m_SecondaryWeaponRocketPlaceholder.Get()) placeholder->SetActive(false);
}

void cPlayerSecondaryWeapon_RocketLauncher::Activate() {
    cPlayerSecondaryWeapon::Activate();
    if (engine::Object* placeholder = m_SecondaryWeaponRocketPlaceholder.Get()) placeholder->SetActive(true);
}

void cPlayerSecondaryWeapon_RocketLauncher::Fire() {
    engine::SceneHit hit;
    // A ray that finds nothing leaves before any state changes, so the charge, the placeholder and
    // the active flag stay as they were.
    if (!AimRay(hit)) return;
    SetTrigger(m_AnimID_SecondaryFire);
    if (engine::Object* placeholder = m_SecondaryWeaponRocketPlaceholder.Get()) placeholder->SetActive(false);
    LookAt(hit.point);

    engine::Transform* spawn = m_SecondaryWeaponSpawnPoint.Get();
    engine::Object* object = combat::PopObject(Enums::eObjectType::SECONDARY_WEAPON_ROCKET);
    cBullet* rocket = object ? object->GetComponent<cBullet>() : nullptr;
    if (rocket && spawn) {
        rocket->Spawn(spawn->Position(), spawn->Rotation(), ScaledDamage(float(m_BulletDamage)), 1, nullptr, nullptr,
                      nullptr, nullptr);
        rocket->m_ExplodeDamage = ScaledDamage(float(m_ExplodeDamage));
        // The collider struck may sit on a child object, so the enemy is looked for up the
        // hierarchy. A hit on any other layer sets no homing target.
        if ((hit.layer == kEnemyLayer || hit.layer == kParachuteLayer) && hit.collider)
            rocket->m_SecondaryShotHoming = hit.collider->GetObject().GetComponentInParent<cEnemy>();
    } else if (object) {
        // An object without a cBullet, or one with no spawn point to leave from, goes back to the
        // pool, which would otherwise lose it.
        combat::PushObject(*object, Enums::eObjectType::SECONDARY_WEAPON_ROCKET);
    }

    Buzz();
    ResetCharge();
    sfx::Play(cAudioManager::Sound::ROCKET_LAUNCHED);
    m_SecondaryWeaponActive = false;
}
