// The experience rows of the results page: the split between kills and
// headshots, and the banking through the experience or league system.
#include "engine/base/format.h"
#include "engine/canvas/text.h"
#include "game/core/core.h"
#include "game/flow/level/level.h"
#include "game/ui/results/experience_shares.h"
#include "game/ui/results/results_screen.h"
#include "game/ui/results/results_shared.h"

namespace {
std::string ExpText(int amount) { return engine::Format("+{0}<sprite name=\"XP\">", amount); }

void ShowShares(engine::Text* killText, engine::Text* headshotText, bool complete, int experience) {
    auto* level = Core::Level.Get();
    if (!level) return;
    Enums::eLevelType type = results::LevelType();
    bool air = type == Enums::eLevelType::HELICOPTER || type == Enums::eLevelType::AIR_FIGHT;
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
    // SKELETON: when shares.m_Register, RegisterMissionExperience(complete) on the experience or league system
    // (cSettingsExperienceSystem, cSettingsLeagueSystem of cMeta, not in main)
}

// SKELETON: the experience and league systems' IsExpGainEnabled and GetExpForMission (cMeta not in main)
int MissionExperience() { return 0; }
}  // namespace

void cResultsScreen::RefreshExpPromotionLevelComplete() {
    ShowShares(m_CompleteKillsExpText.Get(), m_CompleteHeadshotsExpText.Get(), true, MissionExperience());
}

void cResultsScreen::RefreshLeaguePromotionLevelComplete() {
    ShowShares(m_CompleteKillsExpText.Get(), m_CompleteHeadshotsExpText.Get(), true, MissionExperience());
}

void cResultsScreen::RefreshExpPromotionLevelFailed() {
    ShowShares(m_FailedKillsExpText.Get(), m_FailedHeadshotsExpText.Get(), false, MissionExperience());
}

void cResultsScreen::RefreshLeaguePromotionLevelFailed() {
    ShowShares(m_FailedKillsExpText.Get(), m_FailedHeadshotsExpText.Get(), false, MissionExperience());
}
