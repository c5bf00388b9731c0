// The running level's stage chain: loading the stage scenes one at a time,
// placing them end to start between the caps, moving from stage to stage,
// and unloading them again.
#include <algorithm>
#include <memory>

#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/navigation/navigation_grid.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/flow/level/level_manager.h"
#include "game/flow/slowmotion/slow_motion_manager.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/stages/stage_end.h"
#include "game/flow/stages/stage_splitter.h"
#include "game/flow/terrain/scrolling_terrain.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/carriers/player_vehicle.h"
#include "game/player/helpers/helpers_manager.h"
#include "game/player/player.h"

// A scene load or unload in flight; its callback may come after the level
// is gone, so it writes here and not into the level.
struct cLevel::SceneJob {
    bool done = false;
};

namespace {
constexpr float kSplitShift = 35;  // world units along x

void SetGameState(cGameManager::eState state) {
    if (auto* game = Core::GameManager.Get()) game->SetState(state);
}

// Without a game manager this reports LOADING, which StageComplete treats as having left gameplay.
cGameManager::eState GameState() {
    auto* game = Core::GameManager.Get();
    return game ? game->GetState() : cGameManager::eState::LOADING;
}

bool SlowMotionShots() {
    auto* ab = Core::ABManager.Get();
    return ab && ab->IsABActive(cABManager::eABs::SLOWMO_AND_DESTRUCTION);
}

// The kill shot completes the level when it ends or cannot run.
void TryKillShot() {
    if (auto* slowMotion = Core::SlowMotionManager.Get())
        slowMotion->TryActivateSlowMotion();
    else
        SetGameState(cGameManager::eState::LEVEL_COMPLETE);
}

// Places a made object so that its attach point lies on a world position.
void PlaceByAttach(engine::Transform& root, const engine::Transform* attach, const engine::Vec3& onto) {
    // The offset is measured in world space, so the object must already have its final rotation
    // and scale. With the root at z 5, its attach point at z 15 and a target of z 100, the root
    // moves to 90 and the attach point lands on 100. Without an attach point the root itself goes
    // onto the target.
    engine::Vec3 offset = attach ? attach->Position() - root.Position() : engine::Vec3(0);
    root.SetPosition(onto - offset);
}
}  // namespace

void cLevel::OnFrame() {
    StepLoading();
    // The clock runs on engine::Time::Delta and only between LevelStart and the end of play, so
    // loading time is not counted.
    if (m_RecordLevelTime) m_LevelTime += engine::Time::Delta();
}

void cLevel::OnDestroy() { m_RecordLevelTime = false; }

// Advances by at most one state per frame. Loading alternates between TRY_LOAD_STAGE and
// LOADING_STAGE until the caps are placed; unloading alternates between TRY_UNLOAD_STAGE and
// UNLOADING_STAGE until no stage is left.
void cLevel::StepLoading() {
    switch (m_LoadingState) {
        case eLoadingState::TRY_LOAD_STAGE:
            TryLoadStage();
            break;
        case eLoadingState::TRY_UNLOAD_STAGE:
            TryUnloadStage();
            break;
        case eLoadingState::UNLOADING_STAGE:
            m_LoadingProgress = 0;
            if (!m_Loading || m_Loading->done) {
                m_Loading.reset();
                // TryUnloadStage always works on the front stage, so the entry to drop once its
                // job is done is the first.
                if (!m_Stages.empty()) m_Stages.erase(m_Stages.begin());
                SetLoadingState(eLoadingState::TRY_UNLOAD_STAGE);
            }
            break;
        // COMPLETE lasts until the next step, which is the window in which
        // cLevelManager::StepLoader has to notice it.
        case eLoadingState::COMPLETE:
            SetLoadingState(eLoadingState::NONE);
            break;
        case eLoadingState::NONE:
        // Nothing to poll here: StageLoaded moves the state on when the stage reports itself.
        case eLoadingState::LOADING_STAGE:
            break;
    }
}

// Stages load strictly one after another, because each is placed at the end of the one before. The
// number already loaded is also the index of the next, and m_StageDatas must hold an entry for
// every index below m_TotalStages.
void cLevel::TryLoadStage() {
    m_Loading.reset();
    int loaded = int(m_Stages.size());
    if (loaded >= m_TotalStages) {
        PlaceCaps();
        return;
    }
    // The splitter goes in just before the stage with this index. It moves the spawn position to
    // its own end, so that stage follows on from the splitter.
    if (loaded == m_SplitStage && m_StageSplitter) {
        if (auto* made = engine::Instantiate(m_StageSplitter, &GetTransform())) {
            if (auto* splitter = made->GetComponent<cStageSplitter>()) {
                PlaceByAttach(made->GetTransform(), splitter->m_StartAttach.Get(), m_StageSpawnPosition);
                if (auto* end = splitter->m_EndAttach.Get()) m_StageSpawnPosition = end->Position();
            }
        }
    }
    auto* levels = Core::LevelManager.Get();
    const cStageData* data = m_StageDatas[size_t(loaded)].get();
    std::string scene;
    if (levels && data && data->m_ForceStageScene)
        scene = levels->GetStageSceneName(data->m_ForceStageSceneName);
    else if (levels)
        scene = levels->GetStageSceneName(GetLevelType(), m_VariedStage == loaded);
    if (scene.empty()) {
        // Without a scene the stage would never report itself; play the
        // stages that did load.
        engine::log::Error("Stage {} of {} has no scene; the level plays {} stages", loaded + 1,
                           m_LevelData->AssetName(), loaded);
        // Lowering the total lets the level finish with what it has. If the third of four stages
        // has no scene, the total becomes 2 and the end cap goes behind the second.
        m_TotalStages = loaded;
        PlaceCaps();
        return;
    }
    // The callback holds its own share of the job, so it can still write to it after the level has
    // been destroyed.
    auto job = std::make_shared<SceneJob>();
    m_Loading = job;
    // Loads land in the active scene's world; "MainScene" stays the active one.
    engine::scenes::LoadAsync(scene, [job, scene](engine::SceneId id) {
        job->done = true;
        if (id == 0) engine::log::Error("Stage scene {} could not be loaded", scene);
    });
    SetLoadingState(eLoadingState::LOADING_STAGE);
}

// The link between a loaded scene and the chain: places the stage, records it and asks for the
// next. A stage that reports outside LOADING_STAGE, or beyond the total, is logged and left
// unplaced, which keeps m_Stages in step with m_StageDatas.
void cLevel::StageLoaded(cStage& stage) {
    int index = int(m_Stages.size());
    if (m_LoadingState != eLoadingState::LOADING_STAGE || index >= m_TotalStages) {
        engine::log::Error("Stage {} reported itself while no stage was loading", stage.GetObject().Name());
        return;
    }
    // Shifts the spawn point so that the stage's start lies on the end of the chain. With the
    // chain ending at z 100 and a start at local z -50, an unrotated stage spawns at 150 and its
    // start lands on 100.
    if (auto* start = stage.m_StartAttach.Get()) m_StageSpawnPosition -= start->LocalPosition();
    stage.Spawn(m_StageSpawnPosition, m_StageDatas[size_t(index)], index);
    m_Stages.emplace_back(stage);
    // Read after Spawn, because the end's world position is only right once the stage has been
    // moved. Without an end point the next stage would begin at this one's spawn position.
    if (auto* end = stage.m_EndAttach.Get()) m_StageSpawnPosition = end->Position();
    SetLoadingState(eLoadingState::TRY_LOAD_STAGE);
    // Four stages add 0.25 each. Rounding may carry the sum past 1, which GetLoadingProgress caps.
    if (m_TotalStages > 0) m_LoadingProgress += 1.0f / float(m_TotalStages);
}

// Closes the chain and finishes the load. Caps that are missing for the level type are logged but
// do not stop it: the state still becomes COMPLETE and the player is still told.
void cLevel::PlaceCaps() {
    Enums::eLevelType type = GetLevelType();
    auto ends = std::find_if(m_StageEnds.begin(), m_StageEnds.end(),
                             [type](const StageEnds& entry) { return entry.LevelType == type; });
    if (ends == m_StageEnds.end()) {
        engine::log::Error("Level template has no caps for {}", engine::EnumName(type));
    } else {
        // A car chase gets no start cap. For the other types its attach point goes on the world
        // origin, while the end cap goes where the last stage ended.
        if (type != Enums::eLevelType::CAR_CHASE && ends->StartStage) {
            if (auto* made = engine::Instantiate(ends->StartStage, &GetTransform())) {
                auto* cap = made->GetComponent<cStageEnd>();
                PlaceByAttach(made->GetTransform(), cap ? cap->m_AttachPoint.Get() : nullptr, engine::Vec3(0));
            }
        }
        if (ends->EndStage) {
            if (auto* made = engine::Instantiate(ends->EndStage, &GetTransform())) {
                auto* cap = made->GetComponent<cStageEnd>();
                PlaceByAttach(made->GetTransform(), cap ? cap->m_AttachPoint.Get() : nullptr, m_StageSpawnPosition);
                m_StageEnd = cap;
                // The end cap is kept as a level visual; in a car chase LevelStart hands these to
                // the scrolling terrain.
                levelVisuals.emplace_back(made->GetTransform());
            }
        }
    }
    SetLoadingState(eLoadingState::COMPLETE);
    // Only these two types rescan, and only now that all stages are in position, since a scan
    // reads the obstacles where they stand.
    if (type == Enums::eLevelType::NORMAL || type == Enums::eLevelType::BOSS) RescanWalkingGrid();
    if (auto* player = Core::Player.Get()) player->LevelLoaded();
}

void cLevel::RescanWalkingGrid() {
    // The runs between stages go around the obstacle sets just placed: the
    // grid spans the stages, 100 units wide and 100 deep per stage.
    engine::NavigationGrid* grid = engine::NavigationGrid::Main();
    if (!grid) return;
    const float node = grid->NodeSize();
    // Written this way round so that NaN is turned away as well as zero and negative sizes, before
    // the divisions below.
    if (!(node > 0)) return;
    const float stages = float(m_Stages.size());
    // Three stages with a node size of 0.5 give a centre at z 150 and a grid of 200 by 600 nodes.
    grid->SetArea(engine::Vec3(0, 0, 50 * stages), int(100 / node), int(100 * stages / node));
    grid->Scan();
}

// Clears what refers to this level and then only starts the unload. The object itself lives on
// until TryUnloadStage finds no stages left.
void cLevel::Despawn() {
    // Pickups dropped in this level must not outlive it, nor may the last
    // hit, which points at its enemies and structures.
    if (auto* waves = Core::WaveManager.Get()) waves->DespawnAllPickups();
    if (auto* slowMotion = Core::SlowMotionManager.Get()) slowMotion->ClearHitRecord();
    m_RecordLevelTime = false;
    SetLoadingState(eLoadingState::TRY_UNLOAD_STAGE);
}

void cLevel::TryUnloadStage() {
    // Drops references to stages that are already gone, so the front entry used below is a live
    // one.
    m_Stages.erase(std::remove_if(m_Stages.begin(), m_Stages.end(), [](const auto& stage) { return !stage; }),
                   m_Stages.end());
    if (m_Stages.empty()) {
        // The last step of an unload: the level destroys its own object, and the level manager's
        // loader waits for that before it builds the next.
        engine::World::Current().Destroy(GetObject());
        return;
    }
    m_LoadingProgress = 0;
    auto job = std::make_shared<SceneJob>();
    m_Loading = job;
    auto& world = engine::World::Current();
    // The lookup relies on the stage object bearing the same name as its scene.
    const engine::SceneInfo* scene = world.FindScene(m_Stages.front()->GetObject().Name());
    if (scene) {
        engine::scenes::UnloadAsync(scene->id, [job](engine::SceneId) { job->done = true; });
    } else {
        // No scene of that name: the stage goes with its object alone.
        world.Destroy(m_Stages.front()->GetObject());
        // Marked done at once, so this case goes through UNLOADING_STAGE like a real scene unload.
        job->done = true;
    }
    SetLoadingState(eLoadingState::UNLOADING_STAGE);
}

// Reads 1 for certain only while COMPLETE lasts, and falls back to 0 when the state returns to
// NONE, so 0 does not mean that nothing is loaded.
float cLevel::GetLoadingProgress() const {
    switch (m_LoadingState) {
        case eLoadingState::NONE:
        case eLoadingState::TRY_UNLOAD_STAGE:
        case eLoadingState::UNLOADING_STAGE:
            return 0;
        case eLoadingState::COMPLETE:
            return 1;
        default:
            return std::min(1.0f, m_LoadingProgress);
    }
}

// The tallies are cleared before the stage check, so they are reset even if the start fails.
// m_StageIndex is not reset here: play begins at whichever stage it names.
void cLevel::LevelStart() {
    m_Headshots = 0;
    m_StructuresDestroyed = 0;
    for (int type = 0; type < int(Enums::eEnemyType::COUNT); type++) m_EnemiesKilled[type] = 0;
    m_AllyKills.clear();
    if (m_StageIndex >= int(m_Stages.size()) || !m_Stages[size_t(m_StageIndex)]) {
        engine::log::Error("Level started without stage {}", m_StageIndex);
        return;
    }
    m_CurrentStage = m_Stages[size_t(m_StageIndex)];
    if (GetLevelType() == Enums::eLevelType::CAR_CHASE)
        if (auto* terrain = m_CurrentStage->m_ScrollingTerrain.Get()) terrain->AddExtraVisuals(levelVisuals);
    m_CurrentStage->ActivateStage();
    m_RecordLevelTime = true;
    if (GetLevelType() == Enums::eLevelType::CAR_CHASE)
        if (cPlayerVehicle* vehicle = m_PlayerVehicle.Get()) vehicle->CanMove();
}

// Decides what a finished stage means for each level type. Helicopter, convoy, air fight and base
// assault levels end with it; the rest move along the chain until the last stage.
void cLevel::StageComplete() {
    Enums::eLevelType type = GetLevelType();
    auto endLevel = [] {
        if (SlowMotionShots())
            TryKillShot();
        else
            SetGameState(cGameManager::eState::LEVEL_COMPLETE);
    };
    switch (type) {
        case Enums::eLevelType::HELICOPTER:
            endLevel();
            break;
        case Enums::eLevelType::CONVOY: {
            auto* waves = Core::WaveManager.Get();
            // A convoy that was not passed loses the level. Without a wave manager it counts as
            // passed.
            if (waves && !waves->PassedConvoyLevel())
                SetGameState(cGameManager::eState::DEAD);
            else
                endLevel();
            break;
        }
        case Enums::eLevelType::AIR_FIGHT:
        case Enums::eLevelType::BASE_ASSAULT:
            // These types end directly, without the kill shot, even when slow-motion shots are on.
            SetGameState(cGameManager::eState::LEVEL_COMPLETE);
            break;
        default:
            if (m_StageIndex + 1 < int(m_Stages.size())) {
                // The helpers of the stage being left are switched off first, because
                // m_CurrentStage points at the next stage from here on.
                if (auto* left = m_CurrentStage.Get())
                    if (auto* helpers = left->m_HelpersManager.Get()) helpers->Deactivate(true);
                m_StageIndex++;
                m_CurrentStage = m_Stages[size_t(m_StageIndex)];
                if (auto* stage = m_CurrentStage.Get()) stage->ActivateStage();
                if (auto* cameras = Core::CameraManager.Get()) cameras->ShowCamera(Enums::eCameraType::RUNNING);
            } else if (SlowMotionShots()) {
                TryKillShot();
            } else {
                if (type == Enums::eLevelType::NORMAL) UpdateChances();
                SetGameState(cGameManager::eState::LEVEL_COMPLETE);
            }
            break;
    }
    // Moving to the next stage leaves the game in GAMEPLAY and the clock running. It stops only if
    // one of the branches above changed the state.
    if (GameState() != cGameManager::eState::GAMEPLAY) m_RecordLevelTime = false;
}

// Moves the current stage, all later ones and the end cap sideways together, so they stay joined;
// stages already passed do not move. From x 0 the right path lies at 35 and the left at -35. The
// shift adds to the present position, so a second call to the right would end at 70.
void cLevel::ChooseSplitPath(bool right) {
    engine::Vec3 shift(right ? kSplitShift : -kSplitShift, 0, 0);
    for (size_t i = size_t(std::max(m_StageIndex, 0)); i < m_Stages.size(); i++)
        if (auto* stage = m_Stages[i].Get())
            stage->GetTransform().SetPosition(stage->GetTransform().Position() + shift);
    if (auto* end = m_StageEnd.Get()) end->GetTransform().SetPosition(end->GetTransform().Position() + shift);
}
