/*
 * Holds integer counters in one array indexed by eStat and turns some of them into the charge of
 * the secondary weapon. A counted hit or kill passes the blocking rules, raises its counter, is
 * weighed into a progress value, shown on the HUD and the gun, and may activate the weapon.
 * LevelStart clears the charge counters, while LevelComplete folds the shots of the level into the
 * last, total, highest and lowest figures. Other objects are looked up through Core at the time of
 * use, so a missing one is tolerated.
 */
#include "game/core/stats/game_stats.h"

#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/player/player.h"
#include "game/player/secondary/player_secondary_weapon.h"
#include "game/player/weapons/player_weapon.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cGameStats)

void cGameStats::OnCreate() {
    Core::GameStats = engine::Ref<cGameStats>(this);
    m_Stats.fill(0);
}

void cGameStats::IncreaseStat(eStat stat, int amount) {
    // An index outside the array, COUNT included, is ignored here and reads as 0 in GetStat.
    if (Valid(stat)) m_Stats[size_t(stat)] += amount;
}

int cGameStats::GetStat(eStat stat) const { return Valid(stat) ? m_Stats[size_t(stat)] : 0; }

void cGameStats::ResetStat(eStat stat) {
    if (Valid(stat)) m_Stats[size_t(stat)] = 0;
}

void cGameStats::ResetStats() { m_Stats.fill(0); }

// The ammunition counters are left alone; AMMO_USED_CURRENT_LEVEL goes back to zero in
// LevelComplete.
void cGameStats::LevelStart() {
    ResetStat(eStat::SECONDARY_ATTACK_KILLS);
    ResetStat(eStat::SECONDARY_ATTACK_HITS);
    ResetStat(eStat::SECONDARY_ATTACK_HEADSHOTS);
    ShowProgress(0);
}

void cGameStats::LevelComplete() {
    auto& stats = m_Stats;
    // Copied before the counter is cleared, because the records and the total below still need the
    // figure.
    const int last = stats[size_t(eStat::AMMO_USED_CURRENT_LEVEL)];
    stats[size_t(eStat::AMMO_USED_LAST_LEVEL)] = last;
    stats[size_t(eStat::AMMO_USED_CURRENT_LEVEL)] = 0;
    stats[size_t(eStat::LEVELS_COMPLETE)] += 1;

    // The mission index has already moved past the level just won.
    const auto* saves = Core::SaveDataManager.Get();
    const int levelNumber = (saves ? saves->GetMissionIndex() : 0) + 1;
    int& highest = stats[size_t(eStat::AMMO_USAGE_HIGHEST_AMOUNT)];
    if (highest < last || highest == 0) {
        highest = last;
        stats[size_t(eStat::AMMO_USAGE_HIGHEST_LEVEL)] = levelNumber;
    }
    // 0 counts as "not set yet", so a level won without a shot is replaced
    // by the next one.
    int& lowest = stats[size_t(eStat::AMMO_USAGE_LOWEST_AMOUNT)];
    if (last < lowest || lowest == 0) {
        lowest = last;
        stats[size_t(eStat::AMMO_USAGE_LOWEST_LEVEL)] = levelNumber;
    }
    stats[size_t(eStat::AMMO_USED_TOTAL)] += last;
}

float cGameStats::GetSecondaryAttackProgress() const {
    const cSettings* settings = Core::Settings.Get();
    const cSettings defaults;
    const cSettings& tuning = settings ? *settings : defaults;
    const float kills = float(GetStat(eStat::SECONDARY_ATTACK_KILLS));
    const float hits = float(GetStat(eStat::SECONDARY_ATTACK_HITS));
    const float headshots = float(GetStat(eStat::SECONDARY_ATTACK_HEADSHOTS));
    // With the default weights, 20 kills, 30 hits and 5 headshots give 20 + 15 + 5 = 40 points,
    // and 40 / 50 is a progress of 0.8.
    const float points = tuning.m_SecondaryAttackKills * kills + tuning.m_SecondaryAttackHit * hits +
                         tuning.m_SecondaryAttackHeadshots * headshots;
    return points / tuning.m_SecondaryAttackFullCharge;
}

// A missing save manager, game manager or secondary weapon counts as blocked. So does the first
// mission, index 0, and the time while the secondary weapon is active, which keeps its own kills
// from charging it again.
bool cGameStats::ChargeBlocked() {
    using Enums::eLevelType;
    const cLevel* level = Core::Level.Get();
    const eLevelType type = level ? level->GetLevelType() : eLevelType::NORMAL;
    if (type == eLevelType::SNIPER || type == eLevelType::HELICOPTER) return true;
    const auto* saves = Core::SaveDataManager.Get();
    if (!saves || saves->GetMissionIndex() == 0) return true;
    const cGameManager* game = Core::GameManager.Get();
    if (!game || game->GetState() != cGameManager::eState::GAMEPLAY) return true;
    const cPlayerSecondaryWeapon* secondary = StageSecondaryWeapon();
    if (!secondary || secondary->m_SecondaryWeaponActive) return true;
    return type == eLevelType::AIR_FIGHT || type == eLevelType::BASE_ASSAULT;
}

// Follows player, stage, gun and secondary weapon in turn; a null at one link makes the result
// null.
cPlayerSecondaryWeapon* cGameStats::StageSecondaryWeapon() {
    const cPlayer* player = Core::Player.Get();
    const cStage* stage = player ? player->m_Stage.Get() : nullptr;
    const cPlayerWeapon* weapon = stage ? stage->m_PlayerWeapon.Get() : nullptr;
    return weapon ? weapon->GetSecondaryWeapon() : nullptr;
}

void cGameStats::IncreaseSecondaryAttackStat(eStat stat, int amount) {
    // Leaves before the display is touched, so a refresh with amount 0 has no effect while
    // charging is blocked.
    if (ChargeBlocked()) return;
    IncreaseStat(stat, amount);
    const float charge = GetSecondaryAttackProgress();
    ShowProgress(charge);
    // While the player runs between stages the full charge waits for the
    // next counted event after the run.
    const cPlayer* player = Core::Player.Get();
    if (charge < 1 || (player && player->m_Moving)) return;
    // Activation does not clear the counters here, so the progress stays at 1 or more until they
    // are reset.
    if (cPlayerSecondaryWeapon* secondary = StageSecondaryWeapon()) secondary->Activate();
}

void cGameStats::ShowProgress(float progress) const {
    // The HUD and the gun are updated independently, so either may be absent.
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->RefreshSecondaryAttackProgress(progress);
    const cPlayer* player = Core::Player.Get();
    const cStage* stage = player ? player->m_Stage.Get() : nullptr;
    if (cPlayerWeapon* weapon = stage ? stage->m_PlayerWeapon.Get() : nullptr)
        weapon->RefreshSecondaryAttackProgress(progress);
}
