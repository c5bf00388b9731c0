#include "game/meta/menu/meta_menu_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cMetaMenuScreen)

void cMetaMenuScreen::Describe(engine::Fields<cMetaMenuScreen>& fields) {
    using S = cMetaMenuScreen;
    fields.Add("m_Buttons", &S::m_Buttons);
    fields.Add("m_LayoutGroup", &S::m_LayoutGroup);
    fields.Add("m_CashText", &S::m_CashText);
    fields.Add("m_GoldText", &S::m_GoldText);
    fields.Add("m_ChapterText", &S::m_ChapterText);
    fields.Add("m_AddCashButton", &S::m_AddCashButton);
    fields.Add("m_AddGoldButton", &S::m_AddGoldButton);
}

void cMetaMenuScreen::OnCreate() {
    // SKELETON
}

void cMetaMenuScreen::OnDestroy() {
    // SKELETON
}

void cMetaMenuScreen::OnAwake() { Core::MetaMenuScreen = this; }

void cMetaMenuScreen::OnStartShowing() {
    // SKELETON
}

void cMetaMenuScreen::OnRefresh() {
    // SKELETON
}

cMetaMenuButton::eTitleButton cMetaMenuScreen::ActiveTabFromSourcePage() {
    return cMetaMenuButton::eTitleButton::MAP;  // SKELETON
}

void cMetaMenuScreen::ButtonPressed(cMetaMenuButton::eTitleButton) {
    // SKELETON
}

void cMetaMenuScreen::ClearNotifications(cMetaMenuButton::eTitleButton) {
    // SKELETON
}

bool cMetaMenuScreen::CheckInput(engine::Vec2) {
    return true;  // SKELETON
}

void cMetaMenuScreen::AddCashButtonPressed() { ShortcutPressed(Enums::eCurrency::CASH); }

void cMetaMenuScreen::AddGoldButtonPressed() { ShortcutPressed(Enums::eCurrency::GOLD); }

void cMetaMenuScreen::ShortcutPressed(Enums::eCurrency) {
    // SKELETON
}
