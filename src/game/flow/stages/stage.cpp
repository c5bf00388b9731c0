/*
 * Sets up one stage and hands it to the running level. OnCreate reports the stage to the level,
 * Spawn then places it and builds its weapon, obstacles and camera anchor, and ActivateStage
 * points the player, the waves, the helpers and the terrain at it. Spawn has to come before
 * ActivateStage, because the stage index it stores seeds the random sequence started there.
 * Partners are looked up through Core on each use, and a step whose partner is absent is skipped.
 * GetSpawnPointGroup serves waves separately, drawing afresh on each call.
 */
#include "game/flow/stages/stage.h"
#include "game/player/helpers/helpers_manager.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/random/seeded_random.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/terrain/scrolling_terrain.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/flow/waves/wave_context.h"
#include "game/flow/waves/wave_data.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/carriers/player_helicopter.h"
#include "game/player/carriers/player_vehicle.h"
#include "game/player/player.h"
#include "game/player/weapons/player_weapon.h"
#include "game/player/weapons/player_weapon_manager.h"

ENGINE_REGISTER_COMPONENT(cStage)

void cStage::sSpawnPointGroup::Describe(engine::Fields<sSpawnPointGroup>& fields) {
    fields.Add("GroupWeighting", &sSpawnPointGroup::GroupWeighting);
    fields.Add("EnemySpawnPoints", &sSpawnPointGroup::EnemySpawnPoints);
}

// One admitting point is enough, and points whose reference is empty are passed over. A group
// without points admits nothing.
bool cStage::sSpawnPointGroup::CanGroupSpawnEnemy(Enums::eEnemyType enemyType) const {
    return std::any_of(
        EnemySpawnPoints.begin(), EnemySpawnPoints.end(),
        [&](const engine::Ref<cEnemySpawnPoint>& point) { return point && point->CanEnemySpawn(enemyType); });
}

// Fields left out of this list are filled while running: m_StageData and m_StageIndex by Spawn,
// m_PlayerWeapon by CreatePlayerWeapon, the bag by GetSpawnPointGroup.
void cStage::Describe(engine::Fields<cStage>& fields) {
    fields.Add("m_StartAttach", &cStage::m_StartAttach);
    fields.Add("m_EndAttach", &cStage::m_EndAttach);
    fields.Add("m_PlayerTarget", &cStage::m_PlayerTarget);
    fields.Add("m_CameraTargetAnchor_X", &cStage::m_CameraTargetAnchor_X);
    fields.Add("m_CameraTargetAnchor_Y", &cStage::m_CameraTargetAnchor_Y);
    fields.Add("m_CameraTarget", &cStage::m_CameraTarget);
    fields.Add("m_HelpersManager", &cStage::m_HelpersManager);
    fields.Add("m_ScrollingTerrain", &cStage::m_ScrollingTerrain);
    fields.Add("m_FlattenPickupPositions", &cStage::m_FlattenPickupPositions);
    fields.Add("m_SpawnPointGroups", &cStage::m_SpawnPointGroups);
    fields.Add("m_ObstacleSetHolder", &cStage::m_ObstacleSetHolder);
    fields.Add("m_ObstacleSets", &cStage::m_ObstacleSets);
    fields.Add("m_ObstacleSets_DestructibleAB", &cStage::m_ObstacleSets_DestructibleAB);
    fields.Add("m_WatchtowerHolder", &cStage::m_WatchtowerHolder);
    fields.Add("m_WatchtowerBossDisableObjects", &cStage::m_WatchtowerBossDisableObjects);
    fields.Add("m_SupportedSpecialWaves", &cStage::m_SupportedSpecialWaves);
    fields.Add("m_vehicleSpawnPoint", &cStage::m_vehicleSpawnPoint);
}

void cStage::OnCreate() {
    if (cLevel* level = Core::Level.Get()) level->StageLoaded(*this);
}

namespace {
// Without a level or level data the stage counts as NORMAL, so it still gets obstacles and keeps
// its camera anchor where it was authored.
Enums::eLevelType LevelType() {
    const cLevel* level = Core::Level.Get();
    return level && level->m_LevelData ? level->m_LevelData->m_LevelType : Enums::eLevelType::NORMAL;
}
}  // namespace

// The data and index are stored before the helpers run, since PlaceObstacleSet reads both and
// HookCameraAnchor tests the index.
void cStage::Spawn(engine::Vec3 position, std::shared_ptr<cStageData> data, int stageIndex) {
    GetTransform().SetPosition(position);
    m_StageData = std::move(data);
    m_StageIndex = stageIndex;
    CreatePlayerWeapon();
    if (LevelType() != Enums::eLevelType::BASE_ASSAULT) PlaceObstacleSet();
    HookCameraAnchor();
    // Just the first wave entry decides this. The checks for missing data, an empty list and an
    // empty entry must stay ahead of the read of the wave type.
    if (LevelType() == Enums::eLevelType::BOSS && m_StageData && !m_StageData->Waves.empty() && m_StageData->Waves[0] &&
        m_StageData->Waves[0]->m_SpecialWaveType == Enums::eSpecialWaveType::WATCH_TOWER)
        for (const engine::Ref<engine::Object>& object : m_WatchtowerBossDisableObjects)
            if (object) object->SetActive(false);
}

void cStage::CreatePlayerWeapon() {
    const cPlayerWeaponManager* weapons = Core::PlayerWeaponManager.Get();
    engine::Transform* anchor = m_CameraTargetAnchor_X.Get();
    if (!weapons || !anchor) return;
    const auto type = Enums::ePlayerWeapon(weapons->EquippedWeaponType());
    engine::Object* made = engine::Instantiate(weapons->GetPlayerWeaponTemplate(type), anchor);
    // Stays null when no object was made or the made object has no cPlayerWeapon, so users of
    // GetPlayerWeapon have to expect null.
    m_PlayerWeapon = made ? made->GetComponent<cPlayerWeapon>() : nullptr;
}

void cStage::PlaceObstacleSet() {
    engine::Transform* holder = m_ObstacleSetHolder.Get();
    if (!holder || !m_StageData) return;
    const bool destructible = wave_context::IsABActive(cABManager::eABs::SLOWMO_AND_DESTRUCTION);
    // The test group switches to a separate list and a separate forced set; the two kinds are not
    // mixed.
    if (m_StageData->ForceObstacleSet) {
        const engine::TemplateRef& set =
            destructible ? m_StageData->ObstacleSet_DestructibleAB : m_StageData->ObstacleSet;
        // A forced but unset template leaves the stage bare: the return below keeps it from
        // falling through to the random choice.
        if (set) engine::Instantiate(set, holder);
        return;
    }
    const cLevel* level = Core::Level.Get();
    // The chance of a stage without obstacles. At the fallback of 0.25, a roll of 0.2 leaves the
    // stage empty and a roll of 0.6 places a set.
    const float emptyChance = level && level->m_LevelData ? level->m_LevelData->EmptyObstacleChance : 0.25f;
    if (destructible) {
        if (m_ObstacleSets_DestructibleAB.empty() || !(engine::random::Value() > emptyChance)) return;
        // The upper bound is the list size, used as exclusive, so the index stays inside the list.
        // This pick comes from the global source, unlike the seeded one below.
        const int index = engine::random::Range(0, int(m_ObstacleSets_DestructibleAB.size()));
        engine::Instantiate(m_ObstacleSets_DestructibleAB[size_t(index)], holder);
        return;
    }
    if (m_ObstacleSets.empty() || !(engine::random::Value() > emptyChance)) return;
    // The pick is seeded by stage and mission: stage 2 of mission 3 gives 2 + 5 * 3 = 17, so a
    // replay picks the same set from the same list. Whether a set appears at all still hangs on
    // the global roll above.
    SeededRandom random(m_StageIndex + 5 * wave_context::MissionIndex());
    engine::Instantiate(m_ObstacleSets[size_t(random.Next(0, int(m_ObstacleSets.size())))], holder);
}

void cStage::HookCameraAnchor() {
    const Enums::eLevelType type = LevelType();
    engine::Transform* anchor = m_CameraTargetAnchor_Y.Get();
    if (!anchor) return;
    const cLevel* level = Core::Level.Get();
    engine::Transform* carrierAnchor = nullptr;
    if (Enums::IsHelicopterLevel(type)) {
        // In helicopter levels stage 0 alone ties its anchor to the carrier; later stages switch
        // theirs off.
        if (m_StageIndex != 0) {
            anchor->GetObject().SetActive(false);
            return;
        }
        const cPlayerHelicopter* helicopter = level ? level->m_PlayerHelicopter.Get() : nullptr;
        carrierAnchor = helicopter ? helicopter->m_CameraTargetAnchor.Get() : nullptr;
    } else if (type == Enums::eLevelType::CAR_CHASE) {
        const cPlayerVehicle* vehicle = level ? level->m_PlayerVehicle.Get() : nullptr;
        carrierAnchor = vehicle ? vehicle->m_CameraTargetAnchor.Get() : nullptr;
    }
    // Other level types, and a carrier that is missing or has no anchor, end here with the stage's
    // own anchor untouched.
    if (!carrierAnchor) return;
    anchor->SetParent(carrierAnchor, false);
    // Zero offset and no rotation put the anchor exactly on the carrier's, whatever its authored
    // pose was, so it moves and turns with the carrier.
    anchor->SetLocalPosition(engine::Vec3(0));
    anchor->SetLocalRotation(engine::math::Identity());
}

void cStage::ActivateStage() {
    // Restarts the shared stage sequence on every activation. Stage 2 of mission 3 seeds with 2 +
    // 10 * 3 = 32, so draws do not depend on how many were made in earlier stages.
    Core::StageRandom = SeededRandom(m_StageIndex + 10 * wave_context::MissionIndex());
    if (cScrollingTerrain* terrain = m_ScrollingTerrain.Get()) terrain->StartScrolling();
    if (cHelpersManager* helpers = m_HelpersManager.Get()) helpers->Activate();
    if (cPlayer* player = Core::Player.Get()) player->SetStage(this);
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->SetStage(*this);
}

cPlayerWeapon* cStage::GetPlayerWeapon() const { return m_PlayerWeapon.Get(); }

// The result points into m_SpawnPointGroups, so it holds only while that vector is unchanged. Null
// means that the stage has no groups.
const cStage::sSpawnPointGroup* cStage::GetSpawnPointGroup(const cWaveData& data) {
    if (m_SpawnPointGroups.empty()) return nullptr;
    m_SpawnPointGroupBag.Clear();
    for (size_t i = 0; i < m_SpawnPointGroups.size(); ++i) {
        const sSpawnPointGroup& group = m_SpawnPointGroups[i];
        // Different points may cover different kinds: one point for the first and another for the
        // second make the group eligible. A wave with no entries is hosted by every group.
        const bool hostsAll = std::all_of(data.WaveEnemies.begin(), data.WaveEnemies.end(),
                                          [&](const auto& entry) { return group.CanGroupSpawnEnemy(entry.EnemyType); });
        if (hostsAll) m_SpawnPointGroupBag.Add(int(i), group.GroupWeighting);
    }
    const int index = m_SpawnPointGroupBag.GetNext(false);
    // The clamp keeps an index from outside the list usable; a negative one becomes group 0.
    return &m_SpawnPointGroups[size_t(std::clamp(index, 0, int(m_SpawnPointGroups.size()) - 1))];
}

// Following the Y anchor makes the shooting camera ride along with the helicopter or car wherever
// HookCameraAnchor has attached it.
void cStage::SetCameraTargets() {
    cCameraManager* cameras = Core::CameraManager.Get();
    if (!cameras) return;
    cameras->LookAt(Enums::eCameraType::SHOOTING, m_CameraTarget.Get());
    cameras->Follow(Enums::eCameraType::SHOOTING, m_CameraTargetAnchor_Y.Get());
}
