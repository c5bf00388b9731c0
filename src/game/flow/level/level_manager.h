// Turns the mission index into a level. Holds the catalogue (level groups,
// boss levels, zone order, level templates, stage scenes, lighting), answers
// which level data, chapter and zone a mission has, runs the loader that
// unloads the last level and spawns the next, lights the zone by day or
// night, and advances the mission index when a level is won.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/level_type.h"
#include "game/common/zone.h"
#include "game/flow/level/level_data.h"
#include "game/flow/level/zone_lighting.h"

namespace engine {
class Light;
class Atmosphere;
}  // namespace engine

class cLevelManager : public engine::Component {
    ENGINE_COMPONENT(cLevelManager)
public:
    static constexpr int kOrder = -700;

    ENGINE_NESTED_ENUM(eLoadingState, NONE = 0, SHOW_UI = 1, UNLOAD_LEVEL = 2, UNLOADING_LEVEL = 3, LOAD_LEVEL = 4,
                       LOADING_LEVEL = 5, HIDE_UI = 6)

    struct sLevel {
        static void Describe(engine::Fields<sLevel>& fields);
        Enums::eLevelType LevelType = Enums::eLevelType::NORMAL;
        engine::DataRef<cLevelData> LevelData;  // may be empty for a BOSS entry
        std::string LevelTitle;
    };
    struct sLevelGroup {
        static void Describe(engine::Fields<sLevelGroup>& fields);
        bool Onboarding = false;  // skipped after the first pass
        std::vector<sLevel> Levels;
    };
    struct sZone {
        static void Describe(engine::Fields<sZone>& fields);
        Enums::eZone Zone = Enums::eZone::SAND;
        bool Night = false;
    };
    struct sLevelTemplate {
        static void Describe(engine::Fields<sLevelTemplate>& fields);
        engine::TemplateRef Level;  // a template carrying a cLevel
    };
    struct sStage {
        static void Describe(engine::Fields<sStage>& fields);
        std::string SceneName;
        bool m_StageVarietyAB = false;
        int MinLevelUnlock = 1;  // 1-based level number
        int Weighting = 1;       // tickets in the draw
        std::vector<Enums::eLevelType> m_LevelTypesSupported;
        bool DisableStage = false;
    };
    struct sLightingSettings {
        static void Describe(engine::Fields<sLightingSettings>& fields);
        float AmbientIntensity = 1;
        engine::Color BackgroundTint{1, 1, 1, 1};
        float BackgroundBlend = 0;
        engine::Color MainLightColor{1, 1, 1, 1};
        float MainLightIntensity = 1;
    };

    static void Describe(engine::Fields<cLevelManager>& fields);

    // Set by the debug page: a won level does not advance the mission index.
    static inline bool m_RepeatSelectedLevel = false;

    void TrySpawnLevel();
    void IncrementLevel();
    int GetLevelIndex() const;
    std::shared_ptr<cLevelData> GetLevelData(int levelIndex);
    const sLevel& GetBossLevel(int levelIndex) const;
    int GetChapterNumber(int levelIndex) const;
    const sZone& GetZone(int chapterIndex) const;
    const sZone& GetZone() const;
    const sZone& GetZone(Enums::eZone zone) const;
    int GetZoneIndex() const;
    std::string GetZoneName() const;
    // The zone the level on show is dressed as: the narrative choice where it
    // applies, else the zone order's (the level itself keeps the latter).
    Enums::eZone GetDressedZone() const { return m_DressedZone; }
    int GetNumberOfLevels(int groupIndex) const;
    int GetLevelGroupIndex(int levelIndex) const;
    void SpawnLevel();
    engine::TemplateRef GetLevelTemplate();
    std::string GetStageSceneName(Enums::eLevelType levelType, bool variedStage);
    std::string GetStageSceneName(const std::string& stage);
    void ApplyLightingSetting(const sLightingSettings& settings);
    bool IsInHelicopter() const;
    void SetLoadingState(eLoadingState state) { m_LoadingState = state; }
    eLoadingState GetLoadingState() const { return m_LoadingState; }
    // The variety unlock level in use (the boss-test one under the boss tests).
    int GetVarietyUnlockLevel() const;

    bool m_UseTestLevel = false;
    engine::DataRef<cLevelData> m_TestLevelData;
    sZone m_TestZone;
    std::vector<sLevelGroup> m_LevelGroups;
    std::vector<sLevelGroup> m_BossLevelsAB_LevelGroups;
    std::vector<sLevel> m_BossLevelsAB_BossLevels;
    std::vector<sLevelGroup> m_AlternateProgression_LevelGroups;
    std::vector<sLevel> m_AlternateProgression_BossLevels;
    std::vector<sZone> m_AlternateProgression_ZoneOrder;
    std::vector<sZone> m_ZoneOrder;
    int m_LevelVarietyUnlockLevel = 24;
    int m_LevelVarietyUnlockLevel_BossAB = 30;
    std::vector<sLevelTemplate> m_Levels;
    std::vector<sStage> m_Stages;
    engine::TemplateRef m_WatchtowerTemplate;
    engine::TemplateRef m_WatchtowerTemplate_Urban;
    engine::TemplateRef m_WatchtowerBossTemplate;
    engine::TemplateRef m_WatchtowerBossTemplate_Urban;
    sLightingSettings m_DayLighting;
    sLightingSettings m_NightLighting;
    // A car chase looks down a long stretch of bright ground: at night it
    // takes a darker grading of its own, so that the road and the chasers
    // stand out instead of washing out to grey.
    sLightingSettings m_NightCarChaseLighting;
    engine::Ref<engine::Light> m_MainLightSource;
    engine::Ref<engine::Atmosphere> m_SkyBox;  // our sky stands in for the sky materials
    int m_CurrentZone = 0;
    eLoadingState m_LoadingState = eLoadingState::NONE;

private:
    Enums::eZone m_DressedZone = Enums::eZone::SAND;
    sZoneSun m_ZoneSun;  // the sun of the zone being played, before the day or night record
    void OnCreate() override;
    void OnFrame() override;
    void ChooseLists();
    void StepLoader();
    // The walk through the groups: the entry of a level index and its group.
    const sLevel* FindLevel(int levelIndex, int* groupIndex) const;
    bool NarrativeZoneInUse() const;
};
