#include "game/events/leagues/pages/league_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/events/leagues/pages/league_screen_element.h"
#include "game/events/leagues/pages/league_screen_reward.h"

ENGINE_REGISTER_COMPONENT(cLeagueScreen)

using L = cLeagueScreen;

void cLeagueScreen::Describe(engine::Fields<cLeagueScreen>& fields) {
    fields.Add("m_RankNameText", &L::m_RankNameText);
    fields.Add("m_KillsText", &L::m_KillsText);
    fields.Add("m_HeadshotsText", &L::m_HeadshotsText);
    fields.Add("m_NextRewardIcon", &L::m_NextRewardIcon);
    fields.Add("m_RankIcon", &L::m_RankIcon);
    fields.Add("m_CurrentRankIcon", &L::m_CurrentRankIcon);
    fields.Add("m_NextRankIcon", &L::m_NextRankIcon);
    fields.Add("m_FlagIcon", &L::m_FlagIcon);
    fields.Add("m_ProgressBar", &L::m_ProgressBar);
    fields.Add("m_PromoteButton", &L::m_PromoteButton).Required();
    fields.Add("m_ExitButton", &L::m_ExitButton).Required();
    fields.Add("m_FlagButton", &L::m_FlagButton).Required();
    fields.Add("m_Header", &L::m_Header);
    fields.Add("m_ProgressHolder", &L::m_ProgressHolder);
    fields.Add("m_Contents", &L::m_Contents).Required();
    fields.Add("m_DisplayElement", &L::m_DisplayElement).Required();
    fields.Add("m_ScrollRect", &L::m_ScrollRect).Required();
    fields.Add("m_LeagueTable", &L::m_LeagueTable);
    fields.Add("m_Rewards", &L::m_Rewards);
    fields.Add("m_StaticPlayerElement", &L::m_StaticPlayerElement);
    fields.Add("m_GoldIcon", &L::m_GoldIcon);
    fields.Add("m_GoldDoubleIcon", &L::m_GoldDoubleIcon);
    fields.Add("m_DollarIcon", &L::m_DollarIcon);
    fields.Add("m_DollarDoubleIcon", &L::m_DollarDoubleIcon);
    fields.Add("m_Flags", &L::m_Flags);
}

void cLeagueScreen::OnAwake() { Core::LeagueScreen = this; }                                   // SKELETON
void cLeagueScreen::OnDestroy() {}                                                             // SKELETON
void cLeagueScreen::OnStartShowing() {}                                                        // SKELETON
void cLeagueScreen::OnRefresh() {}                                                             // SKELETON
void cLeagueScreen::PrepareLeagueData() {}                                                     // SKELETON
void cLeagueScreen::PositionPlayers() {}                                                       // SKELETON
void cLeagueScreen::InitialiseLevelsList() {}                                                  // SKELETON
void cLeagueScreen::DisableProgress() {}                                                       // SKELETON
int cLeagueScreen::GetPlayerPosition() const { return 100; }                                   // SKELETON
bool cLeagueScreen::IsRewardAvailable() const { return false; }                                // SKELETON
bool cLeagueScreen::CanClaimReward(int) const { return false; }                                // SKELETON
void cLeagueScreen::RewardClaimed(int, bool) {}                                                // SKELETON
std::string cLeagueScreen::GetRewardIcon(Enums::eExperienceReward, bool) const { return {}; }  // SKELETON
std::string cLeagueScreen::GetFlag(int) const { return {}; }                                   // SKELETON
void cLeagueScreen::UpdatePlayerName(const std::string&) {}                                    // SKELETON
void cLeagueScreen::PromoteButtonPressed() {}                                                  // SKELETON
void cLeagueScreen::FlagButtonPressed() {}                                                     // SKELETON
void cLeagueScreen::ExitButtonPressed() {}                                                     // SKELETON
int cLeagueScreen::PlayerExperience() const { return 0; }                                      // SKELETON
cLeagueScreenElement* cLeagueScreen::MakeRow() { return nullptr; }                             // SKELETON
