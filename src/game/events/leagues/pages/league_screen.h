// The league page: the current league as a table of a hundred players, the
// player among ninety-nine rivals generated from the league index alone, so
// a league always shows the same field. Above it the league's name and
// icon, the player's kills and headshots, the bar over the five levels, the
// level rewards and, once all five are passed, the promote button.
#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/experience_reward.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine
class cLeagueScreenElement;
class cLeagueScreenReward;

class cLeagueScreen : public engine::Component, public IAwake, public IShowUI, public IRefresh {
    ENGINE_COMPONENT(cLeagueScreen)
public:
    static constexpr int DEFAULT_FLAG_INDEX = 2;
    static constexpr int kRewardSlots = 6;  // claimed marks kept in the save
    static constexpr float kTableTopWhenLastLeague = -535;

    static void Describe(engine::Fields<cLeagueScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}
    void OnRefresh() override;

    void PrepareLeagueData();
    void PositionPlayers();
    void InitialiseLevelsList();
    void DisableProgress();

    int GetPlayerPosition() const;
    bool IsRewardAvailable() const;
    bool CanClaimReward(int rewardLevel) const;
    void RewardClaimed(int leagueLevel, bool makeSaveAndRefreshUI);
    std::string GetRewardIcon(Enums::eExperienceReward reward, bool doubleReward) const;
    std::string GetFlag(int flagId) const;
    int GetFlagCount() const { return static_cast<int>(m_Flags.size()); }
    void UpdatePlayerName(const std::string& name);

    void PromoteButtonPressed();
    void FlagButtonPressed();
    void ExitButtonPressed();

    const std::vector<engine::Ref<cLeagueScreenElement>>& Elements() const { return m_Elements; }
    cLeagueScreenElement* PlayerEntry() const;
    int GeneratedLeagueIndex() const { return m_LeagueIndex; }

    engine::Ref<engine::Text> m_RankNameText;
    engine::Ref<engine::Text> m_KillsText;
    engine::Ref<engine::Text> m_HeadshotsText;
    engine::Ref<engine::Image> m_NextRewardIcon;
    engine::Ref<engine::Image> m_RankIcon;
    engine::Ref<engine::Image> m_CurrentRankIcon;
    engine::Ref<engine::Image> m_NextRankIcon;
    engine::Ref<engine::Image> m_FlagIcon;
    engine::Ref<engine::Slider> m_ProgressBar;
    engine::Ref<engine::Button> m_PromoteButton;
    engine::Ref<engine::Button> m_ExitButton;
    engine::Ref<engine::Button> m_FlagButton;
    engine::Ref<engine::Object> m_Header;
    // Where the page opens as a tab of the meta menu, the menu's bars stay
    // over it: the page's body then keeps these margins (reference pixels,
    // from the bottom and from the top) clear of them.
    engine::Ref<engine::RectTransform> m_Body;
    float m_BodyBottomUnderMenu = 0, m_BodyTopUnderMenu = 0;
    engine::Ref<engine::Object> m_ProgressHolder;
    engine::Ref<engine::RectTransform> m_Contents;
    engine::TemplateRef m_DisplayElement;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_LeagueTable;
    std::vector<engine::Ref<cLeagueScreenReward>> m_Rewards;
    engine::Ref<cLeagueScreenElement> m_StaticPlayerElement;
    std::string m_GoldIcon, m_GoldDoubleIcon, m_DollarIcon, m_DollarDoubleIcon;  // sprites
    std::vector<std::string> m_Flags;                                            // sprites

private:
    void OnDestroy() override;
    int PlayerExperience() const;
    cLeagueScreenElement* MakeRow();

    engine::Ref<cLeagueScreenElement> m_PlayerEntryInstance;
    std::vector<engine::Ref<cLeagueScreenElement>> m_Elements;  // rivals, top row first
    int m_LeagueIndex = -1;
    int m_PreviousLeagueExp = 0;
};
