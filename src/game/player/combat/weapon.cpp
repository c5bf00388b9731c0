/*
 * Fires one pooled bullet per call. Fire aims the spawn point, pops a bullet of the configured
 * type and passes it the pose, damage, speed and whichever owner references are set.
 */
#include "game/player/combat/weapon.h"

#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/enemies/enemy.h"
#include "game/player/combat/bullet.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/helpers/crew_member.h"
#include "game/player/helpers/helper_unit.h"
#include "game/player/structures/structure.h"

ENGINE_REGISTER_COMPONENT(cWeapon)

void cWeapon::Describe(engine::Fields<cWeapon>& fields) {
    fields.Add("m_BulletType", &cWeapon::m_BulletType);
    fields.Add("m_BulletSpawn", &cWeapon::m_BulletSpawn);
    fields.Add("m_Enemy", &cWeapon::m_Enemy);
    fields.Add("m_Helper", &cWeapon::m_Helper);
    fields.Add("m_HelperUnit", &cWeapon::m_HelperUnit);
    fields.Add("m_Structure", &cWeapon::m_Structure);
}

void cWeapon::Fire(const engine::Vec3& target, int damage, float speedMultiplier) {
    if (m_BulletType == Enums::eObjectType::NOT_SET) return;
    engine::Transform* spawn = m_BulletSpawn.Get();
    // Without a separate spawn point the weapon's own transform is used, and so the weapon itself
    // turns to the target.
    if (!spawn) spawn = &GetTransform();
    // Aiming comes first because the bullet takes its rotation from the spawn point below.
    spawn->LookAt(target);
    engine::Object* made = combat::PopObject(m_BulletType);
    cBullet* bullet = made ? made->GetComponent<cBullet>() : nullptr;
    if (!bullet) return;
    bullet->Spawn(spawn->Position(), spawn->Rotation(), damage, speedMultiplier, m_Enemy.Get(), m_Helper.Get(),
                  m_Structure.Get(), m_HelperUnit.Get());
}
