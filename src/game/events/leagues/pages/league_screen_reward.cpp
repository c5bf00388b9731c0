#include "game/events/leagues/pages/league_screen_reward.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cLeagueScreenReward)

void cLeagueScreenReward::Describe(engine::Fields<cLeagueScreenReward>& fields) {
    fields.Add("m_ClaimButton", &cLeagueScreenReward::m_ClaimButton).Required();
    fields.Add("m_RewardIcon", &cLeagueScreenReward::m_RewardIcon);
    fields.Add("m_ClaimedIcon", &cLeagueScreenReward::m_ClaimedIcon);
}

void cLeagueScreenReward::OnCreate() {}                                              // SKELETON
void cLeagueScreenReward::Refresh(int rewardLevel) { m_LeagueLevel = rewardLevel; }  // SKELETON
void cLeagueScreenReward::ClaimButtonPressed() {}                                    // SKELETON
