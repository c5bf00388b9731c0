// The experience rows of the results page: the split between kills and
// headshots, and the banking through the experience or league system.
#include "engine/base/format.h"
#include "engine/canvas/text.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/flow/level/level.h"
#include "game/meta/meta.h"
#include "game/ui/results/experience_shares.h"
#include "game/ui/results/results_screen.h"
#include "game/ui/results/results_shared.h"

namespace {
// An amount of 25 gives +25 followed by the XP sprite tag.
std::string ExpText(int amount) { return engine::Format("+{0}<sprite name=\"XP\">", amount); }

// Only shows the split and banks nothing. Either text may be null, and without a level both are
// left as they are.
void ShowShares(engine::Text* killText, engine::Text* headshotText, bool complete, int experience) {
    auto* level = Core::Level.Get();
    if (!level) return;
    Enums::eLevelType type = results::LevelType();
    bool air = type == Enums::eLevelType::HELICOPTER || type == Enums::eLevelType::AIR_FIGHT;
    // Only helicopter levels count destroyed structures; an air fight is an air level too but
    // still counts kills.
    int kills = type == Enums::eLevelType::HELICOPTER ? level->GetStructuresDestroyed() : level->GetKillCount();
    results::sExperienceShares shares =
        results::ExperienceShares(kills, level->GetHeadshotCount(), experience, complete, air);
    if (killText) {
        killText->SetEnabled(true);
        killText->SetText(ExpText(shares.m_Kills));
    }
    if (headshotText) {
        headshotText->SetEnabled(shares.m_HeadshotShown);
        headshotText->SetText(ExpText(shares.m_Headshots));
    }
}

// The experience rows of one outcome through one system: nothing shows and
// nothing is banked while that system gains no experience.
template <typename System, typename Experience>
void Refresh(const System& system, Experience experience, engine::Text* killText, engine::Text* headshotText,
             bool complete) {
    // The experience comes as a callable so that it is worked out only once the system is known to
    // gain any. Returning here also skips the banking.
    if (!system.IsExpGainEnabled()) {
        results::DisableTexts({killText, headshotText});
        return;
    }
    auto* level = Core::Level.Get();
    if (!level) return;
    // The callable reads the saved level at this moment, before anything is banked, so the rows
    // show what the mission was worth at the level it was played on.
    ShowShares(killText, headshotText, complete, experience());
    Enums::eLevelType type = results::LevelType();
    bool air = type == Enums::eLevelType::HELICOPTER || type == Enums::eLevelType::AIR_FIGHT;
    int kills = type == Enums::eLevelType::HELICOPTER ? level->GetStructuresDestroyed() : level->GetKillCount();
    // Only m_Register is used from this split, so the experience is passed as 0; the flag
    // therefore must not come to depend on the amount. The system is given the outcome, not the
    // shares, so the rounding of the rows does not reach the bank.
    if (results::ExperienceShares(kills, level->GetHeadshotCount(), 0, complete, air).m_Register)
        system.RegisterMissionExperience(complete);
}

void RefreshExperience(engine::Text* killText, engine::Text* headshotText, bool complete) {
    auto* meta = Core::Meta.Get();
    auto* save = Core::SaveDataManager.Get();
    if (!meta || !save) return;
    const auto& data = save->SaveData();
    // The lambda captures by reference, which holds because Refresh calls it before returning and
    // does not keep it.
    Refresh(
        meta->m_ExpSystem, [&] { return meta->m_ExpSystem.GetExpForMission(data.m_ExperienceLevel, complete); },
        killText, headshotText, complete);
}

// The same course as RefreshExperience, but the amount depends on both the league and the level
// within it.
void RefreshLeague(engine::Text* killText, engine::Text* headshotText, bool complete) {
    auto* meta = Core::Meta.Get();
    auto* save = Core::SaveDataManager.Get();
    if (!meta || !save) return;
    const auto& data = save->SaveData();
    Refresh(
        meta->m_LeagueSystem,
        [&] { return meta->m_LeagueSystem.GetExpForMission(data.m_LeagueIndex, data.m_LeagueLevel, complete); },
        killText, headshotText, complete);
}
}  // namespace

void cResultsScreen::RefreshExpPromotionLevelComplete() {
    RefreshExperience(m_CompleteKillsExpText.Get(), m_CompleteHeadshotsExpText.Get(), true);
}

// Writes to the same two texts as the experience version, so when both run the later one decides
// what shows, and a system without gain disables the rows the other has filled.
void cResultsScreen::RefreshLeaguePromotionLevelComplete() {
    RefreshLeague(m_CompleteKillsExpText.Get(), m_CompleteHeadshotsExpText.Get(), true);
}

// The failed layout has its own pair of texts; false selects the failed amount and the failed way
// of splitting it.
void cResultsScreen::RefreshExpPromotionLevelFailed() {
    RefreshExperience(m_FailedKillsExpText.Get(), m_FailedHeadshotsExpText.Get(), false);
}

void cResultsScreen::RefreshLeaguePromotionLevelFailed() {
    RefreshLeague(m_FailedKillsExpText.Get(), m_FailedHeadshotsExpText.Get(), false);
}
