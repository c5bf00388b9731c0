// The equipment catalogue: the templates of every primary gun, secondary
// weapon, crew member and drone, and which of each the save says is
// equipped. Nothing is cached; every question reads the save again.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "game/common/crew_members.h"
#include "game/common/drone_type.h"
#include "game/common/player_weapon.h"
#include "game/common/secondary_weapon.h"

class cPlayerWeapon;
class cPlayerSecondaryWeapon;
class cHelper;
class cDroneHelper;

class cPlayerWeaponManager : public engine::Component {
    ENGINE_COMPONENT(cPlayerWeaponManager)
public:
    static void Describe(engine::Fields<cPlayerWeaponManager>& fields);

    int EquippedWeaponType() const;
    int GetEquippedPlayerWeaponType() const { return EquippedWeaponType(); }
    // The templates' prototypes: read them, or copy them with Instantiate.
    cPlayerWeapon* GetEquippedPlayerWeapon() const;
    cPlayerWeapon* GetPlayerWeapon(Enums::ePlayerWeapon playerWeapon) const;
    engine::TemplateRef GetPlayerWeaponTemplate(Enums::ePlayerWeapon playerWeapon) const;
    int EquippedSecondaryWeaponType() const;  // -1 when none
    int GetEquippedSecondaryWeaponType() const { return EquippedSecondaryWeaponType(); }
    cPlayerSecondaryWeapon* GetSecondaryWeapon(Enums::eSecondaryWeapon secondary) const;
    int GetEquippedCrewMemberType() const;  // NONE (-1) when none
    cHelper* GetCrewMember(Enums::eCrewMembers crewMember) const;
    int GetEquippedDroneHelperType() const;  // NONE (-1) when none
    cDroneHelper* GetDroneHelper(Enums::eDroneType droneType) const;

    std::vector<engine::TemplateRef> m_PlayerWeapons;
    std::vector<engine::TemplateRef> m_SecondaryWeapons;
    std::vector<engine::TemplateRef> m_CrewMembers;
    std::vector<engine::TemplateRef> m_DroneHelpers;

private:
    void OnCreate() override;
};
