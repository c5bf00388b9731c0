// The detail page of one armory item (CARD_INFO_SCREEN): icon, name, level,
// one damage figure now and at the next level, and the same actions as the
// item's card: equip, upgrade for cash or by video, unlock the drone. The
// item is the one whose card info button was pressed last.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/upgrade_type.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class cCardInfoScreen : public engine::Component, public IRefresh, public IShowUI {
    ENGINE_COMPONENT(cCardInfoScreen)
public:
    ENGINE_NESTED_ENUM(eState, CASH_PURCHASE = 1, IN_PROGRESS = 2, RV_UNLOCK = 3, LOCKED = 4, HARD_CURRENCY_UNLOCK = 5)

    static void Describe(engine::Fields<cCardInfoScreen>& fields);

    void OnRefresh() override;
    void OnStartShowing() override;
    void OnHide() override {}
    void DetermineState();
    void RefreshVisuals();
    void ExitButtonPressed();
    void EquipButtonPressed();
    void CashPurchaseButtonPressed();
    void RVUnlockButtonPressed();
    void HardCurrencyPurchaseButtonPressed();

    engine::Ref<engine::Image> m_LargeIcon;
    engine::Ref<engine::Image> m_SmallIccon;
    engine::Ref<engine::Button> m_TopExitButton;
    engine::Ref<engine::Text> m_TitleNameText;
    engine::Ref<engine::Text> m_LevelText;
    std::string m_WeaponStatName;
    std::string m_SecondaryWeaponStatName;
    std::string m_CrewStatName;
    std::string m_DroneStatName = "DAMAGE PER SECOND";
    engine::Ref<engine::Text> m_StatNameText;
    engine::Ref<engine::Text> m_CurrentStatText;
    engine::Ref<engine::Text> m_NextStatText;
    engine::Ref<engine::Object> m_UpgradeFX;
    engine::Ref<engine::Button> m_ExitButton;
    engine::Ref<engine::Object> m_LockedHolder;
    engine::Ref<engine::Object> m_UnlockedHolder;
    engine::Ref<engine::Button> m_EquipButton;
    engine::Ref<engine::Object> m_EquippedHolder;
    engine::Ref<engine::Object> m_ProgressHolder;
    engine::Ref<engine::Button> m_CashPurchaseButton;
    engine::Ref<engine::Button> m_RVUnlockButton;
    engine::Ref<engine::Button> m_HardCurrencyUnlockButton;
    engine::Ref<engine::Text> m_CashPriceText;
    engine::Ref<engine::Text> m_HardCurrencyPriceText;
    engine::Ref<engine::Text> m_ProgressText;
    engine::Ref<engine::Text> m_RVPriceText;
    engine::Ref<engine::Text> m_LockedText;
    engine::Ref<engine::Image> m_ProgressImage;
    std::string m_LockedIcon;  // sprite
    eState m_State = eState::LOCKED;
    bool m_Equipped = false;

private:
    void OnCreate() override;
    void RestartEffect();
    void RefreshStats();
    bool m_Wired = false;
};
