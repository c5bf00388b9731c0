#include "game/meta/armory/upgrade_card.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/effects/dissolve_shader_data.h"
#include "game/meta/armory/armory_card_new_badge.h"
#include "game/meta/armory/tabbed/armory_tab_widgets.h"
#include "game/meta/crates/lootbox_card.h"
#include "game/meta/diorama/diorama_item.h"
#include "game/meta/experience/experience_tree_screen.h"
#include "game/ui/animators/transform_auto_scale.h"

ENGINE_REGISTER_COMPONENT(cUpgradeCard)

void cUpgradeCard::Describe(engine::Fields<cUpgradeCard>& fields) {
    using C = cUpgradeCard;
    fields.Add("m_UpgradeType", &C::m_UpgradeType);
    fields.Add("m_ItemId", &C::m_ItemId);
    fields.Add("m_RewardedVideo", &C::m_RewardedVideo);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_NameText", &C::m_NameText);
    fields.Add("m_Icon", &C::m_Icon);
    fields.Add("m_DefaultBackground", &C::m_DefaultBackground);
    fields.Add("m_SelectedBackground", &C::m_SelectedBackground);
    fields.Add("m_CashPurchaseHolder", &C::m_CashPurchaseHolder);
    fields.Add("m_CashPriceText", &C::m_CashPriceText);
    fields.Add("m_CardProgressHolder", &C::m_CardProgressHolder);
    fields.Add("m_CardProgressImage", &C::m_CardProgressImage);
    fields.Add("m_CardsText", &C::m_CardsText);
    fields.Add("m_LockedHolder", &C::m_LockedHolder);
    fields.Add("m_LockedText", &C::m_LockedText);
    fields.Add("m_CardInfoButton", &C::m_CardInfoButton);
    fields.Add("m_CardSelectedInfoButton", &C::m_CardSelectedInfoButton);
    fields.Add("m_ItemEquipped", &C::m_ItemEquipped);
    fields.Add("m_RVunlockHolder", &C::m_RVunlockHolder);
    fields.Add("m_HardCurrencyUnlockHolder", &C::m_HardCurrencyUnlockHolder);
    fields.Add("m_HardCurrencyPriceText", &C::m_HardCurrencyPriceText);
    fields.Add("m_RVPriceText", &C::m_RVPriceText);
    fields.Add("m_RVButton", &C::m_RVButton);
    fields.Add("m_HCButton", &C::m_HCButton);
    fields.Add("m_NotificationIcon", &C::m_NotificationIcon);
    fields.Add("m_NewBadge", &C::m_NewBadge);
    fields.Add("m_UpgradePurchaseFX", &C::m_UpgradePurchaseFX);
    fields.Add("rv_unlockTitleGO", &C::rv_unlockTitleGO);
    fields.Add("m_State", &C::m_State);
}

void cUpgradeCard::Setup(Enums::eUpgradeType upgradeType, int itemID) {
    // SKELETON
    (void)upgradeType;
    (void)itemID;
}

void cUpgradeCard::OnRefresh() {
    // SKELETON
}

void cUpgradeCard::DetermineState() {
    // SKELETON
}

void cUpgradeCard::RefreshVisuals() {
    // SKELETON
}

void cUpgradeCard::InfoButtonPressed() {
    // SKELETON
}

void cUpgradeCard::PurchaseButtonPressed() {
    // SKELETON
}

void cUpgradeCard::OnCreate() {
    // SKELETON
}

void cUpgradeCard::OnActivate() {
    // SKELETON
}

void cUpgradeCard::Upgrade(cMetaUpgrade& record) {
    // SKELETON
    (void)record;
}

void cUpgradeCard::DroneUnlock() {
    // SKELETON
}

void cUpgradeCard::FinishDroneUnlock(bool byGold) {
    // SKELETON
    (void)byGold;
}
