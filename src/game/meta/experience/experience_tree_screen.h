// The experience tree page (EXPERIENCE_SCREEN): one row per experience level,
// the highest on top, each with its reward and, once passed, a button to
// claim it (and one to claim it twice for a video). Claiming a crate level
// opens the loot box page with an experience crate; the first claim of a
// higher crate level is followed by the rank promotion page.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class cExperienceTreeElement;

class cExperienceTreeScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cExperienceTreeScreen)
public:
    static void Describe(engine::Fields<cExperienceTreeScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    void InitialiseLevelsList();
    int RewardClaimedStatus(int level) const;
    void RewardClaimed(int level, bool doubled, engine::Transform* buttonTransform);
    void ResetScrollPosition();
    void ExitButtonPressed();

    engine::Ref<engine::Transform> m_Contents;
    engine::TemplateRef m_DisplayElement;           // carries a cExperienceTreeElement
    engine::TemplateRef m_DisplayElementPromotion;  // the same, for every fifth level
    engine::Ref<engine::Object> m_ClaimFX;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::Button> m_ExitButton;
    std::vector<engine::Ref<cExperienceTreeElement>> m_Elements;  // index = experience level

private:
    void OnCreate() override { OnAwake(); }
    bool m_Built = false;
};

// One row of the tree.
class cExperienceTreeElement : public engine::Component {
    ENGINE_COMPONENT(cExperienceTreeElement)
public:
    static constexpr const char* PREFS_KEY_CLAIM_LEVEL = "_expMaxClaimLevel";

    static void Describe(engine::Fields<cExperienceTreeElement>& fields);

    void Initialise(cExperienceTreeScreen* screen, int level);
    void Refresh();
    void ClaimButtonPressed();
    void DoubleRewardRVButtonPressed();

    engine::Ref<engine::Object> m_Background;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_PromotionText;
    engine::Ref<engine::Image> m_RankIcon;
    engine::Ref<engine::Text> m_RewardText;
    engine::Ref<engine::Image> m_ProgressBar;
    engine::Ref<engine::Button> m_ClaimButton;
    engine::Ref<engine::Button> m_DoubleRewardRVButton;
    engine::Ref<engine::Text> m_RVPriceText;
    engine::Ref<engine::Object> m_InactiveState;
    engine::Ref<engine::Object> m_ClaimedIcon;
    engine::Ref<engine::Object> m_LockedIcon;
    engine::Ref<engine::Image> m_RewardIcon;
    engine::Ref<engine::Image> m_RVRewardIcon;
    engine::Ref<engine::Transform> m_ClaimFXSpawnPoint;
    std::string m_DollarIcon;  // sprites
    std::string m_DollarBigIcon;
    std::string m_GoldIcon;
    std::string m_GoldBigIcon;
    int m_Level = 0;
    engine::Ref<cExperienceTreeScreen> m_ExpTreeScreen;

private:
    void OnCreate() override;
    bool IsCrateRow() const { return (m_Level + 1) % 5 == 0; }
    bool m_Wired = false;
};
