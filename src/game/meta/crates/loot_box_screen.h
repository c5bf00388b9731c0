// The loot box page (LOOT_BOX_SCREEN): opens one crate, or several of one
// kind in a row. Each show resets the page and rolls the selected crate:
// currency slots are granted at once, the card definitions become a fixed
// budget of upgrade cards spread over the player's unlocked items, and every
// card is credited before the first one is revealed. Then the crate model
// opens, the cards are dealt one by one, and a tap routes the player on.
#pragma once

#include <map>
#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/card_type.h"
#include "game/common/crate_type.h"
#include "game/common/upgrade_type.h"
#include "game/core/random/shuffle_bag.h"
#include "game/meta/meta_data.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Animator;
class Button;
class GridLayoutGroup;
class Text;
struct UiRect;
}  // namespace engine
class cLootboxCard;
class cTransformAutoScale;

class cLootBoxScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cLootBoxScreen)
public:
    static constexpr const char* PREFS_KEY_FIRST_CRATE = "_firstCrate";
    static constexpr const char* PREFS_KEY_FIRST_SCRAP = "_firstScrap";
    static constexpr float kDealInterval = 0.3f;  // seconds between two dealt cards

    // One stack of cards of one item, shown on one dealt card.
    struct sLoot {
        Enums::eUpgradeType m_Type = Enums::eUpgradeType::NOT_SET;
        int m_ItemId = 0;
        int m_Amount = 0;
    };

    cLootBoxScreen();
    static void Describe(engine::Fields<cLootBoxScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    // The roll of cCrateCard::m_CrateToOpen; credits everything it gives.
    void GiveRewards();
    void AddUpgradeCards(Enums::eUpgradeType type, int amount, Enums::eCrate crateType);
    void AddLoot(Enums::eUpgradeType type, int itemId, int amount);

    // Called by the crate models' opening clips.
    void ShowContents() { m_LootReady = true; }
    void ShowRewardsIntro();

    void SetCratesToOpen(int amount) { m_CratesToOpen = amount; }
    bool CanLeaveScreen() const { return m_CratesToOpen <= 1 && m_CanSkip && m_LootReady; }
    bool CheckInput(engine::Vec2 inputPos);
    void PressedToClose();
    void DoubleDollarRVButtonPressed();
    void DoubleScrapRVButtonPressed();

    std::vector<engine::Ref<cLootboxCard>> m_UpgradeCards;
    engine::Ref<cLootboxCard> m_DollarCard;
    engine::Ref<cLootboxCard> m_GoldCard;
    engine::Ref<cLootboxCard> m_ScrapCard;
    engine::Ref<engine::Animator> m_CrateRV;
    engine::Ref<engine::Animator> m_CrateSmall;
    engine::Ref<engine::Animator> m_CrateMedium;
    engine::Ref<engine::Animator> m_CrateLarge;
    engine::Ref<cTransformAutoScale> m_RewardsIntroAnim;
    engine::Ref<engine::GridLayoutGroup> m_GridLayout;
    engine::Ref<engine::Object> m_ContinueText;
    engine::Ref<engine::Animator> m_CrateAnimator;  // run time
    std::vector<int> m_AvailableUpgrades;
    cShuffleBag<engine::Ref<cLootboxCard>> m_RandomCard;
    std::vector<sLoot> m_Loot;
    std::vector<cMetaCardDefinition> m_InterchangeableCards;
    cShuffleBag<Enums::eUpgradeType> m_RandomType;
    std::map<Enums::eUpgradeType, int> m_CardsToGive;
    std::vector<int> m_UpgradesRefList;
    std::vector<float> m_UpgradesUnlockProgress;
    std::vector<Enums::eUpgradeType> m_FullyStockedUpgrades;
    int m_DollarReward = 0;
    engine::Ref<engine::Button> m_DoubleDollarRVButton;
    engine::Ref<engine::Text> m_DoubleDollarRVAmountText;
    int m_ScrapReward = 0;
    engine::Ref<engine::Button> m_DoubleScrapRVButton;
    engine::Ref<engine::Text> m_DoubleScrapRVAmountText;
    std::vector<engine::Ref<cLootboxCard>> m_UsedUpgradeCards;
    float m_Timer = 0;
    bool m_CanSkip = false;
    bool m_LootReady = false;
    int m_CratesToOpen = 1;
    std::map<Enums::eCard, Enums::eUpgradeType> m_CardToUpgradeType;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetUp();
    void DealCard();
    void DealEverything();
    void ChooseCrateModel();
    void OfferDoubleReward(bool cashGiven, bool scrapGiven);
    void SpreadBudget(Enums::eCrate crate, int budget, int draws);
    void DropStockedKinds(Enums::eCrate crate, int& draws);
    void DoubleReward(bool scrap);
    bool m_Wired = false;
};
