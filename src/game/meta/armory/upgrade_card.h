// One armory card: an item's name, icon and level and where the item stands
// (locked, gathering cards, ready for a cash or video upgrade, at its
// maximum, or for the drone waiting to be unlocked by video or gold). The
// card performs the upgrade or the drone unlock itself; its info button
// opens the item's detail page.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/upgrade_type.h"
#include "game/core/ads/ads_manager.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class cArmoryCardNewBadge;
struct cMetaUpgrade;

class cUpgradeCard : public engine::Component, public IRefresh {
    ENGINE_COMPONENT(cUpgradeCard)
public:
    ENGINE_NESTED_ENUM(eState, LOCKED = 0, CARDS_PROGRESS = 1, CASH_PURCHASE = 2, RV_UNLOCK = 3, LEVEL_MAX = 4,
                       HARD_CURRENCY_UNLOCK = 6)

    static void Describe(engine::Fields<cUpgradeCard>& fields);

    void Setup(Enums::eUpgradeType upgradeType, int itemID);
    void OnRefresh() override;
    void DetermineState();
    void RefreshVisuals();
    void InfoButtonPressed();
    void PurchaseButtonPressed();

    static inline int m_CardPressedId = 0;
    static inline Enums::eUpgradeType m_CardPressedType = Enums::eUpgradeType::WEAPON;

    Enums::eUpgradeType m_UpgradeType = Enums::eUpgradeType::NOT_SET;
    int m_ItemId = 0;
    cAdsManager::eRewardedAd m_RewardedVideo = cAdsManager::eRewardedAd::NOT_SET;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_NameText;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Object> m_DefaultBackground;
    engine::Ref<engine::Object> m_SelectedBackground;
    engine::Ref<engine::Button> m_CashPurchaseHolder;
    engine::Ref<engine::Text> m_CashPriceText;
    engine::Ref<engine::Object> m_CardProgressHolder;
    engine::Ref<engine::Image> m_CardProgressImage;
    engine::Ref<engine::Text> m_CardsText;
    engine::Ref<engine::Object> m_LockedHolder;
    engine::Ref<engine::Text> m_LockedText;
    engine::Ref<engine::Button> m_CardInfoButton;
    engine::Ref<engine::Button> m_CardSelectedInfoButton;
    std::string m_CardEquipped;  // sprite; not read
    engine::Ref<engine::Object> m_ItemEquipped;
    std::string m_LockIcon;  // sprite
    engine::Ref<engine::Object> m_RVunlockHolder;
    engine::Ref<engine::Object> m_HardCurrencyUnlockHolder;
    engine::Ref<engine::Text> m_HardCurrencyPriceText;
    engine::Ref<engine::Text> m_RVPriceText;
    engine::Ref<engine::Button> m_RVButton;
    engine::Ref<engine::Button> m_HCButton;
    engine::Ref<engine::Image> m_NotificationIcon;
    engine::Ref<cArmoryCardNewBadge> m_NewBadge;
    engine::Ref<engine::Object> m_UpgradePurchaseFX;
    engine::Ref<engine::Object> rv_unlockTitleGO;
    eState m_State = eState::LOCKED;

private:
    void OnCreate() override;
    void OnActivate() override;
    void Upgrade(cMetaUpgrade& record);
    void DroneUnlock();
    void FinishDroneUnlock(bool byGold);
    bool m_Wired = false;
};
