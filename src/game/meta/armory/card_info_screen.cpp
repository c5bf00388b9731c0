#include "game/meta/armory/card_info_screen.h"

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

ENGINE_REGISTER_COMPONENT(cCardInfoScreen)

void cCardInfoScreen::Describe(engine::Fields<cCardInfoScreen>& fields) {
    using C = cCardInfoScreen;
    fields.Add("m_LargeIcon", &C::m_LargeIcon);
    fields.Add("m_SmallIccon", &C::m_SmallIccon);
    fields.Add("m_TopExitButton", &C::m_TopExitButton);
    fields.Add("m_TitleNameText", &C::m_TitleNameText);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_WeaponStatName", &C::m_WeaponStatName);
    fields.Add("m_SecondaryWeaponStatName", &C::m_SecondaryWeaponStatName);
    fields.Add("m_CrewStatName", &C::m_CrewStatName);
    fields.Add("m_DroneStatName", &C::m_DroneStatName);
    fields.Add("m_StatNameText", &C::m_StatNameText);
    fields.Add("m_CurrentStatText", &C::m_CurrentStatText);
    fields.Add("m_NextStatText", &C::m_NextStatText);
    fields.Add("m_UpgradeFX", &C::m_UpgradeFX);
    fields.Add("m_ExitButton", &C::m_ExitButton);
    fields.Add("m_LockedHolder", &C::m_LockedHolder);
    fields.Add("m_UnlockedHolder", &C::m_UnlockedHolder);
    fields.Add("m_EquipButton", &C::m_EquipButton);
    fields.Add("m_EquippedHolder", &C::m_EquippedHolder);
    fields.Add("m_ProgressHolder", &C::m_ProgressHolder);
    fields.Add("m_CashPurchaseButton", &C::m_CashPurchaseButton);
    fields.Add("m_RVUnlockButton", &C::m_RVUnlockButton);
    fields.Add("m_HardCurrencyUnlockButton", &C::m_HardCurrencyUnlockButton);
    fields.Add("m_CashPriceText", &C::m_CashPriceText);
    fields.Add("m_HardCurrencyPriceText", &C::m_HardCurrencyPriceText);
    fields.Add("m_ProgressText", &C::m_ProgressText);
    fields.Add("m_RVPriceText", &C::m_RVPriceText);
    fields.Add("m_LockedText", &C::m_LockedText);
    fields.Add("m_ProgressImage", &C::m_ProgressImage);
    fields.Add("m_State", &C::m_State);
    fields.Add("m_Equipped", &C::m_Equipped);
}

void cCardInfoScreen::OnRefresh() {
    // SKELETON
}

void cCardInfoScreen::OnStartShowing() {
    // SKELETON
}

void cCardInfoScreen::DetermineState() {
    // SKELETON
}

void cCardInfoScreen::RefreshVisuals() {
    // SKELETON
}

void cCardInfoScreen::ExitButtonPressed() {
    // SKELETON
}

void cCardInfoScreen::EquipButtonPressed() {
    // SKELETON
}

void cCardInfoScreen::CashPurchaseButtonPressed() {
    // SKELETON
}

void cCardInfoScreen::RVUnlockButtonPressed() {
    // SKELETON
}

void cCardInfoScreen::HardCurrencyPurchaseButtonPressed() {
    // SKELETON
}

void cCardInfoScreen::OnCreate() {
    // SKELETON
}

void cCardInfoScreen::RestartEffect() {
    // SKELETON
}

void cCardInfoScreen::RefreshStats() {
    // SKELETON
}
