/*
 * Answers which level, chapter and zone belong to a mission, and draws the level template and
 * stage scenes that fit. The mission index from the save data drives it all: walking the level
 * groups gives the catalogue entry, and dividing by the levels per chapter gives the chapter,
 * which picks the zone and the boss level. A saved narrative choice can override the zone. The
 * test lists are copied over the normal ones at creation, so later lookups read a single set.
 * Template and scene draws share Core::LevelRandom, so their order affects the result.
 */
#include "game/flow/level/level_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/render/light.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level.h"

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

// m_CurrentZone, m_LoadingState, the dressed zone and its sun are run-time state and are not
// listed.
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
    fields.Add("m_NightCarChaseLighting", &cLevelManager::m_NightCarChaseLighting);
    fields.Add("m_MainLightSource", &cLevelManager::m_MainLightSource);
    fields.Add("m_SkyBox", &cLevelManager::m_SkyBox);
}

namespace {
// Zone and scene matching is by substring, so zone SAND finds a name such as "Level_Sand_01". An
// empty part matches any text that is not empty.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // std::tolower is undefined for negative values other than EOF, hence the cast through
    // unsigned char.
    auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                             [&](char a, char b) { return lower(a) == lower(b); });
    return found != text.end();
}

// One draw in [0, count) from the level's generator; 0 with nothing to draw.
int Draw(int count) { return count > 0 ? Core::LevelRandom.Next(count) : 0; }
}  // namespace

// The lists are chosen once, here. A test that becomes active later does not change them for this
// component.
void cLevelManager::OnCreate() {
    Core::LevelManager = this;
    ChooseLists();
}

// Overwrites the normal lists in place, so their original contents are gone afterwards. The
// alternative progression wins when several tests are active and replaces groups, boss levels and
// zones together. The boss tests swap the groups alone, as GetBossLevel already reads the boss
// list.
void cLevelManager::ChooseLists() {
    if (ABActive(cABManager::eABs::ALTERNATIVE_PROGRESSION)) {
        m_LevelGroups = m_AlternateProgression_LevelGroups;
        m_BossLevelsAB_BossLevels = m_AlternateProgression_BossLevels;
        m_ZoneOrder = m_AlternateProgression_ZoneOrder;
    } else if (ABActive(cABManager::eABs::BOSS_LEVELS) || ABActive(cABManager::eABs::BOSS_LEVELS_REVIVE)) {
        m_LevelGroups = m_BossLevelsAB_LevelGroups;
    }
}

void cLevelManager::IncrementLevel() {
    // With repeat on, the index stays put and the same mission comes up again.
    if (m_RepeatSelectedLevel) return;
    if (auto* save = Core::SaveDataManager.Get()) save->SaveData().m_Level++;
}

// Without save data this is mission 0, the first level.
int cLevelManager::GetLevelIndex() const {
    auto* save = Core::SaveDataManager.Get();
    return save ? save->GetMissionIndex() : 0;
}

// The base variable holds the number of levels passed so far. Take an onboarding group of 3 and
// two others of 2 each: index 7 passes bases 3, 5 and 7, wraps, skips the onboarding group and
// returns the first level of the second group. The pointer goes into m_LevelGroups and lasts only
// while that list is unchanged. groupIndex is written only on success.
const cLevelManager::sLevel* cLevelManager::FindLevel(int levelIndex, int* groupIndex) const {
    // Every group once, then the non-onboarding groups without end. A
    // catalogue with no playable group after the first pass has no answer.
    bool anyRepeating = std::any_of(m_LevelGroups.begin(), m_LevelGroups.end(), [](const sLevelGroup& group) {
        return !group.Onboarding && !group.Levels.empty();
    });
    if (levelIndex < 0 || m_LevelGroups.empty()) return nullptr;
    int base = 0;
    size_t group = 0;
    bool wrapped = false;
    while (true) {
        const auto& levels = m_LevelGroups[group].Levels;
        if (levelIndex < base + int(levels.size())) {
            if (groupIndex) *groupIndex = int(group);
            return &levels[size_t(levelIndex - base)];
        }
        base += int(levels.size());
        // Onboarding groups are skipped only after the first wrap. The anyRepeating test is what
        // ends the search: without a non-empty repeating group, base would stop growing, or this
        // inner loop would never find a group to stop at.
        do {
            if (++group == m_LevelGroups.size()) {
                group = 0;
                wrapped = true;
                if (!anyRepeating) return nullptr;
            }
        } while (wrapped && m_LevelGroups[group].Onboarding);
    }
}

// Returns the shared asset itself, or null after logging. Callers have to handle null, as
// SpawnLevel does.
std::shared_ptr<cLevelData> cLevelManager::GetLevelData(int levelIndex) {
    const sLevel* entry = FindLevel(levelIndex, nullptr);
    if (!entry) {
        engine::log::Error("Level catalogue has no level for index {}", levelIndex);
        return nullptr;
    }
    std::shared_ptr<cLevelData> data = entry->LevelData.Shared();
    // A BOSS entry may leave its data empty and then takes the boss level of its chapter. Data set
    // on the entry itself has priority.
    if (!data && entry->LevelType == Enums::eLevelType::BOSS) data = GetBossLevel(levelIndex).LevelData.Shared();
    if (!data) {
        engine::log::Error("Level {} has no level data", levelIndex);
        return nullptr;
    }
    // Written into the shared asset, so two entries that use the same data both show the title of
    // whichever was looked up last.
    data->m_LevelTitle = entry->LevelTitle;
    return data;
}

// Boss levels repeat over the chapters: with 3 of them, chapter 4 uses entry 1. The static empty
// entry gives the reference something lasting to point at when the list is empty, and its
// LevelData is empty too.
const cLevelManager::sLevel& cLevelManager::GetBossLevel(int levelIndex) const {
    static const sLevel none;
    if (m_BossLevelsAB_BossLevels.empty()) return none;
    return m_BossLevelsAB_BossLevels[size_t(GetChapterNumber(levelIndex)) % m_BossLevelsAB_BossLevels.size()];
}

// Chapters count from 0: with 4 levels each, indices 0 to 3 are chapter 0 and index 9 is chapter
// 2. A setting of zero or less puts every level in chapter 0 instead of dividing by it.
int cLevelManager::GetChapterNumber(int levelIndex) const {
    auto* settings = Core::Settings.Get();
    int perChapter = settings ? settings->GetLevelsPerChapter() : 4;
    return perChapter > 0 ? levelIndex / perChapter : 0;
}

// True only for the chapter the saved choice was made for, so the choice lapses when the next
// chapter begins. Several callers dereference SaveDataManager straight after a true result and
// rely on the null check here.
bool cLevelManager::NarrativeZoneInUse() const {
    if (!ABActive(cABManager::eABs::LIGHT_NARRATIVE)) return false;
    auto* save = Core::SaveDataManager.Get();
    auto* settings = Core::Settings.Get();
    if (!save || !settings) return false;
    int chapter = GetChapterNumber(GetLevelIndex());
    // The start chapter counts from 1: a setting of 3 first admits chapter index 2.
    return chapter + 1 >= settings->GetLightNarrativeStartChapter() &&
           save->SaveData().m_LightNarrativeChapter == chapter;
}

const cLevelManager::sZone& cLevelManager::GetZone(int chapterIndex) const {
    static const sZone none;
    // The narrative test looks at the current mission, so while it holds, chapterIndex is ignored
    // and any chapter asked for gives the narrative zone.
    if (NarrativeZoneInUse()) return GetZone(Enums::eZone(Core::SaveDataManager->SaveData().m_LightNarrativeZone));
    if (m_ZoneOrder.empty() || chapterIndex < 0) return none;
    return m_ZoneOrder[size_t(chapterIndex) % m_ZoneOrder.size()];
}

const cLevelManager::sZone& cLevelManager::GetZone() const { return GetZone(GetChapterNumber(GetLevelIndex())); }

// The first entry of that zone is returned, along with its Night flag, even if the order lists the
// zone again with another flag. A zone that is not listed logs an error and falls back to the
// first entry.
const cLevelManager::sZone& cLevelManager::GetZone(Enums::eZone zone) const {
    static const sZone none;
    for (const auto& entry : m_ZoneOrder)
        if (entry.Zone == zone) return entry;
    Core::LogError("Failed to find zone: " + std::string(engine::EnumName(zone)));
    return m_ZoneOrder.empty() ? none : m_ZoneOrder.front();
}

// A position in the zone order alone; the narrative choice plays no part. Chapter 5 with 3 zones
// gives 2.
int cLevelManager::GetZoneIndex() const {
    if (m_ZoneOrder.empty()) return 0;
    return GetChapterNumber(GetLevelIndex()) % int(m_ZoneOrder.size());
}

// Outside the narrative case this reads m_CurrentZone, set by SpawnLevel, and not the mission
// index. Stage scenes requested while the level loads therefore match the zone it was spawned
// with.
std::string cLevelManager::GetZoneName() const {
    if (NarrativeZoneInUse())
        return std::string(engine::EnumName(Enums::eZone(Core::SaveDataManager->SaveData().m_LightNarrativeZone)));
    if (m_ZoneOrder.empty()) return std::string(engine::EnumName(Enums::eZone::SAND));
    size_t index = size_t(std::clamp(m_CurrentZone, 0, int(m_ZoneOrder.size()) - 1));
    return std::string(engine::EnumName(m_ZoneOrder[index].Zone));
}

int cLevelManager::GetNumberOfLevels(int groupIndex) const {
    if (groupIndex < 0 || groupIndex >= int(m_LevelGroups.size())) return 0;
    return int(m_LevelGroups[size_t(groupIndex)].Levels.size());
}

// Returns 0 for an index that has no level as well as for one in the first group, so the result
// alone does not show that a level was found.
int cLevelManager::GetLevelGroupIndex(int levelIndex) const {
    int group = 0;
    FindLevel(levelIndex, &group);
    return group;
}

int cLevelManager::GetVarietyUnlockLevel() const {
    bool bossTest = ABActive(cABManager::eABs::BOSS_LEVELS) || ABActive(cABManager::eABs::BOSS_LEVELS_REVIVE);
    return bossTest ? m_LevelVarietyUnlockLevel_BossAB : m_LevelVarietyUnlockLevel;
}

// Asks the level that exists now, not the catalogue; with no level the answer is false.
bool cLevelManager::IsInHelicopter() const {
    auto* level = Core::Level.Get();
    return level && Enums::IsHelicopterLevel(level->GetLevelType());
}

engine::TemplateRef cLevelManager::GetLevelTemplate() {
    std::string zone = GetZoneName();
    std::vector<const sLevelTemplate*> candidates;
    for (const auto& entry : m_Levels)
        if (ContainsIgnoringCase(entry.Level.Name(), zone)) candidates.push_back(&entry);
    if (candidates.empty()) {
        engine::log::Error("No level template for zone {}", zone);
        return {};
    }
    // Draw calls the generator even for a single candidate, so adding or removing calls here would
    // shift the stage draws that follow for the same mission.
    return candidates[size_t(Draw(int(candidates.size())))]->Level;
}

// Each scene that passes the filters goes into the draw as many times as its weight. An empty
// string means that none fitted, and cLevel::TryLoadStage then cuts the level short.
std::string cLevelManager::GetStageSceneName(Enums::eLevelType levelType, bool variedStage) {
    std::string zone = GetZoneName();
    int levelNumber = GetLevelIndex() + 1;
    std::vector<size_t> tickets;
    for (size_t i = 0; i < m_Stages.size(); i++) {
        const sStage& stage = m_Stages[i];
        const auto& types = stage.m_LevelTypesSupported;
        if (stage.DisableStage || !ContainsIgnoringCase(stage.SceneName, zone)) continue;
        if (std::find(types.begin(), types.end(), levelType) == types.end()) continue;
        // The variety flag must match exactly: a varied stage draws only from variety scenes and
        // an ordinary stage never does. MinLevelUnlock counts from 1, so a value of 5 admits
        // mission index 4.
        if (stage.m_StageVarietyAB != variedStage || stage.MinLevelUnlock > levelNumber) continue;
        // Weights 3 and 1 give tickets 0, 0, 0, 1, so the first scene has three chances in four. A
        // weight of zero removes the scene. Negative weights are raised to zero, since the
        // conversion to size_t would otherwise ask for an enormous count.
        tickets.insert(tickets.end(), size_t(std::max(stage.Weighting, 0)), i);
    }
    if (tickets.empty()) {
        engine::log::Error("No stage scene for {} {} (variety {})", zone, engine::EnumName(levelType), variedStage);
        return {};
    }
    return m_Stages[tickets[size_t(Draw(int(tickets.size())))]].SceneName;
}

// Serves stages whose data forces a scene. Only zone, name and weight count here; level type,
// variety, unlock level and DisableStage are not consulted, so it can return a scene that the
// ordinary draw passes over.
std::string cLevelManager::GetStageSceneName(const std::string& stageName) {
    std::string zone = GetZoneName();
    std::vector<size_t> tickets;
    for (size_t i = 0; i < m_Stages.size(); i++) {
        const sStage& stage = m_Stages[i];
        if (!ContainsIgnoringCase(stage.SceneName, zone) || !ContainsIgnoringCase(stage.SceneName, stageName)) continue;
        tickets.insert(tickets.end(), size_t(std::max(stage.Weighting, 0)), i);
    }
    if (tickets.empty()) {
        engine::log::Error("No stage scene named like {} for {}", stageName, zone);
        return {};
    }
    return m_Stages[tickets[size_t(Draw(int(tickets.size())))]].SceneName;
}
