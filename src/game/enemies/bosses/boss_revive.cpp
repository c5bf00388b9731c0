/*
 * Shared boss rules for carrying hit points across a revive, accepting hits and emptying the
 * field, with the wave manager holding the stored snapshot.
 */
#include "game/enemies/bosses/boss_revive.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_context.h"
#include "game/flow/waves/reviveable.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/hp.h"

namespace BossRevive {

std::vector<int> HitPoints(const cHP* hp) { return {hp ? hp->GetHP() : 0}; }

void RestoreHitPoints(cHP* hp, const std::vector<int>& state) {
    if (state.size() != 1) {
        engine::log::Error("Boss revive snapshot has {} values, expected 1; kept full hit points", state.size());
        return;
    }
    if (!hp) return;
    hp->SetHP(state[0]);
    // The fraction is read back from the component, so the bar shows what it actually holds.
    enemies::SetBossBar(hp->GetHPPercentage());
}

void ApplyStored(cEnemy& boss) {
    cWaveManager* waves = Core::WaveManager.Get();
    if (!waves || waves->GetReviveState().empty()) return;
    // An enemy that does not implement IReviveable is left as it spawned.
    if (auto* reviveable = dynamic_cast<IReviveable*>(&boss)) reviveable->SetReviveState(waves->GetReviveState());
}

bool TakesHits(cEnemy& boss) {
    if (!boss.IsAlive() || boss.Despawned()) return false;
    const cHP* hp = boss.m_HP.Get();
    // A boss without hit points still accepts hits; one already at 0 refuses them, even while it
    // counts as alive.
    return !hp || hp->GetHP() > 0;
}

void ClearTheField() {
    cWaveManager* waves = Core::WaveManager.Get();
    if (!waves) return;
    waves->DisableUnlimitedWaves();
    waves->KillAllEnemies();
}

}  // namespace BossRevive
