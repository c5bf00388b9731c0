// Rules on the secondary weapons and the pooled shots that would otherwise
// break play quietly: a gun that cannot carry the equipped launcher, a
// launcher whose animator never stows, a bomber that bombs the player, or a
// pooled shot whose kind is not its pool's.
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/format.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/player/combat/bullet.h"
#include "game/player/combat/weapon.h"
#include "game/player/secondary/bombing_run.h"
#include "game/player/secondary/flare.h"
#include "game/player/secondary/player_secondary_weapon.h"
#include "game/player/weapons/player_weapon.h"
#include "game/player/weapons/player_weapon_manager.h"

namespace {

using engine::content::CheckReport;
using Enums::eObjectType;

// Finds a component on a template's prototype, without making a copy. An empty name, an unknown
// template and a missing component all end in null, so callers need a single test.
template <typename T>
const T* Prototype(const std::string& name) {
    const engine::Object* object = name.empty() ? nullptr : engine::TemplatePrototype(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// Makes sure that the three triggers the launcher code fires by name exist in the controller. A
// misspelt one would otherwise show up as an animation that doesn't play.
void CheckAnimator(const std::string& name, const cPlayerSecondaryWeapon& launcher, CheckReport& report) {
    const engine::Animator* animator = launcher.m_SecondaryWeaponAnimator.Get();
    const engine::AnimatorController* controller = animator ? animator->Controller().Get() : nullptr;
    if (!controller) {
        report.Fail(fmt::format("{}: the launcher needs an animator with a controller", name));
        return;
    }
    for (const char* trigger :
         {cPlayerSecondaryWeapon::m_AnimID_SecondaryActivate, cPlayerSecondaryWeapon::m_AnimID_SecondaryFire,
          cPlayerSecondaryWeapon::m_AnimID_SecondaryDeactivate}) {
        bool found = false;
        // Name and kind must both match: a parameter called Fire that is not a trigger still
        // counts as missing. Each absent trigger gets its own report.
        for (const engine::sAnimatorParameter& parameter : controller->m_Parameters)
            found |= parameter.m_Name == trigger && parameter.m_Type == engine::eAnimatorParameter::TRIGGER;
        if (!found) report.Fail(fmt::format("{}: its animator has no trigger {}", name, trigger));
    }
}

// Works in two passes: the first checks the manager's launchers and gathers their ids, the second
// holds each gun's own list against that set. The set must be complete before the guns are looked
// at.
void CheckLaunchers(const cPlayerWeaponManager& manager, CheckReport& report) {
    std::set<Enums::eSecondaryWeapon> ids;
    for (const engine::TemplateRef& ref : manager.m_SecondaryWeapons) {
        const auto* launcher = Prototype<cPlayerSecondaryWeapon>(ref.Name());
        if (!launcher) {
            report.Fail(fmt::format("player/weapon_manager: '{}' is not a secondary weapon", ref.Name()));
            // A faulty entry adds no id, so the guns are not blamed for lacking it as well.
            continue;
        }
        // The second member of insert's result is false when the id is already in the set, which
        // is how a duplicate shows.
        if (!ids.insert(launcher->m_SecondaryWeapon).second)
            report.Fail(fmt::format("player/weapon_manager: two secondary weapons have the id {}",
                                    engine::EnumName(launcher->m_SecondaryWeapon)));
        const engine::Curve& curve = launcher->m_UpgradeBoostDamageMuliplierCurve;
        // An empty curve is caught before it is evaluated. The tolerance lets 1.00005 pass and
        // stops 1.01; a value other than 1 would alter the damage of a player with no boosts.
        if (curve.Empty() || std::abs(curve.Evaluate(0) - 1) > 1e-4f)
            report.Fail(fmt::format("{}: m_UpgradeBoostDamageMuliplierCurve must be 1 at 0", ref.Name()));
        CheckAnimator(ref.Name(), *launcher, report);
    }
    // Each gun copies the equipped launcher from its own list.
    for (const engine::TemplateRef& gunRef : manager.m_PlayerWeapons) {
        const auto* gun = Prototype<cPlayerWeapon>(gunRef.Name());
        if (!gun) continue;
        std::set<Enums::eSecondaryWeapon> carried;
        for (const engine::TemplateRef& ref : gun->m_SecondaryWeapons)
            if (const auto* launcher = Prototype<cPlayerSecondaryWeapon>(ref.Name()))
                carried.insert(launcher->m_SecondaryWeapon);
        // The comparison runs one way: a launcher that the gun carries but the manager doesn't
        // list raises no report.
        for (Enums::eSecondaryWeapon id : ids)
            if (!carried.count(id))
                report.Fail(fmt::format("{}: m_SecondaryWeapons lacks {}", gunRef.Name(), engine::EnumName(id)));
    }
}

void CheckPooledShots(const cObjectDataManager& pools, CheckReport& report) {
    for (const cObjectData& entry : pools.GetObjectsList()) {
        // An entry without a template gets an empty name. It then passes the bullet rules
        // untested, but still fails below if its type is BOMBING_RUN or FLARE.
        const std::string name = entry.Template ? entry.Template.Name() : std::string();
        if (const auto* bullet = Prototype<cBullet>(name)) {
            // The kind on the bullet has to agree with the pool that holds it; both are named in
            // the report, so either side can be corrected.
            if (bullet->BulletType() != entry.Type)
                report.Fail(fmt::format("{}: m_BulletType {} is not its pool's {}", name,
                                        engine::EnumName(bullet->BulletType()), engine::EnumName(entry.Type)));
            const bool explodes = entry.Type == eObjectType::SECONDARY_WEAPON_ROCKET ||
                                  entry.Type == eObjectType::PLAYER_BULLET_EXPLOSIVE ||
                                  entry.Type == eObjectType::BOMBING_RUN_BOMB || entry.Type == eObjectType::ENEMY_BOMB;
            // Bombs take their blast damage from the shot; the others from the template.
            const bool ownDamage = entry.Type != eObjectType::BOMBING_RUN_BOMB && entry.Type != eObjectType::ENEMY_BOMB;
            // A blast radius is required of all four kinds, a damage of two: a rocket with size 4
            // and damage 0 fails, while a bomb with the same numbers passes.
            if (explodes && (bullet->ExplodeSize() <= 0 || (ownDamage && bullet->m_ExplodeDamage <= 0)))
                report.Fail(fmt::format("{}: an exploding shot needs m_ExplodeSize and m_ExplodeDamage", name));
        }
        if (entry.Type == eObjectType::BOMBING_RUN) {
            const auto* plane = Prototype<cBombingRun>(name);
            const cWeapon* bombs = plane ? plane->m_Weapon.Get() : nullptr;
            if (!bombs || bombs->m_BulletType != eObjectType::BOMBING_RUN_BOMB)
                report.Fail(fmt::format("{}: the bomber needs a cWeapon that drops BOMBING_RUN_BOMB", name));
            else if (bombs->m_Enemy.RawId())
                report.Fail(fmt::format("{}: the bomber's bombs are the player's: its cWeapon has no owner", name));
        }
        if (entry.Type == eObjectType::FLARE) {
            const auto* flare = Prototype<cFlare>(name);
            // Looks at the reference stored in the template. The lookup in cFlare::OnCreate, which
            // fills an empty one at run time, doesn't satisfy this rule.
            if (!flare || !flare->m_Rigidbody.RawId())
                report.Fail(fmt::format("{}: the flare needs a cFlare with its rigid body", name));
        }
    }
}

// The initialiser registers the rule when the program's statics are set up; the constant itself is
// not read, hence the attribute. A prototype that can't be found skips its half of the checks.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("secondary weapons", [](CheckReport& report) {
    if (const auto* manager = Prototype<cPlayerWeaponManager>("player/weapon_manager"))
        CheckLaunchers(*manager, report);
    if (const auto* pools = Prototype<cObjectDataManager>("core/pools")) CheckPooledShots(*pools, report);
});

}  // namespace
