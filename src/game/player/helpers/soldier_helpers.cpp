/*
 * Gives the soldier units their choice of target and their two attacks. Both attacks clear
 * readyToShot first; the shooter then fires within the same call, while the grenadier only starts
 * an animation and throws when ThrowGrenade is called.
 */
#include "game/player/helpers/soldier_helpers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy.h"
#include "game/flow/waves/wave_context.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/crew_member.h"
#include "game/player/helpers/helpers_manager.h"

ENGINE_REGISTER_COMPONENT(cSoldierHelper)
ENGINE_REGISTER_COMPONENT(cGrenadeSoldier)
ENGINE_REGISTER_COMPONENT(cShooterSoldier)

void cSoldierHelper::Describe(engine::Fields<cSoldierHelper>& fields) {
    fields.Extends<cHelperUnit>();
    fields.Add("m_CrewMemberType", &cSoldierHelper::m_CrewMemberType);
}

void cSoldierHelper::Setup() {
    // Soldier units stand inert: the component goes before it can fight.
    RemoveSelf();
    // The unit is still used after RemoveSelf, so its memory must outlast that call. cHelperUnit
    // declares no Setup, so this runs cUnitBase's, which resets the cooldown and the Idle flag.
    cHelperUnit::Setup();
}

IFiringTarget* cSoldierHelper::GetFiringTarget() {
    const cHelpersManager* manager = m_HelpersManager.Get();
    return manager ? manager->TryGetRandomVehicleTarget() : nullptr;
}

void cGrenadeSoldier::Describe(engine::Fields<cGrenadeSoldier>& fields) {
    fields.Extends<cSoldierHelper>();
    fields.Add("m_LeftHand", &cGrenadeSoldier::m_LeftHand);
}

void cGrenadeSoldier::Setup() {
    cSoldierHelper::Setup();
    m_WaitForResult = false;
}

// Holds back a new attack between the animation's start and the throw, whatever the cooldown says.
bool cGrenadeSoldier::CheckCanAttack() { return !m_WaitForResult && cHelperUnit::CheckCanAttack(); }

void cGrenadeSoldier::AttackFiringTarget() {
    readyToShot = false;
    m_WaitForResult = true;
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger("Grenade");
}

// The target is read again at release, since it may have gone during the animation. The wait ends
// first, so a lost target costs this throw but does not block later ones.
void cGrenadeSoldier::ThrowGrenade() {
    m_WaitForResult = false;
    const engine::Transform* target = FiringTargetTransform();
    const engine::Transform* hand = m_LeftHand.Get();
    if (target && hand) helpers::ThrowHelperGrenade(hand->Position(), target->Position(), m_DamageMultiplier);
}

void cShooterSoldier::Describe(engine::Fields<cShooterSoldier>& fields) { fields.Extends<cSoldierHelper>(); }

void cShooterSoldier::AttackFiringTarget() {
    readyToShot = false;
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger("Shoot");
    sfx::PlayAt(cAudioManager::Sound::GUN_HELPER, GetTransform().Position());
    const engine::Transform* target = FiringTargetTransform();
    cWeapon* weapon = GetNextWeapon();
    // By now the animation and sound have played and the shot is spent, even if nothing is fired.
    if (!target || !weapon) return;
    const cSettings* settings = wave_context::Settings();
    // Rounds up to whole damage: a multiplier of 1.25 on the fallback 15 gives 18.75, so 19.
    weapon->Fire(target->Position(),
                 int(std::ceil(m_DamageMultiplier * float(settings ? settings->m_HelperRifleDamage : 15))), 1.0f);
}
