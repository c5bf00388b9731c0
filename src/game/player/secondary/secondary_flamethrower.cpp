#include "game/player/secondary/secondary_flamethrower.h"

#include "game/player/combat/flame_trigger.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPlayerSecondaryWeapon_Flamethrower)

void cPlayerSecondaryWeapon_Flamethrower::Describe(engine::Fields<cPlayerSecondaryWeapon_Flamethrower>& fields) {
    fields.Extends<cPlayerSecondaryWeapon>();
    fields.Add("m_FlamePlaceholder", &cPlayerSecondaryWeapon_Flamethrower::m_FlamePlaceholder);
    fields.Add("m_Flame", &cPlayerSecondaryWeapon_Flamethrower::m_Flame);
    fields.Add("m_FlameTrigger", &cPlayerSecondaryWeapon_Flamethrower::m_FlameTrigger);
    fields.Add("m_AttackDuration", &cPlayerSecondaryWeapon_Flamethrower::m_AttackDuration);
}

void cPlayerSecondaryWeapon_Flamethrower::OnCreate() {
    cPlayerSecondaryWeapon::OnCreate();
    // SKELETON
}

void cPlayerSecondaryWeapon_Flamethrower::Activate() {
    cPlayerSecondaryWeapon::Activate();
    // SKELETON
}

void cPlayerSecondaryWeapon_Flamethrower::Fire() {
    // SKELETON
}

void cPlayerSecondaryWeapon_Flamethrower::OnFrame() {
    // SKELETON
}
