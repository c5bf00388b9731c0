/*
 * Fire turns one full charge into two pooled objects: a flare thrown at the aimed point and a
 * plane that is given that flare to follow. The view ray is tested before anything else changes,
 * so a release that hits nothing leaves the launcher raised and the charge intact. After a hit the
 * charge is spent even if a pool has nothing to give. The placeholder is the flare seen in the
 * launcher, shown from Activate until the shot.
 */
#include "game/player/secondary/secondary_bombing_run.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/player.h"
#include "game/player/secondary/bombing_run.h"
#include "game/player/secondary/flare.h"

ENGINE_REGISTER_COMPONENT(cPlayerSecondaryWeapon_BombingRun)

void cPlayerSecondaryWeapon_BombingRun::Describe(engine::Fields<cPlayerSecondaryWeapon_BombingRun>& fields) {
    fields.Extends<cPlayerSecondaryWeapon>();
    fields.Add("m_SecondaryWeaponFlarePlaceholder",
               &cPlayerSecondaryWeapon_BombingRun::m_SecondaryWeaponFlarePlaceholder);
    fields.Add("m_ExplodeDamage", &cPlayerSecondaryWeapon_BombingRun::m_ExplodeDamage);
}

void cPlayerSecondaryWeapon_BombingRun::OnCreate() {
    cPlayerSecondaryWeapon::OnCreate();
    if (engine::Object* placeholder = m_SecondaryWeaponFlarePlaceholder.Get()) placeholder->SetActive(false);
}

void cPlayerSecondaryWeapon_BombingRun::Activate() {
    cPlayerSecondaryWeapon::Activate();
    if (engine::Object* placeholder = m_SecondaryWeaponFlarePlaceholder.Get()) placeholder->SetActive(true);
}

engine::Vec3 cPlayerSecondaryWeapon_BombingRun::GetFlareForce(const engine::Vec3& landPosition) const {
    const engine::Transform* spawn = m_SecondaryWeaponSpawnPoint.Get();
    const engine::Vec3 from = spawn ? spawn->Position() : GetTransform().Position();
    const engine::Vec3 g = engine::Physics().Solver().Gravity();
    // Gravity is a vector that points down, while GetLaunchForce wants a positive strength: (0,
    // -9.81, 0) becomes 9.81.
    return GetLaunchForce(from, landPosition, std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z));
}

void cPlayerSecondaryWeapon_BombingRun::Fire() {
    engine::SceneHit hit;
    if (!AimRay(hit)) return;
    SetTrigger(m_AnimID_SecondaryFire);
    if (engine::Object* placeholder = m_SecondaryWeaponFlarePlaceholder.Get()) placeholder->SetActive(false);
    // The spawn point is turned before its rotation is copied to the flare below.
    LookAt(hit.point);

    engine::Transform* spawn = m_SecondaryWeaponSpawnPoint.Get();
    cFlare* flare = nullptr;
    if (engine::Object* object = combat::PopObject(Enums::eObjectType::FLARE)) {
        if (spawn) {
            object->GetTransform().SetPosition(spawn->Position());
            object->GetTransform().SetRotation(spawn->Rotation());
        }
        object->SetActive(true);
        flare = object->GetComponent<cFlare>();
    }
    // Stored even when null, so that no flare of an earlier run stays on record.
    m_Flare = flare;
    if (flare) {
        const cPlayer* player = Core::Player.Get();
        flare->Throw(ClampLaunchSpeed(GetFlareForce(player ? player->GetRaycastHitPoint() : hit.point)));
    }
    sfx::Play(cAudioManager::Sound::FLARE_GUN);

    cBombingRun* plane = nullptr;
    if (engine::Object* object = combat::PopObject(Enums::eObjectType::BOMBING_RUN)) {
        plane = object->GetComponent<cBombingRun>();
        // The flare may be null here, so Spawn has to cope with a plane that has no marker. The
        // damage is scaled now: 500 at a multiplier of 1.5 is 750.
        if (plane)
            plane->Spawn(flare, ScaledDamage(float(m_ExplodeDamage)));
        else
            combat::PushObject(*object, Enums::eObjectType::BOMBING_RUN);
    }
    m_BombingRun = plane;

    Buzz();
    ResetCharge();
    m_SecondaryWeaponActive = false;
}
