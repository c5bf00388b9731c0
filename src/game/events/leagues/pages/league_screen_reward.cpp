/*
 * Draws one level reward and opens the popup that pays it. The page's OnRefresh calls Refresh with
 * the reward's level, which is kept for the button press; the press hands kind, amount and level
 * to the popup through its static fields. Whether a reward can be taken is decided by the page's
 * CanClaimReward.
 */
#include "game/events/leagues/pages/league_screen_reward.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/leagues/pages/league_reward_pages.h"
#include "game/events/leagues/pages/league_screen.h"
#include "game/meta/meta.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cLeagueScreenReward)

void cLeagueScreenReward::Describe(engine::Fields<cLeagueScreenReward>& fields) {
    fields.Add("m_ClaimButton", &cLeagueScreenReward::m_ClaimButton).Required();
    fields.Add("m_RewardIcon", &cLeagueScreenReward::m_RewardIcon);
    fields.Add("m_ClaimedIcon", &cLeagueScreenReward::m_ClaimedIcon);
}

void cLeagueScreenReward::OnCreate() {
    // A second handler would open the popup twice for one press. The mark stays unset while there
    // is no button, so a later call can still bind it.
    if (m_Bound) return;
    if (engine::Button* button = m_ClaimButton.Get()) {
        button->OnClick().Add([this] { ClaimButtonPressed(); });
        m_Bound = true;
    }
}

void cLeagueScreenReward::Refresh(int rewardLevel) {
    m_LeagueLevel = rewardLevel;
    cLeagueScreen* page = Core::LeagueScreen.Get();
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    if (!page || !meta || !saves) return;
    const auto& save = saves->SaveData();
    const auto kind = meta->m_LeagueSystem.GetExpRewardType(save.m_LeagueIndex, rewardLevel);
    if (engine::Image* icon = m_RewardIcon.Get())
        icon->SetSprite(kind == Enums::eExperienceReward::GOLD ? page->m_GoldIcon : page->m_DollarIcon);
    const bool claimable = page->CanClaimReward(rewardLevel);
    if (engine::Button* button = m_ClaimButton.Get()) button->GetObject().SetActive(claimable);
    // Not claimable means either taken or not reached, and the level test tells them apart. At
    // saved level 2, reward 1 shows the button or, once taken, the tick; reward 3 shows neither.
    if (engine::Image* claimed = m_ClaimedIcon.Get())
        claimed->SetEnabled(rewardLevel < save.m_LeagueLevel && !claimable);
}

void cLeagueScreenReward::ClaimButtonPressed() {
    cUIManager* ui = Core::UIManager.Get();
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    if (!ui || !ui->CanPressButton() || !meta || !saves) return;
    sfx::Play(cAudioManager::Sound::BUTTON_PRESS);
    const int league = saves->SaveData().m_LeagueIndex;
    const auto kind = meta->m_LeagueSystem.GetExpRewardType(league, m_LeagueLevel);
    // Filled before ShowPage so the popup opens with this reward. Nothing is paid or marked as
    // claimed here.
    cLeagueCollectRewardScreen::m_Reward = kind;
    cLeagueCollectRewardScreen::m_Amount = meta->m_LeagueSystem.GetExpRewardAmount(league, m_LeagueLevel, kind);
    cLeagueCollectRewardScreen::m_LeagueLevel = m_LeagueLevel;
    ui->ShowPage(cPage::ePage::LEAGUE_REWARD_SCREEN, true);
}
