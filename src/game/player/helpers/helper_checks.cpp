// Rules on structures, pickups and the allied helpers whose breach would
// silently stall or spoil play: a spawner with nowhere to spawn, a damage
// curve that reads 0, a grenadier without the event that releases his throw.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/curve.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/crew_member.h"
#include "game/player/helpers/drone_helper.h"
#include "game/player/helpers/helpers_manager.h"
#include "game/player/pickups/parachute.h"
#include "game/player/pickups/pickup.h"
#include "game/player/structures/structure.h"

namespace {

using engine::content::CheckReport;

// An upgrade-boost curve multiplies damage: empty it reads 0 everywhere.
void CheckBoostCurve(const std::string& where, const engine::Curve& curve, CheckReport& report) {
    // Exactly 1 is demanded at level 0 so that a helper without upgrades deals the damage given in
    // the settings. The empty case comes first so that such a curve gets one message naming the
    // real cause.
    if (curve.Empty())
        report.Fail(fmt::format("{}: m_UpgradeBoostDamageMuliplierCurve has no keys", where));
    else if (curve.Evaluate(0) != 1)
        report.Fail(fmt::format("{}: m_UpgradeBoostDamageMuliplierCurve must be 1 at level 0", where));
}

bool HasParameter(const engine::Animator& animator, const std::string& name) {
    const engine::AnimatorController* controller = animator.Controller().Get();
    // An animator without a controller counts as lacking the parameter. Names must match exactly,
    // including case.
    return controller && std::any_of(controller->m_Parameters.begin(), controller->m_Parameters.end(),
                                     [&](const auto& parameter) { return parameter.m_Name == name; });
}

// The rules are independent of one another, so a single structure can add several failures to the
// report in one pass.
void CheckStructure(const std::string& where, const cStructure& s, CheckReport& report) {
    if (s.m_StartHP <= 0) report.Fail(fmt::format("{}: m_StartHP must be above 0", where));
    if (s.m_SpawnEnemies && s.m_SpawnPoints.empty())
        report.Fail(fmt::format("{}: spawns enemies but has no m_SpawnPoints", where));
    // A limit of 0 active enemies would leave a spawner switched on that may never have one out.
    if (s.m_SpawnEnemies && s.m_MaxActiveEnemies < 1)
        report.Fail(fmt::format("{}: spawns enemies but m_MaxActiveEnemies is below 1", where));
    // Both references are needed; either one unset is enough to fail.
    if (s.m_ExplodeOnDestroy && (!s.m_Decal.RawId() || !s.m_ExplosionPosition.RawId()))
        report.Fail(fmt::format("{}: explodes but lacks m_Decal or m_ExplosionPosition", where));
    // A structure without a weapon is fine. Only a turret whose weapon resolves is asked for its
    // bullet type.
    if (s.m_Weapon.RawId())
        if (const cWeapon* weapon = s.m_Weapon.Get(); weapon && weapon->m_BulletType == Enums::eObjectType::NOT_SET)
            report.Fail(fmt::format("{}: the turret's cWeapon has no m_BulletType", where));
}

void CheckPickup(const std::string& where, const cPickup& p, CheckReport& report) {
    // Counts below 1 leave no hit that could open the pickup in the normal way.
    if (p.m_Hits < 1) report.Fail(fmt::format("{}: m_Hits must be at least 1", where));
    // A fire-rate pickup places itself every frame: a canopy could never carry it.
    if (p.m_PickupType == Enums::eObjectType::PICKUP_FIRERATE && p.m_Parachute.RawId())
        report.Fail(fmt::format("{}: a PICKUP_FIRERATE cannot hang from a parachute", where));
    // Under an open canopy a pickup sinks at about g / drag. Dropped from too
    // high it leaves at the end of its life still above the view, never seen.
    if (const cParachute* chute = p.m_Parachute.Get()) {
        constexpr float kTimeToCollect = 2;  // s on the ground, at least
        // Drag that grows with speed balances gravity at g / drag. The minus sign turns the
        // downward gravity into a positive speed, and a drag of 0 or less yields 0 instead of a
        // division, for the next test to report.
        const float sinking = chute->m_Drag > 0 ? -engine::PhysicsWorld::kDefaultGravity.y / chute->m_Drag : 0;
        // Has to come before the height test, which divides by sinking.
        if (sinking <= 0)
            report.Fail(fmt::format("{}: the parachute's m_Drag must be above 0", where));
        else if (p.m_ParachuteHeightOffset / sinking + kTimeToCollect > p.m_AliveDuration)
            report.Fail(fmt::format(
                "{}: from m_ParachuteHeightOffset {} at {:.1f} a second it lands {:.1f} s into its "
                "m_AliveDuration of {} s, too late to be collected",
                where, p.m_ParachuteHeightOffset, sinking, p.m_ParachuteHeightOffset / sinking, p.m_AliveDuration));
    }
}

void CheckCrewMember(const std::string& where, const cHelper& helper, CheckReport& report) {
    CheckBoostCurve(where, helper.m_UpgradeBoostDamageMuliplierCurve, report);
    if (!helper.m_Weapon.RawId()) report.Fail(fmt::format("{}: cHelper has no m_Weapon", where));
    const engine::Animator* animator = helper.m_Animator.Get();
    // Having no animator is allowed: cHelper then skips its animation calls and throws the grenade
    // directly.
    if (!animator) return;
    // Every crew member must have all of them, whatever its kind. "Idle" ends the walk in, and the
    // other two start the attacks. If "Grenade" were missing, the throw would not start, its
    // release event would not come and cHelper would keep waiting.
    for (const char* parameter : {"Idle", "Shoot", "Grenade"})
        if (!HasParameter(*animator, parameter))
            report.Fail(fmt::format("{}: the crew animator lacks the parameter {}", where, parameter));
}

void CheckManager(const std::string& where, const cHelpersManager& manager, CheckReport& report) {
    for (const auto* crew : {&manager.m_HelperRifle, &manager.m_HelperAntiAir, &manager.m_HelperExplosive}) {
        const engine::Object* object = crew->Get();
        const cHelper* helper = object ? object->GetComponent<cHelper>() : nullptr;
        // Covers an unset slot as well as an object lacking the component. There may be no object
        // to name, so the message gives only the manager's place.
        if (!helper) {
            report.Fail(fmt::format("{}: a crew member of the helpers manager has no cHelper", where));
            continue;
        }
        // The points are the two ends of the walk in, and the manager is where cHelper asks for
        // targets: without it the member would arrive and never attack.
        if (!helper->m_MetaStartPoint.RawId() || !helper->m_MetaTargetPoint.RawId() ||
            !helper->m_HelpersManager.RawId())
            report.Fail(fmt::format("{}: {} needs its start and end points and its manager", where, object->Name()));
    }
    // Counts the DRONE entries that apply to each level type, for the test after the loop.
    std::map<Enums::eLevelType, int> dronesPerType;
    for (const cHelpersManager::HelperParams& entry : manager.helpers) {
        if (entry.type != Enums::eHelperType::DRONE) continue;
        // Two entries may share the list as long as their level types differ: one for type A and
        // one for type B count 1 each, but a second one naming A brings A to 2. A type listed
        // twice in one entry counts twice.
        for (Enums::eLevelType type : entry.levelTypes) dronesPerType[type]++;
        // A drone is placed at the spawn point and then flies to one of the target points, so it
        // needs both.
        if (entry.targetPoints.empty() || !entry.spawnPoint.RawId())
            report.Fail(fmt::format("{}: a DRONE entry needs a spawn point and target points", where));
        for (const engine::TemplateRef& unit : entry.helperUnits) {
            const engine::Object* prototype = engine::TemplatePrototype(unit.Name());
            const cDroneHelper* drone = prototype ? prototype->GetComponent<cDroneHelper>() : nullptr;
            // An unknown template and one without the component end in the same message. The
            // checks below need the drone, so the loop moves on.
            if (!drone) {
                report.Fail(fmt::format("{}: helper unit {} has no cDroneHelper", where, unit.Name()));
                continue;
            }
            // The drone draws its weapon for each shot from this list; with nothing in it, it
            // could not fire.
            if (drone->m_Weapons.empty()) report.Fail(fmt::format("{}: drone {} has no m_Weapons", where, unit.Name()));
            // The drone's name is added to the place, since the curve belongs to another template
            // than the one being visited.
            CheckBoostCurve(fmt::format("{}: drone {}", where, unit.Name()), drone->m_UpgradeBoostDamageMuliplierCurve,
                            report);
        }
    }
    // One drone per stage: a second applicable entry would replace the first.
    for (const auto& [type, count] : dronesPerType)
        if (count > 1) report.Fail(fmt::format("{}: more than one DRONE entry for one level type", where));
}

// Initialising this constant registers the rule at program start, and nothing reads the value
// afterwards. The work inside happens only when the checks are run.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("helpers", [](CheckReport& report) {
    for (const std::string& name : engine::content::ListContent("templates")) {
        const engine::Object* root = engine::TemplatePrototype(name);
        if (!root) continue;
        // Components may sit on any object of a template, not just its root. The tests are
        // separate ifs because one object can carry several of these components.
        root->VisitTree([&](engine::Object& object) {
            const std::string where = fmt::format("templates/{}: {}", name, object.Name());
            if (const auto* structure = object.GetComponent<cStructure>()) CheckStructure(where, *structure, report);
            if (const auto* pickup = object.GetComponent<cPickup>()) CheckPickup(where, *pickup, report);
            if (const auto* helper = object.GetComponent<cHelper>()) CheckCrewMember(where, *helper, report);
            if (const auto* manager = object.GetComponent<cHelpersManager>()) CheckManager(where, *manager, report);
        });
    }
});

}  // namespace
