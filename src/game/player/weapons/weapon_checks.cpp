// Rules on the gun templates that would otherwise break play quietly: a gun
// that fires nothing, arrays that do not line up, curves that zero the
// damage, or a catalogue without the gun a new player starts with.
#include <cmath>
#include <set>

#include "engine/base/format.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/player/weapons/player_weapon_alternating_barrels.h"
#include "game/player/weapons/player_weapon_burst.h"
#include "game/player/weapons/player_weapon_gatling.h"
#include "game/player/weapons/player_weapon_manager.h"
#include "game/player/weapons/player_weapon_shotgun.h"

namespace {

using engine::content::CheckReport;

void CheckCurve(const std::string& gun, const engine::Curve& curve, const char* name, CheckReport& report) {
    if (curve.Empty())
        report.Fail(fmt::format("{}: {} has no keys", gun, name));
    else if (std::abs(curve.Evaluate(0) - 1) > 1e-4f)
        report.Fail(fmt::format("{}: {} must be 1 at 0", gun, name));
}

// A template because the paired arrays hold different element types. Only the lengths are
// compared; an empty reference inside an array is not noticed here.
template <typename A, typename B>
void CheckParallel(const std::string& gun, const A& a, const B& b, const char* names, CheckReport& report) {
    if (a.size() != b.size()) report.Fail(fmt::format("{}: {} differ in length", gun, names));
}

// Runs the rules shared by all guns first and then those of the concrete kind. A failed rule does
// not end the function, so one pass can report several problems of the same gun.
void CheckGun(const std::string& name, const cPlayerWeapon& gun, CheckReport& report) {
    CheckCurve(name, gun.m_PickupFireRateMuliplierCurve, "m_PickupFireRateMuliplierCurve", report);
    CheckCurve(name, gun.m_PickupBulletDamageMuliplierCurve, "m_PickupBulletDamageMuliplierCurve", report);
    CheckCurve(name, gun.m_UpgradeBoostBulletDamageMuliplierCurve, "m_UpgradeBoostBulletDamageMuliplierCurve", report);
    // ShakeObjects is the common partner of the three comparisons, so together they tie four
    // arrays to one length. The shotgun's loops stop at the shortest array, which would leave the
    // surplus parts motionless without any error.
    CheckParallel(name, gun.ShakeObjects, gun.ShakeOriginPosition, "ShakeObjects and ShakeOriginPosition", report);
    CheckParallel(name, gun.ShakeObjects, gun.ShakeAmplitude, "ShakeObjects and ShakeAmplitude", report);
    CheckParallel(name, gun.ShakeObjects, gun.ShakeFrequency, "ShakeObjects and ShakeFrequency", report);
    // One message covers the three rates. Positive rates also matter to the burst rule below,
    // which divides by them.
    if (gun.m_PlayerBaseFireRate <= 0 || gun.m_PlayerHelicopterFireRate <= 0 || gun.m_PlayerConvoyFireRate <= 0)
        report.Fail(fmt::format("{}: every fire rate must be above 0", name));

    // The first cast that succeeds decides the kind, so a class derived from one of these is held
    // to its parent's rules. A new kind of gun needs a branch of its own here, or it ends in the
    // final failure.
    if (const auto* gatling = dynamic_cast<const cPlayerWeapon_Gatling*>(&gun)) {
        if (gatling->BulletSpawn.empty()) report.Fail(fmt::format("{}: a gatling needs a barrel", name));
        CheckParallel(name, gatling->RotateObjects, gatling->Rotations, "RotateObjects and Rotations", report);
    } else if (const auto* shotgun = dynamic_cast<const cPlayerWeapon_Shotgun*>(&gun)) {
        // Fire turns only the four points after the first but shoots from all of them and divides
        // the damage by their number. A sixth point would fire without being aimed, and a fourth
        // or fifth left out would raise the damage of each remaining pellet.
        if (shotgun->BulletSpawn.size() != 5)
            report.Fail(fmt::format("{}: a shotgun needs exactly 5 spawn points", name));
        CheckParallel(name, shotgun->RotateObjects, shotgun->Rotations, "RotateObjects and Rotations", report);
    } else if (const auto* burst = dynamic_cast<const cPlayerWeapon_Burst*>(&gun)) {
        if (!burst->BulletSpawn.RawId()) report.Fail(fmt::format("{}: a burst gun needs its spawn point", name));
        if (burst->m_BulletsPerBurst <= 0) report.Fail(fmt::format("{}: m_BulletsPerBurst must be above 0", name));
        // A burst must end before the next shot, or its last bullets are dropped.
        const float burstLength = float(burst->m_BulletsPerBurst) * burst->m_BurstTime;
        // Three bullets at 0.05 s make a burst of 0.15 s: it fits at 5 shots per second, which
        // leaves 0.2 s, and fails at 8, which leaves 0.125 s. Rates of 0 or less were reported
        // above and are skipped to keep the division valid. Each rate that is too fast gets its
        // own message.
        for (float rate : {gun.m_PlayerBaseFireRate, gun.m_PlayerHelicopterFireRate, gun.m_PlayerConvoyFireRate})
            if (rate > 0 && burstLength > 1 / rate)
                report.Fail(fmt::format("{}: a burst lasts longer than one shot at {} per second", name, rate));
    } else if (const auto* barrels = dynamic_cast<const cPlayerWeapon_AlternatingBarrels*>(&gun)) {
        // One index stands for one barrel in all these arrays, so each is compared with
        // BulletSpawn.
        if (barrels->BulletSpawn.empty()) report.Fail(fmt::format("{}: alternating barrels need barrels", name));
        CheckParallel(name, barrels->BulletSpawn, barrels->Barrels, "BulletSpawn and Barrels", report);
        CheckParallel(name, barrels->BulletSpawn, barrels->BarrelOriginPosition, "BulletSpawn and BarrelOriginPosition",
                      report);
        CheckParallel(name, barrels->BulletSpawn, barrels->BarrelAmplitude, "BulletSpawn and BarrelAmplitude", report);
        CheckParallel(name, barrels->BulletSpawn, barrels->m_BulletShellFX, "BulletSpawn and m_BulletShellFX", report);
        CheckParallel(name, barrels->BulletSpawn, barrels->m_GunSmokeFX, "BulletSpawn and m_GunSmokeFX", report);
    } else {
        report.Fail(fmt::format("{}: the gun is none of the four kinds", name));
    }
}

// Initialising this constant is what registers the rule, before any code here is called by name.
// Nothing reads the value afterwards, hence the attribute.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("guns", [](CheckReport& report) {
    engine::Object* prototype = engine::TemplatePrototype("player/weapon_manager");
    const cPlayerWeaponManager* manager = prototype ? prototype->GetComponent<cPlayerWeaponManager>() : nullptr;
    // Without the manager there is no list to walk, so this failure ends the rule; the failures
    // further down only skip an entry or are added to the report.
    if (!manager) {
        report.Fail("player/weapon_manager: the template with cPlayerWeaponManager is missing");
        return;
    }
    // Serves two rules: spotting repeated ids during the walk, and looking for the starting gun
    // after it.
    std::set<Enums::ePlayerWeapon> ids;
    for (const engine::TemplateRef& ref : manager->m_PlayerWeapons) {
        engine::Object* gunObject = ref ? engine::TemplatePrototype(ref.Name()) : nullptr;
        const cPlayerWeapon* gun = gunObject ? gunObject->GetComponent<cPlayerWeapon>() : nullptr;
        if (!gun) {
            report.Fail(fmt::format("player/weapon_manager: '{}' is not a gun template", ref.Name()));
            continue;
        }
        // The insertion reports false in its second member when the id is already present. The
        // manager's lookup returns the first match, so the later gun could never be found by its
        // id. It is still checked below like the others.
        if (!ids.insert(gun->Weapon).second)
            report.Fail(fmt::format("player/weapon_manager: two guns have the id {}", engine::EnumName(gun->Weapon)));
        CheckGun(ref.Name(), *gun, report);
    }
    // A new save equips the first gun.
    if (!ids.count(Enums::ePlayerWeapon::GATLING))
        report.Fail("player/weapon_manager: no template for GATLING, the gun a new player holds");
});

}  // namespace
