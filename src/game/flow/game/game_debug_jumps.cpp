// Debug jumps over the level sequence: they replay the seeding of the
// levels skipped, so that the saved chances are what playing them would
// have left, and pay roughly what playing them would have paid.
#include <string>

#include "engine/base/format.h"
#include "game/common/currency.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/random/seeded_random.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level_data.h"
#include "game/flow/level/level_manager.h"
#include "game/meta/meta.h"

namespace {
// How DebugNextLevel logs a roll: the chance, the draw and whether the
// draw came in under it.
void NoteRoll(std::string* log, const char* what, float chance, double roll) {
    if (log) *log += fmt::format("{}{} Roll: {} Outcome: {})", what, chance, roll, roll <= chance ? "True" : "False");
}

// The rolls of a won NORMAL level with their bookkeeping applied at once,
// as the running level would make and apply them. Returns the outcomes as
// the seeding log shows them; each draw also goes to `rollLog` when given.
std::string ReplayRolls(int levelIndex, bool onboarding, SaveData::cSaveData& save, const cSettings& settings,
                        const cLevelManager& levels, std::string* rollLog = nullptr) {
    SeededRandom rolls(levelIndex * 10);
    std::string text;
    if (!onboarding) {
        double roll = rolls.NextDouble();
        NoteRoll(rollLog, " (Special Wave. Chance: ", save.m_SpecialWaveChance, roll);
        if (roll <= save.m_SpecialWaveChance) {
            rolls.Next(1, 3);  // the stage the level would draw
            save.m_SpecialWaveChance = 0;
            save.m_LastSpecialWaveType = int(save.GetNextSpecialType());
            text += fmt::format(" (Special Wave: {})",
                                engine::EnumName(Enums::eSpecialWaveType(save.m_LastSpecialWaveType)));
        } else {
            save.m_SpecialWaveChance = std::min(1.0f, save.m_SpecialWaveChance + settings.m_SpecialWavesChanceIncrease);
        }
    }
    bool split = false;
    if (ABActive(cABManager::eABs::SPLIT_PATHS) && levelIndex >= settings.m_SplitPathsStartLevel - 1) {
        double roll = rolls.NextDouble();
        NoteRoll(rollLog, "\n(Split Paths. Chance: ", save.m_SplitPathsChance, roll);
        if (roll < save.m_SplitPathsChance) {
            split = true;
            save.m_SplitPathsChance = 0;
            text += "(Split Paths)";
        } else {
            save.m_SplitPathsChance += settings.m_SplitPathsChanceIncrease;
        }
    }
    if (!split && levelIndex >= levels.GetVarietyUnlockLevel()) {
        double roll = rolls.NextDouble();
        NoteRoll(rollLog, "\n(Variety Stage. Chance: ", save.m_StageVariationChance, roll);
        if (roll < save.m_StageVariationChance) {
            rolls.Next(0, 3);
            save.m_StageVariationChance = 0;
            text += "(Variety Stage)";
        } else {
            save.m_StageVariationChance += settings.m_StageVariationChanceIncrease;
        }
    }
    return text;
}

// The scrap that the level-complete crate's scrap card would give, drawn
// once from its range; 0 when the crate holds no scrap card. In play each
// crate draws its own amount, but a jump opens no crates: it draws once and
// pays that one amount on every second mission it skips, where play would
// have opened a crate. Its total is thus near, not equal to, what playing
// those missions would have paid.
int CrateScrap() {
    const cMeta* meta = Core::Meta.Get();
    const cMeta::cCrate* crate = meta ? meta->GetCrate(Enums::eCrate::LEVEL_COMPLETE_V2) : nullptr;
    if (!crate) return 0;
    for (const cMetaCardDefinition& card : crate->m_Cards)
        if (card.m_Type == Enums::eCard::SCRAP) return Vector2IntExtension::RandomValue(card.m_Amount);
    return 0;
}

// What one skipped mission pays: the league's average haul and the scrap,
// with the crate's scrap on every second mission.
void PayMission(SaveData::cSaveDataManager& saves, const cSettings& settings, int dioramaLevel, int mission,
                int crateScrap) {
    if (cMeta* meta = Core::Meta.Get()) {
        auto& save = saves.SaveData();
        save.m_OverallHeadshots += meta->m_LeagueSystem.m_AverageHeadshots.y;
        save.m_OverallKills += meta->m_LeagueSystem.m_AverageKills.y;
    }
    saves.AddCurrency(Enums::eCurrency::SCRAP, settings.GetScrapPerMission(dioramaLevel, true));
    if (mission % 2 == 0) saves.AddCurrency(Enums::eCurrency::SCRAP, crateScrap);
}
}  // namespace

void cGameManager::DebugToLevel(int targetLevelIndex) {
    auto* saves = Core::SaveDataManager.Get();
    auto* settings = Core::Settings.Get();
    auto* levels = Core::LevelManager.Get();
    if (!saves || !settings || !levels) return;
    SaveData::cSaveData& save = saves->SaveData();
    save.m_SpecialWaveChance = 0;
    save.m_LastSpecialWaveType = -1;
    save.m_StageVariationChance = 1;
    save.m_SplitPathsChance = 1;
    const int crateScrap = CrateScrap();

    std::string text = "~~~ LEVEL SEEDING ~~~\n";
    for (int i = 0; i < targetLevelIndex; i++) {
        auto data = levels->GetLevelData(i);
        if (!data) break;
        auto zone = levels->GetZone(levels->GetChapterNumber(i)).Zone;
        text += fmt::format("{}. ({}){}", i + 1, engine::EnumName(zone), data->Onboarding ? "(Onboarding)" : "");
        if (data->m_LevelType != Enums::eLevelType::NORMAL)
            text += fmt::format("({})", engine::EnumName(data->m_LevelType));
        else
            text += ReplayRolls(i, data->Onboarding, save, *settings, *levels);
        text += "\n";
    }
    Core::Log(text);

    int dioramaLevel = save.m_DioramaLevel;
    for (int j = save.m_Level; j < targetLevelIndex; j++) PayMission(*saves, *settings, dioramaLevel, j, crateScrap);
    save.m_Level = targetLevelIndex;
}

void cGameManager::DebugNextLevel() {
    auto* saves = Core::SaveDataManager.Get();
    auto* settings = Core::Settings.Get();
    auto* levels = Core::LevelManager.Get();
    if (!saves || !settings || !levels) return;
    SaveData::cSaveData& save = saves->SaveData();
    int mission = save.m_Level;
    auto data = levels->GetLevelData(mission);
    if (data && data->m_LevelType == Enums::eLevelType::NORMAL) {
        std::string line = fmt::format("[{}]", mission + 1);
        ReplayRolls(mission, data->Onboarding, save, *settings, *levels, &line);
        Core::Log(line);
    }
    PayMission(*saves, *settings, save.m_DioramaLevel, mission, CrateScrap());
    save.m_Level++;
}
