/*
 * Runs a base's floors from the last list entry down to the first. The level's loading event
 * builds all the sets, hides them and opens the top one; from then on each frame polls the current
 * floor and steps down when it is cleared. The current floor index is the shared state: progress
 * is derived from it, and it ends at -1. Opening a floor also carries the helicopter's path along.
 */
#include "game/flow/obstacles/enemy_base.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/flow/level/level.h"
#include "game/flow/obstacles/obstacle_generator.h"
#include "game/flow/paths/helicopter_path.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/player.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cEnemyBase)

namespace {
constexpr float kPathHeight = 30;  // the helicopter circles this far above the open floor
}

void cEnemyBase::Describe(engine::Fields<cEnemyBase>& fields) {
    fields.Add("m_ObstaclesSteps", &cEnemyBase::m_ObstaclesSteps);
    fields.Add("m_HelicopterPath", &cEnemyBase::m_HelicopterPath);
}

// The listener holds a Ref instead of a bare pointer and checks it when called, so a base that is
// gone by then is skipped.
void cEnemyBase::OnCreate() {
    engine::Ref<cEnemyBase> self = this;
    m_LoadingListener = cLevel::SubscribeLoadingStateChanged([self](cLevel::eLoadingState state) {
        if (state != cLevel::eLoadingState::COMPLETE) return;
        if (cEnemyBase* base = self.Get()) base->PrepareFloors();
    });
}

void cEnemyBase::OnDestroy() {
    if (m_LoadingListener >= 0) cLevel::UnsubscribeLoadingStateChanged(m_LoadingListener);
    m_LoadingListener = -1;
}

// Every set is made and hidden before the top floor opens, so only one floor's set is shown at the
// start. With three floors the index begins at 2; with none it is -1 and nothing opens.
void cEnemyBase::PrepareFloors() {
    m_CurrentFloorIndex = int(m_ObstaclesSteps.size()) - 1;
    for (auto& step : m_ObstaclesSteps) {
        cObstacleGenerator* floor = step.Get();
        if (!floor) continue;
        floor->GenerateObstacle();
        if (engine::Object* set = floor->Obstacle()) set->SetActive(false);
    }
    if (m_CurrentFloorIndex >= 0) ActivateFloor(m_CurrentFloorIndex, true);
}

// Does not change m_CurrentFloorIndex; callers set it first. An index out of range or a lost
// generator is ignored, and without a path the floor still opens.
void cEnemyBase::ActivateFloor(int index, bool initial) {
    if (index < 0 || index >= int(m_ObstaclesSteps.size())) return;
    cObstacleGenerator* floor = m_ObstaclesSteps[size_t(index)].Get();
    if (!floor) return;
    if (engine::Object* set = floor->Obstacle()) set->SetActive(true);
    floor->DestroyExteriorWalls();
    cHelicopterPath* path = m_HelicopterPath.Get();
    if (!path) return;
    path->GetTransform().SetPosition(floor->GetTransform().Position() + engine::Vec3{0, kPathHeight, 0});
    if (initial) {
        // On the first opening the floor's index doubles as the waypoint index; SetIndexTo clamps
        // it if the path has fewer points.
        path->SetIndexTo(index);
        return;
    }
    // A loop that lost its waypoints gets its fallback ones before the search.
    path->GetPathPoint();
    const cPlayer* player = Core::Player.Get();
    const engine::Vec3 from = player ? player->GetTransform().Position() : path->GetTransform().Position();
    // On later floors the loop is picked up near the player, or near the path's own new position
    // if there is no player.
    path->SetIndexTo(path->GetClosestPointIndexToPoint(from));
}

// With three floors: index 2 gives 0, index 1 gives 1/3, and -1 gives 1. A base without floors
// reports 1, which also avoids dividing by zero.
float cEnemyBase::Progress() const {
    const int floors = int(m_ObstaclesSteps.size());
    if (floors == 0) return 1;
    return float(floors - 1 - m_CurrentFloorIndex) / float(floors);
}

// Steps down at most one floor per call, so a row of empty floors takes one call each. Once the
// index is -1 the range check makes further calls do nothing.
void cEnemyBase::UpdateFloors(int enemiesLeft) {
    if (m_CurrentFloorIndex < 0 || m_CurrentFloorIndex >= int(m_ObstaclesSteps.size())) return;
    const cObstacleGenerator* floor = m_ObstaclesSteps[size_t(m_CurrentFloorIndex)].Get();
    // A floor that lost its generator, or was given no set, counts as cleared:
    // a floor nobody can clear would hold the base up for good.
    const bool cleared = !floor || !floor->Obstacle() || floor->IsObstacleDestroyed();
    if (!cleared || enemiesLeft > 0) return;
    m_CurrentFloorIndex--;
    if (m_CurrentFloorIndex >= 0) ActivateFloor(m_CurrentFloorIndex, false);
}

void cEnemyBase::OnFrame() {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetProgressBar(Progress());
    const cWaveManager* waves = Core::WaveManager.Get();
    // Without a wave manager no enemies are counted, and the structures alone decide.
    UpdateFloors(waves ? waves->NbEnemies() : 0);
}
