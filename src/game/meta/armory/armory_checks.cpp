// Every item the armory sells must be backed by a template whose boost curve
// has keys: the armory sets an item's boost counter from the curve's last key
// after each upgrade, and with no template or no keys the upgrade would
// silently give no boost at all.
#include <fmt/format.h>

#include "engine/base/curve.h"
#include "engine/content/checks.h"
#include "engine/content/enum_info.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/meta/meta.h"
#include "game/player/helpers/crew_member.h"
#include "game/player/helpers/drone_helper.h"
#include "game/player/secondary/player_secondary_weapon.h"
#include "game/player/weapons/player_weapon.h"
#include "game/player/weapons/player_weapon_manager.h"

namespace {

using engine::content::CheckReport;
using Enums::eUpgradeType;

// The item's boost curve, or nullptr when the catalogue has no template for it.
const engine::Curve* BoostCurve(const cPlayerWeaponManager& catalogue, eUpgradeType type, int id) {
    switch (type) {
        case eUpgradeType::WEAPON: {
            const cPlayerWeapon* gun = catalogue.GetPlayerWeapon(Enums::ePlayerWeapon(id));
            return gun ? &gun->m_UpgradeBoostBulletDamageMuliplierCurve : nullptr;
        }
        case eUpgradeType::SECONDARY_WEAPON: {
            const cPlayerSecondaryWeapon* launcher = catalogue.GetSecondaryWeapon(Enums::eSecondaryWeapon(id));
            return launcher ? &launcher->m_UpgradeBoostDamageMuliplierCurve : nullptr;
        }
        case eUpgradeType::CREW_MEMBER: {
            const cHelper* crew = catalogue.GetCrewMember(Enums::eCrewMembers(id));
            return crew ? &crew->m_UpgradeBoostDamageMuliplierCurve : nullptr;
        }
        case eUpgradeType::DRONE: {
            const cDroneHelper* drone = catalogue.GetDroneHelper(Enums::eDroneType(id));
            return drone ? &drone->m_UpgradeBoostDamageMuliplierCurve : nullptr;
        }
        default:
            return nullptr;
    }
}

void CheckItems(const cPlayerWeaponManager& catalogue, const cMetaABMeta& set, CheckReport& report) {
    for (const auto* list : {&set.m_Weapons, &set.m_SecondaryWeapons, &set.m_CrewMembers, &set.m_Drones})
        for (const cMetaUpgrade& item : *list) {
            const std::string label =
                fmt::format("{} {} {}", set.AssetName(), engine::EnumName(item.m_Type), item.m_ItemId);
            const engine::Curve* curve = BoostCurve(catalogue, item.m_Type, item.m_ItemId);
            if (!curve)
                report.Fail(label + ": no template in player/weapon_manager, so its upgrades give no boost");
            else if (curve->Empty())
                report.Fail(label + ": its template's boost curve has no keys, so its upgrades give no boost");
        }
}

[[maybe_unused]] const bool kRule = engine::content::AddCheck("armory boost curves", [](CheckReport& report) {
    const engine::Object* metaObject = engine::TemplatePrototype("meta/meta");
    const engine::Object* catalogueObject = engine::TemplatePrototype("player/weapon_manager");
    const cMeta* meta = metaObject ? metaObject->GetComponent<cMeta>() : nullptr;
    const cPlayerWeaponManager* catalogue =
        catalogueObject ? catalogueObject->GetComponent<cPlayerWeaponManager>() : nullptr;
    if (!meta || !catalogue) return;  // the meta and weapon rules report these templates missing
    for (const auto& set : meta->m_Data)
        if (set) CheckItems(*catalogue, *set, report);
});

}  // namespace
