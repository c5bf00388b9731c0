/*
 * Scales the shop's list on first activation and sets its scroll position each time the page
 * starts showing. The position comes from a currency left in a static field of the menu screen,
 * which is used up by reading it.
 */
#include "game/meta/shop/shop_screen.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/content/templates.h"
#include "engine/scene/transform.h"
#include "game/meta/armory/armory_screen.h"
#include "game/meta/menu/meta_menu_screen.h"

ENGINE_REGISTER_COMPONENT(cShopScreen)

void cShopScreen::Describe(engine::Fields<cShopScreen>& fields) {
    fields.Add("m_ScrollRect", &cShopScreen::m_ScrollRect);
    fields.Add("m_Contents", &cShopScreen::m_Contents);
}

// The shop scales its list as the armory does: 0.65 on a square screen, up
// to 1 at a height-to-width ratio of 2.164.
void cShopScreen::OnActivate() {
    if (m_Scaled) return;
    m_Scaled = true;
    cArmoryScreen::ScaleContents(m_Contents.Get());
}

float cShopScreen::TakeOpeningPosition() {
    const Enums::eCurrency section = cMetaMenuScreen::m_ShortcutButtonCurrency;
    // Cleared so that the shortcut works once: after a GOLD shortcut opens the list at 0.5, the
    // next plain opening gets 1.
    cMetaMenuScreen::m_ShortcutButtonCurrency = Enums::eCurrency::NONE;
    if (section == Enums::eCurrency::GOLD) return 0.5f;
    if (section == Enums::eCurrency::CASH) return 0;
    return 1;
}

void cShopScreen::OnStartShowing() {
    const float position = TakeOpeningPosition();
    if (auto* scroll = m_ScrollRect.Get()) scroll->SetVerticalNormalizedPosition(position);
}
