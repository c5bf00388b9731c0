/*
 * Answers two kinds of question about the player's equipment: which id the save holds as equipped
 * in a slot, and which catalogue template carries a given id. The equipped ids come through one
 * helper over the save manager, while the catalogue lookups walk a template list and compare the
 * id on the component of each prototype. GetEquippedPlayerWeapon joins both halves for the primary
 * gun. Lookups that find nothing return null or an empty reference, so callers have to test the
 * result.
 */
#include "game/player/weapons/player_weapon_manager.h"

#include "engine/content/templates.h"
#include "game/player/helpers/crew_member.h"
#include "game/player/helpers/drone_helper.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/player/secondary/player_secondary_weapon.h"
#include "game/player/weapons/player_weapon.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeaponManager)

void cPlayerWeaponManager::Describe(engine::Fields<cPlayerWeaponManager>& fields) {
    fields.Add("m_PlayerWeapons", &cPlayerWeaponManager::m_PlayerWeapons);
    fields.Add("m_SecondaryWeapons", &cPlayerWeaponManager::m_SecondaryWeapons);
    fields.Add("m_CrewMembers", &cPlayerWeaponManager::m_CrewMembers);
    fields.Add("m_DroneHelpers", &cPlayerWeaponManager::m_DroneHelpers);
}

// Publishes this instance through Core, so code that goes through that pointer depends on this
// having run. The gun content check reads the template prototype instead and needs no created
// manager.
void cPlayerWeaponManager::OnCreate() { Core::PlayerWeaponManager = this; }
namespace {
// The fallback is used only when there is no save manager. With one present its answer passes
// through unchanged, whatever it returns for an empty slot.
int Equipped(Enums::eUpgradeType type, int none) {
    const SaveData::cSaveDataManager* save = Core::SaveDataManager.Get();
    return save ? save->GetEquippedUpgradeId(type) : none;
}
}  // namespace

// Falls back to 0, where the other three slots fall back to -1: without a save manager the primary
// slot still yields an id that is then looked up as a gun.
int cPlayerWeaponManager::EquippedWeaponType() const { return Equipped(Enums::eUpgradeType::WEAPON, 0); }

cPlayerWeapon* cPlayerWeaponManager::GetEquippedPlayerWeapon() const {
    const int equipped = EquippedWeaponType();
    cPlayerWeapon* weapon = GetPlayerWeapon(Enums::ePlayerWeapon(equipped));
    if (!weapon) engine::log::Error("the equipped gun {} has no template in the weapon catalogue", equipped);
    return weapon;
}

// Linear search in list order, so the first template with the id wins. Empty references, names
// without a prototype and prototypes without a cPlayerWeapon are skipped rather than ending the
// search.
engine::TemplateRef cPlayerWeaponManager::GetPlayerWeaponTemplate(Enums::ePlayerWeapon playerWeapon) const {
    for (const engine::TemplateRef& ref : m_PlayerWeapons) {
        engine::Object* prototype = ref ? engine::TemplatePrototype(ref.Name()) : nullptr;
        const cPlayerWeapon* weapon = prototype ? prototype->GetComponent<cPlayerWeapon>() : nullptr;
        if (weapon && weapon->Weapon == playerWeapon) return ref;
    }
    return {};
}

// Goes through the template lookup instead of searching by itself, so the component and the
// template returned for one id always belong to the same catalogue entry.
cPlayerWeapon* cPlayerWeaponManager::GetPlayerWeapon(Enums::ePlayerWeapon playerWeapon) const {
    const engine::TemplateRef ref = GetPlayerWeaponTemplate(playerWeapon);
    engine::Object* prototype = ref ? engine::TemplatePrototype(ref.Name()) : nullptr;
    return prototype ? prototype->GetComponent<cPlayerWeapon>() : nullptr;
}

int cPlayerWeaponManager::EquippedSecondaryWeaponType() const {
    return Equipped(Enums::eUpgradeType::SECONDARY_WEAPON, -1);
}

cPlayerSecondaryWeapon* cPlayerWeaponManager::GetSecondaryWeapon(Enums::eSecondaryWeapon secondary) const {
    for (const engine::TemplateRef& ref : m_SecondaryWeapons) {
        engine::Object* prototype = ref ? engine::TemplatePrototype(ref.Name()) : nullptr;
        cPlayerSecondaryWeapon* weapon = prototype ? prototype->GetComponent<cPlayerSecondaryWeapon>() : nullptr;
        if (weapon && weapon->m_SecondaryWeapon == secondary) return weapon;
    }
    return nullptr;
}

int cPlayerWeaponManager::GetEquippedCrewMemberType() const { return Equipped(Enums::eUpgradeType::CREW_MEMBER, -1); }

// Unlike the weapons, the helper component may sit on a child of the prototype. The returned
// component's own object is therefore not necessarily the root of the template.
cHelper* cPlayerWeaponManager::GetCrewMember(Enums::eCrewMembers crewMember) const {
    for (const engine::TemplateRef& ref : m_CrewMembers) {
        engine::Object* prototype = ref ? engine::TemplatePrototype(ref.Name()) : nullptr;
        cHelper* helper = prototype ? prototype->GetComponentInChildren<cHelper>(true) : nullptr;
        if (helper && helper->m_CrewMemberType == crewMember) return helper;
    }
    return nullptr;
}

int cPlayerWeaponManager::GetEquippedDroneHelperType() const { return Equipped(Enums::eUpgradeType::DRONE, -1); }

// Searches below the root as GetCrewMember does; the first drone of the type wins, and null means
// that no entry matched.
cDroneHelper* cPlayerWeaponManager::GetDroneHelper(Enums::eDroneType droneType) const {
    for (const engine::TemplateRef& ref : m_DroneHelpers) {
        engine::Object* prototype = ref ? engine::TemplatePrototype(ref.Name()) : nullptr;
        cDroneHelper* drone = prototype ? prototype->GetComponentInChildren<cDroneHelper>(true) : nullptr;
        if (drone && drone->DroneType == droneType) return drone;
    }
    return nullptr;
}
