// Rules on the level catalogue and the end-of-level delays: each would
// otherwise stop a mission from loading or ending without a word.
#include <map>
#include <set>

#include "engine/base/file.h"
#include "engine/base/format.h"
#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/flow/level/level_manager.h"
#include "game/flow/stages/stage.h"
#include "game/flow/stages/stage_data.h"
#include "game/flow/stages/stage_splitter.h"
#include "game/flow/waves/wave_data.h"

namespace {

using engine::content::CheckReport;
// Used both as the name of the template to look up and as the prefix of the report lines.
constexpr const char* kCatalogue = "flow/level_manager";

// Each rule reports on its own and none stops the others, so one run lists everything wrong with
// an entry. The caller's text in where tells the reader which entry it is.
void CheckLevelData(const std::string& where, const cLevelData& data, CheckReport& report) {
    if (data.Stages.empty()) report.Fail(fmt::format("{}: no Stages", where));
    for (const auto& stage : data.Stages)
        if (!stage) report.Fail(fmt::format("{}: an empty Stages entry", where));
    // Onboarding levels are exempt because they play their whole Stages list and never read
    // StageCount. For the rest, (0, 3) and (5, 3) both fail, although the level itself would clamp
    // them into a usable range.
    if (!data.Onboarding && (data.StageCount.x < 1 || data.StageCount.x > data.StageCount.y))
        report.Fail(fmt::format("{}: StageCount must have 1 <= min <= max", where));
    if (data.m_StageDifficultyLevels.empty()) report.Fail(fmt::format("{}: no m_StageDifficultyLevels", where));
    for (const auto& row : data.m_StageDifficultyLevels)
        if (row.WaveCountMultiplier <= 0 || row.SpawnCountMultiplier <= 0 || row.SpawnRateMultiplier <= 0)
            report.Fail(fmt::format("{}: difficulty multipliers must be above 0", where));
    if (data.PickupSpawnTime.y <= 0)
        report.Fail(fmt::format("{}: PickupSpawnTime of 0 drops a pickup on every kill", where));
}

// Every zone played must have a level template and, for every level type
// its missions use, a stage scene that exists.
void CheckZones(const cLevelManager& levels, const std::set<Enums::eLevelType>& types, CheckReport& report) {
    // Case-insensitive substring test, so a scene called Sand_01 matches the zone name SAND. Both
    // strings are taken by value because they are lowercased in place.
    auto contains = [](std::string text, std::string part) {
        for (auto* s : {&text, &part})
            for (char& c : *s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return text.find(part) != std::string::npos;
    };
    // Both zone orders are checked as one list; a zone named in both is simply checked twice.
    std::vector<cLevelManager::sZone> zones = levels.m_ZoneOrder;
    zones.insert(zones.end(), levels.m_AlternateProgression_ZoneOrder.begin(),
                 levels.m_AlternateProgression_ZoneOrder.end());
    for (const auto& zone : zones) {
        std::string name(engine::EnumName(zone.Zone));
        bool templateFound = false;
        // Templates are tied to a zone only by having its name inside their own. The loop does not
        // stop at the first match, so every template that fits the zone is checked.
        for (const auto& entry : levels.m_Levels) {
            if (!contains(entry.Level.Name(), name)) continue;
            // Set before the cLevel test, so a template lacking that component gives one failure
            // about the component and not a second one about a missing template.
            templateFound = true;
            engine::Object* prototype = engine::TemplatePrototype(entry.Level.Name());
            const cLevel* level = prototype ? prototype->GetComponent<cLevel>() : nullptr;
            if (!level) report.Fail(fmt::format("{}: level template {} has no cLevel", kCatalogue, entry.Level.Name()));
            if (level && level->m_StageSplitter) {
                // A fork without its join points would leave the later stages unplaced.
                engine::Object* fork = engine::TemplatePrototype(level->m_StageSplitter.Name());
                const cStageSplitter* splitter = fork ? fork->GetComponent<cStageSplitter>() : nullptr;
                if (!splitter || !splitter->m_StartAttach.Get() || !splitter->m_EndAttach.Get())
                    report.Fail(fmt::format("{}: the split {} needs a cStageSplitter with both attach points",
                                            entry.Level.Name(), level->m_StageSplitter.Name()));
            }
            // Each type in use needs its own m_StageEnds entry. A template without a cLevel was
            // reported above and is passed over here.
            for (auto type : types) {
                bool capped = level && std::any_of(level->m_StageEnds.begin(), level->m_StageEnds.end(),
                                                   [type](const auto& ends) { return ends.LevelType == type; });
                if (level && !capped)
                    report.Fail(fmt::format("{}: no caps for {}", entry.Level.Name(), engine::EnumName(type)));
            }
        }
        if (!templateFound) report.Fail(fmt::format("{}: no level template for zone {}", kCatalogue, name));
        // Looks for at least one ordinary stage that can be drawn from the very first level on,
        // for each pair of zone and level type.
        for (auto type : types) {
            bool found = false;
            for (const auto& stage : levels.m_Stages) {
                const auto& supported = stage.m_LevelTypesSupported;
                // A stage that is disabled, reserved for the variety test, weighted 0 or unlocked
                // later does not count. With only a MinLevelUnlock of 5 on offer, for example, the
                // levels before it would have no scene to play.
                if (stage.DisableStage || stage.m_StageVarietyAB || stage.Weighting <= 0 || stage.MinLevelUnlock > 1 ||
                    !contains(stage.SceneName, name) ||
                    std::find(supported.begin(), supported.end(), type) == supported.end())
                    continue;
                // The search goes on after a hit so that the scene file of every qualifying stage
                // is looked for. A missing file is reported as such and does not also count as no
                // stage scene.
                found = true;
                if (!engine::file::Exists(
                        engine::file::Join(engine::content::Root(), "scenes/" + stage.SceneName + ".json")))
                    report.Fail(fmt::format("{}: stage scene {} does not exist", kCatalogue, stage.SceneName));
            }
            if (!found)
                report.Fail(fmt::format("{}: {} has no stage scene for {} from the first level", kCatalogue, name,
                                        engine::EnumName(type)));
        }
        // Varied stages are drawn for NORMAL levels once the test allows them.
        const bool varied = std::any_of(levels.m_Stages.begin(), levels.m_Stages.end(), [&](const auto& stage) {
            const auto& supported = stage.m_LevelTypesSupported;
            // MinLevelUnlock plays no part here, so a variety stage that unlocks later still
            // satisfies the rule.
            return !stage.DisableStage && stage.m_StageVarietyAB && stage.Weighting > 0 &&
                   contains(stage.SceneName, name) &&
                   std::find(supported.begin(), supported.end(), Enums::eLevelType::NORMAL) != supported.end();
        });
        if (!varied) report.Fail(fmt::format("{}: {} has no NORMAL variety stage", kCatalogue, name));
    }
}

// A wave spawns from one spawn group, the first that admits all its kinds;
// with none, its enemies fall back on any point of the stage (a plane out of
// a doorway). Every wave a stage scene can be given must find its group
// there. Cars and motorcycles come from the stage's vehicle point instead.
using StageDatas = std::vector<const cStageData*>;

// One group has to admit the whole wave: if one group takes only planes and another only soldiers,
// a wave mixing the two is not hosted. A wave with no enemies fits any group, but a stage without
// groups hosts nothing, not even a wave made up of cars.
bool GroupHostsWave(const cStage& stage, const cWaveData& wave) {
    return std::any_of(stage.m_SpawnPointGroups.begin(), stage.m_SpawnPointGroups.end(), [&](const auto& group) {
        return std::all_of(wave.WaveEnemies.begin(), wave.WaveEnemies.end(), [&](const auto& entry) {
            return entry.EnemyType == Enums::eEnemyType::CAR || entry.EnemyType == Enums::eEnemyType::MOTORCYCLE ||
                   group.CanGroupSpawnEnemy(entry.EnemyType);
        });
    });
}

// Gathers the waves this data can bring to the stage, skipping empty references, and then tests
// each against the stage's spawn groups.
void CheckStageWaves(const std::string& where, const cStage& stage, const cStageData& data, CheckReport& report) {
    std::vector<const cWaveData*> waves;
    for (const auto& wave : data.Waves)
        if (wave) waves.push_back(wave.Get());
    if (data.LastWave) waves.push_back(data.LastWave.Get());
    const auto& supported = stage.m_SupportedSpecialWaves;
    for (const auto& set : data.SpecialWaves) {
        // Special waves of a kind the stage does not list as supported are not held against it.
        if (std::find(supported.begin(), supported.end(), set.SpecialWaveType) == supported.end()) continue;
        for (const auto& variant : set.SpecialWavesSets)
            for (const auto& wave : variant.SpecialWaves)
                if (wave) waves.push_back(wave.Get());
    }
    for (const cWaveData* wave : waves)
        if (!GroupHostsWave(stage, *wave))
            report.Fail(fmt::format("{}: no spawn group admits every kind of {} ({})", where, wave->AssetName(),
                                    data.AssetName()));
}

// Works in three steps: collect the stage data in use by level type, note which types each enabled
// scene supports, then visit the authored scenes and test every pairing of the two. The raw
// pointers are borrowed from the catalogue, which must outlive the call.
void CheckSpawnGroups(const cLevelManager& levels, CheckReport& report) {
    std::map<Enums::eLevelType, StageDatas> byType;
    // Files the stages under the level data's own m_LevelType, not the LevelType written in the
    // catalogue entry.
    auto add = [&](const cLevelData& data) {
        for (const auto& stage : data.Stages)
            if (stage) byType[data.m_LevelType].push_back(stage.Get());
    };
    for (const auto* groups :
         {&levels.m_LevelGroups, &levels.m_BossLevelsAB_LevelGroups, &levels.m_AlternateProgression_LevelGroups})
        for (const auto& group : *groups)
            for (const auto& level : group.Levels)
                if (level.LevelData) add(*level.LevelData);
    // Boss levels sit in lists of their own, since a BOSS entry in a group may carry no level
    // data.
    for (const auto* bosses : {&levels.m_BossLevelsAB_BossLevels, &levels.m_AlternateProgression_BossLevels})
        for (const auto& level : *bosses)
            if (level.LevelData) add(*level.LevelData);
    // Disabled scenes are left out here, which makes the visit below pass over them.
    std::map<std::string, std::vector<Enums::eLevelType>> sceneTypes;
    for (const auto& stage : levels.m_Stages)
        if (!stage.DisableStage) sceneTypes[stage.SceneName] = stage.m_LevelTypesSupported;
    engine::content::ForEachAuthoredObject([&](const std::string& where, const engine::Object& object) {
        const cStage* stage = object.GetComponent<cStage>();
        auto types = sceneTypes.find(object.Name());
        // Only the object named after its scene is taken: for a scene called sand_1 that is the
        // object sand_1 found at scenes/sand_1. A cStage authored anywhere else is ignored.
        if (!stage || types == sceneTypes.end() || where != "scenes/" + object.Name()) return;
        // The same stage data may be used by several levels, lists or types; this keeps each from
        // being reported more than once per scene.
        std::set<const cStageData*> seen;
        for (Enums::eLevelType type : types->second)
            for (const cStageData* data : byType[type]) {
                // A stage that forces its scene is only ever played there.
                if (data->m_ForceStageScene && object.Name().find(data->m_ForceStageSceneName) == std::string::npos)
                    continue;
                if (seen.insert(data).second) CheckStageWaves(where, *stage, *data, report);
            }
    });
}

// The loop checks the three group lists and also collects the level types in use, so CheckZones
// has to come after it; with an empty set it would ask for no caps or scenes.
void CheckCatalogue(const cLevelManager& levels, CheckReport& report) {
    std::set<Enums::eLevelType> types;
    for (const auto* groups :
         {&levels.m_LevelGroups, &levels.m_BossLevelsAB_LevelGroups, &levels.m_AlternateProgression_LevelGroups}) {
        bool repeating = false;
        for (size_t g = 0; g < groups->size(); g++) {
            const auto& group = (*groups)[g];
            if (group.Levels.empty()) report.Fail(fmt::format("{}: level group {} is empty", kCatalogue, g));
            // Each list needs a group with levels in it that is not for onboarding. An empty group
            // does not count, even if it is not marked as onboarding.
            repeating |= !group.Onboarding && !group.Levels.empty();
            for (size_t i = 0; i < group.Levels.size(); i++) {
                const auto& level = group.Levels[i];
                std::string where = fmt::format("{}: group {} level {}", kCatalogue, g, i);
                if (level.LevelTitle.empty()) report.Fail(where + ": no LevelTitle");
                // Only a BOSS entry may leave its level data out.
                if (!level.LevelData && level.LevelType != Enums::eLevelType::BOSS)
                    report.Fail(where + ": no LevelData");
                if (!level.LevelData && levels.m_BossLevelsAB_BossLevels.empty())
                    report.Fail(where + ": an empty BOSS entry needs the boss levels");
                if (level.LevelData) {
                    CheckLevelData(where + " (" + level.LevelData.Name() + ")", *level.LevelData, report);
                    types.insert(level.LevelData->m_LevelType);
                }
            }
        }
        if (!repeating) report.Fail(fmt::format("{}: every level group is an onboarding group", kCatalogue));
        // The order of the tests guards the accesses: the list, its first group and the level data
        // are each known to exist before the next part reads into them.
        bool firstIsIntro = !groups->empty() && !(*groups)[0].Levels.empty() && (*groups)[0].Levels[0].LevelData &&
                            (*groups)[0].Levels[0].LevelData->Onboarding &&
                            (*groups)[0].Levels[0].LevelData->m_LevelType == Enums::eLevelType::NORMAL;
        if (!firstIsIntro) report.Fail(fmt::format("{}: mission 0 must be an onboarding NORMAL level", kCatalogue));
    }
    // Only the main order must name zones; the alternate one may stay empty.
    if (levels.m_ZoneOrder.empty()) report.Fail(fmt::format("{}: the zone order is empty", kCatalogue));
    CheckZones(levels, types, report);
    CheckSpawnGroups(levels, report);
}

// The constant exists for its initialiser, which registers the rule at program start. The lambda
// runs later, when the checks are carried out, and so can look up templates.
[[maybe_unused]] const bool kCatalogueRule = engine::content::AddCheck("levels", [](CheckReport& report) {
    engine::Object* prototype = engine::TemplatePrototype(kCatalogue);
    const cLevelManager* levels = prototype ? prototype->GetComponent<cLevelManager>() : nullptr;
    // Everything after this dereferences the manager, so the rule ends with this single failure.
    if (!levels) {
        report.Fail(fmt::format("{}: the template with cLevelManager is missing", kCatalogue));
        return;
    }
    CheckCatalogue(*levels, report);
});

[[maybe_unused]] const bool kDelayRule = engine::content::AddCheck("end delays", [](CheckReport& report) {
    engine::Object* prototype = engine::TemplatePrototype("core/settings");
    const cSettings* settings = prototype ? prototype->GetComponent<cSettings>() : nullptr;
    if (!settings) return;  // the settings rule reports it
    // Zero fails as well as negative values. The completion delay is read through its getter, so
    // the rule judges the value the getter returns.
    if (settings->m_LevelFailedDelay <= 0 || settings->GetLevelCompleteDelay() <= 0 ||
        settings->m_OutOfAmmoPopupDelay <= 0)
        report.Fail("core/settings: the end-of-level and out-of-ammo delays must be above 0");
});

}  // namespace
