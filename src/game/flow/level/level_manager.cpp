#include "game/flow/level/level_manager.h"

#include "engine/content/templates.h"
#include "engine/render/light.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cLevelManager)

void cLevelManager::sLevel::Describe(engine::Fields<sLevel>& fields) {
    fields.Add("LevelType", &sLevel::LevelType);
    fields.Add("LevelData", &sLevel::LevelData);
    fields.Add("LevelTitle", &sLevel::LevelTitle);
}

void cLevelManager::sLevelGroup::Describe(engine::Fields<sLevelGroup>& fields) {
    fields.Add("Onboarding", &sLevelGroup::Onboarding);
    fields.Add("Levels", &sLevelGroup::Levels);
}

void cLevelManager::sZone::Describe(engine::Fields<sZone>& fields) {
    fields.Add("Zone", &sZone::Zone);
    fields.Add("Night", &sZone::Night);
}

void cLevelManager::sLevelTemplate::Describe(engine::Fields<sLevelTemplate>& fields) {
    fields.Add("Level", &sLevelTemplate::Level);
}

void cLevelManager::sStage::Describe(engine::Fields<sStage>& fields) {
    fields.Add("SceneName", &sStage::SceneName);
    fields.Add("m_StageVarietyAB", &sStage::m_StageVarietyAB);
    fields.Add("MinLevelUnlock", &sStage::MinLevelUnlock);
    fields.Add("Weighting", &sStage::Weighting);
    fields.Add("m_LevelTypesSupported", &sStage::m_LevelTypesSupported);
    fields.Add("DisableStage", &sStage::DisableStage);
}

void cLevelManager::sLightingSettings::Describe(engine::Fields<sLightingSettings>& fields) {
    fields.Add("AmbientIntensity", &sLightingSettings::AmbientIntensity);
    fields.Add("BackgroundTint", &sLightingSettings::BackgroundTint);
    fields.Add("BackgroundBlend", &sLightingSettings::BackgroundBlend);
    fields.Add("MainLightColor", &sLightingSettings::MainLightColor);
    fields.Add("MainLightIntensity", &sLightingSettings::MainLightIntensity);
}

void cLevelManager::Describe(engine::Fields<cLevelManager>& fields) {
    fields.Add("m_UseTestLevel", &cLevelManager::m_UseTestLevel);
    fields.Add("m_TestLevelData", &cLevelManager::m_TestLevelData);
    fields.Add("m_TestZone", &cLevelManager::m_TestZone);
    fields.Add("m_LevelGroups", &cLevelManager::m_LevelGroups);
    fields.Add("m_BossLevelsAB_LevelGroups", &cLevelManager::m_BossLevelsAB_LevelGroups);
    fields.Add("m_BossLevelsAB_BossLevels", &cLevelManager::m_BossLevelsAB_BossLevels);
    fields.Add("m_AlternateProgression_LevelGroups", &cLevelManager::m_AlternateProgression_LevelGroups);
    fields.Add("m_AlternateProgression_BossLevels", &cLevelManager::m_AlternateProgression_BossLevels);
    fields.Add("m_AlternateProgression_ZoneOrder", &cLevelManager::m_AlternateProgression_ZoneOrder);
    fields.Add("m_ZoneOrder", &cLevelManager::m_ZoneOrder);
    fields.Add("m_LevelVarietyUnlockLevel", &cLevelManager::m_LevelVarietyUnlockLevel);
    fields.Add("m_LevelVarietyUnlockLevel_BossAB", &cLevelManager::m_LevelVarietyUnlockLevel_BossAB);
    fields.Add("m_Levels", &cLevelManager::m_Levels);
    fields.Add("m_Stages", &cLevelManager::m_Stages);
    fields.Add("m_WatchtowerTemplate", &cLevelManager::m_WatchtowerTemplate);
    fields.Add("m_WatchtowerTemplate_Urban", &cLevelManager::m_WatchtowerTemplate_Urban);
    fields.Add("m_WatchtowerBossTemplate", &cLevelManager::m_WatchtowerBossTemplate);
    fields.Add("m_WatchtowerBossTemplate_Urban", &cLevelManager::m_WatchtowerBossTemplate_Urban);
    fields.Add("m_DayLighting", &cLevelManager::m_DayLighting);
    fields.Add("m_NightLighting", &cLevelManager::m_NightLighting);
    fields.Add("m_MainLightSource", &cLevelManager::m_MainLightSource);
    fields.Add("m_SkyBox", &cLevelManager::m_SkyBox);
}

void cLevelManager::OnCreate() { Core::LevelManager = this; }

void cLevelManager::OnFrame() {}

void cLevelManager::TrySpawnLevel() {
    // SKELETON
}

void cLevelManager::IncrementLevel() {
    // SKELETON
}

int cLevelManager::GetLevelIndex() const {
    return 0;  // SKELETON
}

std::shared_ptr<cLevelData> cLevelManager::GetLevelData(int) {
    return nullptr;  // SKELETON
}

const cLevelManager::sLevel& cLevelManager::GetBossLevel(int) const {
    static const sLevel none;
    return none;  // SKELETON
}

int cLevelManager::GetChapterNumber(int) const {
    return 0;  // SKELETON
}

const cLevelManager::sZone& cLevelManager::GetZone(int) const {
    static const sZone none;
    return none;  // SKELETON
}

const cLevelManager::sZone& cLevelManager::GetZone() const {
    return GetZone(0);  // SKELETON
}

const cLevelManager::sZone& cLevelManager::GetZone(Enums::eZone) const {
    return GetZone(0);  // SKELETON
}

int cLevelManager::GetZoneIndex() const {
    return 0;  // SKELETON
}

std::string cLevelManager::GetZoneName() const {
    return "SAND";  // SKELETON
}

int cLevelManager::GetNumberOfLevels(int) const {
    return 0;  // SKELETON
}

int cLevelManager::GetLevelGroupIndex(int) const {
    return 0;  // SKELETON
}

void cLevelManager::SpawnLevel() {
    // SKELETON
}

engine::TemplateRef cLevelManager::GetLevelTemplate() {
    return {};  // SKELETON
}

std::string cLevelManager::GetStageSceneName(Enums::eLevelType, bool) {
    return {};  // SKELETON
}

std::string cLevelManager::GetStageSceneName(const std::string&) {
    return {};  // SKELETON
}

void cLevelManager::ApplyLightingSetting(const sLightingSettings&) {
    // SKELETON
}

bool cLevelManager::IsInHelicopter() const {
    return false;  // SKELETON
}

int cLevelManager::GetVarietyUnlockLevel() const {
    return m_LevelVarietyUnlockLevel;  // SKELETON
}
