#include "game/meta/crates/loot_box_screen.h"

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

ENGINE_REGISTER_COMPONENT(cLootBoxScreen)

void cLootBoxScreen::Describe(engine::Fields<cLootBoxScreen>& fields) {
    using C = cLootBoxScreen;
    fields.Add("m_UpgradeCards", &C::m_UpgradeCards);
    fields.Add("m_DollarCard", &C::m_DollarCard);
    fields.Add("m_GoldCard", &C::m_GoldCard);
    fields.Add("m_ScrapCard", &C::m_ScrapCard);
    fields.Add("m_CrateRV", &C::m_CrateRV);
    fields.Add("m_CrateSmall", &C::m_CrateSmall);
    fields.Add("m_CrateMedium", &C::m_CrateMedium);
    fields.Add("m_CrateLarge", &C::m_CrateLarge);
    fields.Add("m_RewardsIntroAnim", &C::m_RewardsIntroAnim);
    fields.Add("m_GridLayout", &C::m_GridLayout);
    fields.Add("m_ContinueText", &C::m_ContinueText);
    fields.Add("m_DoubleDollarRVButton", &C::m_DoubleDollarRVButton);
    fields.Add("m_DoubleDollarRVAmountText", &C::m_DoubleDollarRVAmountText);
    fields.Add("m_DoubleScrapRVButton", &C::m_DoubleScrapRVButton);
    fields.Add("m_DoubleScrapRVAmountText", &C::m_DoubleScrapRVAmountText);
}

void cLootBoxScreen::OnAwake() {
    // SKELETON
}

void cLootBoxScreen::OnStartShowing() {
    // SKELETON
}

void cLootBoxScreen::GiveRewards() {
    // SKELETON
}

void cLootBoxScreen::AddUpgradeCards(Enums::eUpgradeType type, int amount, Enums::eCrate crateType) {
    // SKELETON
    (void)type;
    (void)amount;
    (void)crateType;
}

void cLootBoxScreen::AddLoot(Enums::eUpgradeType type, int itemId, int amount) {
    // SKELETON
    (void)type;
    (void)itemId;
    (void)amount;
}

void cLootBoxScreen::ShowRewardsIntro() {
    // SKELETON
}

bool cLootBoxScreen::CheckInput(engine::Vec2 inputPos) {
    // SKELETON
    (void)inputPos;
    return false;
}

void cLootBoxScreen::PressedToClose() {
    // SKELETON
}

void cLootBoxScreen::DoubleDollarRVButtonPressed() {
    // SKELETON
}

void cLootBoxScreen::DoubleScrapRVButtonPressed() {
    // SKELETON
}

void cLootBoxScreen::OnCreate() {
    // SKELETON
}

void cLootBoxScreen::OnFrame() {
    // SKELETON
}

void cLootBoxScreen::SetUp() {
    // SKELETON
}

void cLootBoxScreen::DealCard() {
    // SKELETON
}

void cLootBoxScreen::DealEverything() {
    // SKELETON
}

void cLootBoxScreen::ChooseCrateModel() {
    // SKELETON
}

cLootBoxScreen::cLootBoxScreen() {
    // SKELETON
}
