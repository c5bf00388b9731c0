#include "game/player/weapons/player_weapon_manager.h"
#include "engine/content/templates.h"

#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeaponManager)

void cPlayerWeaponManager::Describe(engine::Fields<cPlayerWeaponManager>& fields) {
    fields.Add("m_PlayerWeapons", &cPlayerWeaponManager::m_PlayerWeapons);
    fields.Add("m_SecondaryWeapons", &cPlayerWeaponManager::m_SecondaryWeapons);
    fields.Add("m_CrewMembers", &cPlayerWeaponManager::m_CrewMembers);
    fields.Add("m_DroneHelpers", &cPlayerWeaponManager::m_DroneHelpers);
}

void cPlayerWeaponManager::OnCreate() { Core::PlayerWeaponManager = this; }
int cPlayerWeaponManager::EquippedWeaponType() const { return 0; }                                    // SKELETON
cPlayerWeapon* cPlayerWeaponManager::GetEquippedPlayerWeapon() const { return nullptr; }              // SKELETON
cPlayerWeapon* cPlayerWeaponManager::GetPlayerWeapon(Enums::ePlayerWeapon) const { return nullptr; }  // SKELETON
engine::TemplateRef cPlayerWeaponManager::GetPlayerWeaponTemplate(Enums::ePlayerWeapon) const {
    return {};
}  // SKELETON
int cPlayerWeaponManager::EquippedSecondaryWeaponType() const { return -1; }  // SKELETON
cPlayerSecondaryWeapon* cPlayerWeaponManager::GetSecondaryWeapon(Enums::eSecondaryWeapon) const {
    return nullptr;
}  // SKELETON
int cPlayerWeaponManager::GetEquippedCrewMemberType() const { return -1; }                       // SKELETON
cHelper* cPlayerWeaponManager::GetCrewMember(Enums::eCrewMembers) const { return nullptr; }      // SKELETON
int cPlayerWeaponManager::GetEquippedDroneHelperType() const { return -1; }                      // SKELETON
cDroneHelper* cPlayerWeaponManager::GetDroneHelper(Enums::eDroneType) const { return nullptr; }  // SKELETON
