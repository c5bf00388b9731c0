// One firing position of a level, the root of a stage scene: where it joins
// its neighbours, where the player stands and aims, where enemies appear,
// and the obstacle sets and helpers it brings. The running level places it
// when its scene has loaded and activates it when the player gets there.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/enemy_type.h"
#include "game/common/special_wave_type.h"
#include "game/core/random/shuffle_bag.h"

class cStageData;
class cWaveData;
class cEnemySpawnPoint;
class cHelpersManager;
class cPlayerWeapon;
class cScrollingTerrain;
namespace engine {
class Object;
class Transform;
template <typename T>
class Fields;
}  // namespace engine

class cStage : public engine::Component {
    ENGINE_COMPONENT(cStage)
public:
    // Spawn points that serve a wave together, and how often the group is drawn.
    struct sSpawnPointGroup {
        static void Describe(engine::Fields<sSpawnPointGroup>& fields);
        bool CanGroupSpawnEnemy(Enums::eEnemyType enemyType) const;
        int GroupWeighting = 1;
        std::vector<engine::Ref<cEnemySpawnPoint>> EnemySpawnPoints;
    };

    static void Describe(engine::Fields<cStage>& fields);

    void Spawn(engine::Vec3 position, std::shared_ptr<cStageData> data, int stageIndex);
    void ActivateStage();
    cPlayerWeapon* GetPlayerWeapon() const;
    // The group a wave spawns from: a weighted draw among the groups that
    // admit every kind of the wave; group 0 when none does.
    const sSpawnPointGroup* GetSpawnPointGroup(const cWaveData& data);
    void SetCameraTargets();
    bool HardStage() const { return m_HardStage; }
    void SetHardStage(bool hard) { m_HardStage = hard; }

    std::shared_ptr<cStageData> m_StageData;
    int m_StageIndex = 0;
    engine::Ref<engine::Transform> m_StartAttach;
    engine::Ref<engine::Transform> m_EndAttach;
    engine::Ref<engine::Transform> m_PlayerTarget;
    engine::Ref<engine::Transform> m_CameraTargetAnchor_X;
    engine::Ref<engine::Transform> m_CameraTargetAnchor_Y;
    engine::Ref<engine::Transform> m_CameraTarget;
    engine::Ref<cHelpersManager> m_HelpersManager;
    bool m_FlattenPickupPositions = true;
    engine::Ref<cPlayerWeapon> m_PlayerWeapon;
    std::vector<sSpawnPointGroup> m_SpawnPointGroups;
    cShuffleBag<int> m_SpawnPointGroupBag;
    engine::Ref<engine::Transform> m_ObstacleSetHolder;
    std::vector<engine::TemplateRef> m_ObstacleSets;
    std::vector<engine::TemplateRef> m_ObstacleSets_DestructibleAB;
    engine::Ref<engine::Transform> m_WatchtowerHolder;
    std::vector<engine::Ref<engine::Object>> m_WatchtowerBossDisableObjects;
    std::vector<Enums::eSpecialWaveType> m_SupportedSpecialWaves;
    bool m_HardStage = false;
    engine::Ref<cScrollingTerrain> m_ScrollingTerrain;
    engine::Ref<cEnemySpawnPoint> m_vehicleSpawnPoint;

private:
    void OnCreate() override;
    void CreatePlayerWeapon();
    void PlaceObstacleSet();
    void HookCameraAnchor();
};
