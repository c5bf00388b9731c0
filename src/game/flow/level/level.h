// The level being played. Made from a level template by the level manager,
// it draws its stages from the level data, rolls for a special wave, a
// split path or a varied stage, loads the stage scenes one after another and
// chains them end to start between a start and an end cap. It then runs the
// level stage by stage, ends it by the rule of its type, and keeps the
// tallies the results page reads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/currency.h"
#include "game/common/incremental_upgrade.h"
#include "game/common/level_type.h"
#include "game/common/zone.h"

class cLevelData;
class cStage;
class cStageData;
class cStageEnd;
class cPlayerHelicopter;
class cPlayerVehicle;
namespace engine {
class Transform;
}
namespace Enums {
enum class eEnemyType : int;
}

class cLevel : public engine::Component {
    ENGINE_COMPONENT(cLevel)
public:
    ENGINE_NESTED_ENUM(eLoadingState, NONE = 0, TRY_LOAD_STAGE = 1, LOADING_STAGE = 2, TRY_UNLOAD_STAGE = 3,
                       UNLOADING_STAGE = 4, COMPLETE = 5)

    // The caps of one level type: templates of a cStageEnd each.
    struct StageEnds {
        static void Describe(engine::Fields<StageEnds>& fields);
        Enums::eLevelType LevelType = Enums::eLevelType::NORMAL;
        engine::TemplateRef StartStage;
        engine::TemplateRef EndStage;
    };

    using LoadingListener = std::function<void(eLoadingState)>;
    // Listeners hear every change of the loading state, after it is set.
    static int SubscribeLoadingStateChanged(LoadingListener listener);
    static void UnsubscribeLoadingStateChanged(int id);

    static void Describe(engine::Fields<cLevel>& fields);

    void Spawn(std::shared_ptr<cLevelData> data, Enums::eZone zone);
    void StageLoaded(cStage& stage);
    void Despawn();
    void LevelStart();
    void StageComplete();
    void ChooseSplitPath(bool right);
    void SetCurrentStageHard();
    void SetSplitPathRewards(Enums::eCurrency rewardCurrency, int rewardValue);
    bool CanOfferRevive() const;
    void RegisterHeadshot();
    void RegisterEnemyKill(Enums::eEnemyType enemy);
    // A kill by a crew member (its helper kind) or the drone (DRONE_MINIGUN).
    void RegisterAllyKill(Enums::eIncrementalUpgrade ally) { m_AllyKills[int(ally)]++; }
    void RegisterStructureDestroyed() { m_StructuresDestroyed++; }

    int GetKillCount() const;
    int GetHeadshotCount() const { return m_Headshots; }
    int GetStructuresDestroyed() const { return m_StructuresDestroyed; }
    float GetLevelTime() const { return m_LevelTime; }
    int GetStageIndex() const { return m_StageIndex; }
    int GetTotalStages() const { return int(m_Stages.size()); }  // the stages loaded
    eLoadingState GetState() const { return m_LoadingState; }
    int GetSpecialWaveStage() const { return m_SpecialWaveStage; }
    Enums::eZone GetZone() const { return m_Zone; }
    Enums::eLevelType GetLevelType() const;
    float GetLoadingProgress() const;  // 0 to 1

    std::shared_ptr<cLevelData> m_LevelData;
    Enums::eZone m_Zone = Enums::eZone::SAND;
    eLoadingState m_LoadingState = eLoadingState::NONE;
    int m_TotalStages = 0;
    engine::Vec3 m_StageSpawnPosition{0, 0, 0};
    int m_SpecialWaveStage = -1;
    int m_VariedStage = -1;
    int m_SplitStage = -1;
    std::vector<engine::Ref<cStage>> m_Stages;  // in load order
    std::vector<std::shared_ptr<cStageData>> m_StageDatas;
    int m_StageIndex = 0;
    engine::Ref<cStage> m_CurrentStage;
    engine::Ref<cStageEnd> m_StageEnd;
    std::vector<StageEnds> m_StageEnds;
    engine::TemplateRef m_StageSplitter;
    bool m_RecordLevelTime = false;
    float m_LevelTime = 0;  // s of game time
    int m_Headshots = 0;
    std::map<int, int> m_EnemiesKilled;  // eEnemyType value -> kills
    std::map<int, int> m_AllyKills;      // eIncrementalUpgrade value -> kills by that ally
    int m_StructuresDestroyed = 0;
    engine::Ref<cPlayerHelicopter> m_PlayerHelicopter;
    engine::Ref<cPlayerVehicle> m_PlayerVehicle;
    float m_LoadingProgress = 0;
    bool m_AwardSplitPathsReward = false;
    Enums::eCurrency m_SplitPathsRewardCurrency = Enums::eCurrency::CASH;
    int m_SplitPathsRewardValue = 0;
    std::vector<engine::Ref<engine::Transform>> levelVisuals;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetLoadingState(eLoadingState state);
    void ChooseStages();
    void MakeRolls();
    void UpdateChances();
    void StepLoading();
    void TryLoadStage();
    void PlaceCaps();
    void RescanWalkingGrid();
    void TryUnloadStage();

    // The stage scene being loaded or unloaded, and its progress.
    struct SceneJob;
    std::shared_ptr<SceneJob> m_Loading;
};
