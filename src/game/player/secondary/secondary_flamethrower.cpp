/*
 * Turns a full charge into a timed burn instead of a single shot. Activate shows the placeholder
 * and arms the trigger volume, Fire swaps the placeholder for the flame and sets the timer, and
 * OnFrame runs the timer down and cleans up. Unlike the throwing kinds, Fire needs no aim ray and
 * leaves m_SecondaryWeaponActive set, so the launcher counts as active until the burn is over.
 */
#include "game/player/secondary/secondary_flamethrower.h"

#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/stats/game_stats.h"
#include "game/player/combat/flame_trigger.h"
#include "game/player/weapons/player_weapon.h"
#include "game/ui/hud/gameplay_screen.h"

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
    if (engine::Object* placeholder = m_FlamePlaceholder.Get()) placeholder->SetActive(false);
    if (engine::Object* flame = m_Flame.Get()) flame->SetActive(false);
    // The volume burns only from the launcher's raising to the flame's end.
    if (cFlameTrigger* trigger = m_FlameTrigger.Get()) trigger->Deactivate();
}

void cPlayerSecondaryWeapon_Flamethrower::Activate() {
    cPlayerSecondaryWeapon::Activate();
    if (engine::Object* placeholder = m_FlamePlaceholder.Get()) placeholder->SetActive(true);
    if (engine::Object* flame = m_Flame.Get()) flame->SetActive(false);
    if (cFlameTrigger* trigger = m_FlameTrigger.Get()) trigger->Activate();
}

void cPlayerSecondaryWeapon_Flamethrower::Fire() {
    if (engine::Object* placeholder = m_FlamePlaceholder.Get()) placeholder->SetActive(false);
    if (engine::Object* flame = m_Flame.Get()) flame->SetActive(true);
    // The full time is assigned, not added: a release with 1 s left of 3 gives 3 s again, not 4.
    m_AttackTimer = m_AttackDuration;
}

void cPlayerSecondaryWeapon_Flamethrower::OnFrame() {
    // A timer at or below zero means that nothing burns, so the ending below runs once per burn.
    if (m_AttackTimer <= 0) return;
    m_AttackTimer -= engine::Time::Delta();
    cGameplayScreen* hud = Core::GameplayScreen.Get();
    // The bar drains with the time left: 1.5 s of 3 shows as 0.5. The test on the duration avoids
    // a division by zero.
    if (hud && m_AttackDuration > 0) hud->RefreshSecondaryAttackProgress(m_AttackTimer / m_AttackDuration);
    if (m_AttackTimer > 0) return;
    if (engine::Object* flame = m_Flame.Get()) flame->SetActive(false);
    if (cFlameTrigger* trigger = m_FlameTrigger.Get()) trigger->Deactivate();
    if (cPlayerWeapon* gun = GetObject().GetComponentInParent<cPlayerWeapon>()) gun->RefreshSecondaryAttackProgress(0);
    if (cGameStats* stats = Core::GameStats.Get()) {
        // The counters are cleared at the end rather than in Fire, so whatever they gathered
        // during the burn doesn't count towards the next charge.
        stats->ResetStat(cGameStats::eStat::SECONDARY_ATTACK_KILLS);
        stats->ResetStat(cGameStats::eStat::SECONDARY_ATTACK_HITS);
        stats->ResetStat(cGameStats::eStat::SECONDARY_ATTACK_HEADSHOTS);
    }
    sfx::Play(cAudioManager::Sound::ROCKET_LAUNCHED);
    m_SecondaryWeaponActive = false;
}
