/*
 * Fills one card dealt on the loot box page and handles its shortcut to the armory. One Initialise
 * overload shows a stack of upgrade cards with the progress read from the save and the item's
 * data; the other shows a currency amount and hides the progress. The upgrade overload also keeps
 * the type, which ArmoryButtonPressed reads when the player taps the shortcut.
 */
#include "game/meta/crates/lootbox_card.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/meta/armory/armory_card_new_badge.h"
#include "game/meta/armory/armory_screen.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/crates/loot_box_screen.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cLootboxCard)

void cLootboxCard::Describe(engine::Fields<cLootboxCard>& fields) {
    using C = cLootboxCard;
    fields.Add("m_NameText", &C::m_NameText);
    fields.Add("m_AmountText", &C::m_AmountText);
    fields.Add("m_ProgressHolder", &C::m_ProgressHolder);
    fields.Add("m_Arrow", &C::m_Arrow);
    fields.Add("m_Arrow_DefaultColor", &C::m_Arrow_DefaultColor);
    fields.Add("m_Arrow_CompleteColor", &C::m_Arrow_CompleteColor);
    fields.Add("m_ProgressBar", &C::m_ProgressBar);
    fields.Add("m_ProgressBar_NormalColor", &C::m_ProgressBar_NormalColor);
    fields.Add("m_ProgressBar_CompleteColor", &C::m_ProgressBar_CompleteColor);
    fields.Add("m_ProgressText", &C::m_ProgressText);
    fields.Add("m_ProgressText_NormalColor", &C::m_ProgressText_NormalColor);
    fields.Add("m_ProgressText_CompleteColor", &C::m_ProgressText_CompleteColor);
    fields.Add("m_NewBadge", &C::m_NewBadge);
    fields.Add("m_ArmoryButton", &C::m_ArmoryButton);
    fields.Add("m_Icon", &C::m_Icon);
}

// The click is wired once at creation rather than in Initialise, since a card filled twice would
// otherwise run ArmoryButtonPressed twice for one tap. A card without a button gets no listener.
void cLootboxCard::OnCreate() {
    if (auto* button = m_ArmoryButton.Get()) m_Listener = button->OnClick().Add([this] { ArmoryButtonPressed(); });
}

void cLootboxCard::Initialise(Enums::eUpgradeType type, int itemId, int amount) {
    meta_pages::Show(m_NewBadge, false);
    m_UpgradeType = type;
    meta_pages::SetText(m_AmountText, engine::Format("+{0}", amount));
    // Shown again explicitly because the currency overload hides it.
    meta_pages::Show(m_ProgressHolder, true);
    auto* saves = Core::SaveDataManager.Get();
    cMeta* meta = Core::Meta.Get();
    const cMetaUpgrade* data = meta ? meta->TryGetUpgradeData(type, itemId) : nullptr;
    if (!saves || !data) return;
    // The progress comes from the saved card count, not from amount, which only feeds the "+"
    // text. The requirement is the one for the item's current level. With 5 cards of 20 the bar
    // fills to 0.25 in the normal colours and the armory button stays hidden; with 20 of 20 the
    // bar is full, the complete colours apply and the button appears.
    const int cards = saves->GetUpgradeCards(type, itemId);
    const int required = data->GetUpgradeCardsRequired(saves->GetUpgradeLevel(type, itemId));
    const bool complete = cards >= required;
    meta_pages::SetText(m_ProgressText, meta_pages::Translate("CardProgress", cards, required));
    if (auto* bar = m_ProgressBar.Get()) {
        // A requirement of 0 would divide by zero, so it counts as a full bar. That agrees with
        // complete, which holds for 0 of 0.
        bar->SetFillAmount(required > 0 ? float(cards) / float(required) : 1.0f);
        bar->SetColor(complete ? m_ProgressBar_CompleteColor : m_ProgressBar_NormalColor);
    }
    if (auto* text = m_ProgressText.Get())
        text->SetColor(complete ? m_ProgressText_CompleteColor : m_ProgressText_NormalColor);
    if (auto* arrow = m_Arrow.Get()) arrow->SetColor(complete ? m_Arrow_CompleteColor : m_Arrow_DefaultColor);
    meta_pages::Show(m_ArmoryButton, complete);
    meta_pages::SetText(m_NameText, meta_pages::Translate(data->m_Name));
    if (auto* icon = m_Icon.Get()) icon->SetOverrideSprite(data->m_Icon);
}

void cLootboxCard::Initialise(Enums::eCurrency currencyType, int amount) {
    meta_pages::Show(m_NewBadge, false);
    meta_pages::SetText(m_AmountText, "");
    meta_pages::SetText(m_NameText, "");
    meta_pages::Show(m_ProgressHolder, false);
    meta_pages::Show(m_ArmoryButton, false);
    // Currencies other than these three leave sprite null, and then no amount is written.
    const char* sprite = currencyType == Enums::eCurrency::CASH    ? "cash"
                         : currencyType == Enums::eCurrency::GOLD  ? "gold"
                         : currencyType == Enums::eCurrency::SCRAP ? "scrap"
                                                                   : nullptr;
    if (sprite) meta_pages::SetText(m_NameText, engine::Format("<sprite name=\"{0}\">{1}", sprite, amount));
    if (auto* icon = m_Icon.Get()) icon->SetOverrideSprite(sprite ? std::string("currency/") + sprite : std::string());
}

void cLootboxCard::ArmoryButtonPressed() {
    cLootBoxScreen* page = Core::LootBoxScreen.Get();
    // CanLeaveScreen refuses while more than one crate is left to open, or before the page can be
    // skipped and its loot is ready.
    if (!meta_pages::CanPressButton() || !page || !page->CanLeaveScreen()) return;
    // The scroll position is static on cArmoryScreen, so it outlasts this page; a weapon card
    // keeps it, other types reset it.
    if (m_UpgradeType != Enums::eUpgradeType::WEAPON) cArmoryScreen::m_ScrollPosition = 0;
    // Set before the page is told to close, so the value is already in place when PressedToClose
    // runs.
    cCrateCard::m_SourcePage = cPage::ePage::META_ARMORY_SCREEN;
    page->PressedToClose();
}
