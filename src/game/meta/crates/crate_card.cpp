/*
 * Sells one kind of crate: it draws the icon and price from the crate's record, and on a click
 * takes the price and hands over to the loot box page. The hand-over goes through the two statics,
 * which must be set before that page is shown because it rolls its rewards as it starts to show.
 * Payment happens here and the contents are credited there.
 */
#include "game/meta/crates/crate_card.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cCrateCard)

using P = cPage::ePage;

void cCrateCard::Describe(engine::Fields<cCrateCard>& fields) {
    fields.Add("m_Type", &cCrateCard::m_Type);
    fields.Add("m_Button", &cCrateCard::m_Button);
    fields.Add("m_PriceText", &cCrateCard::m_PriceText);
    fields.Add("m_Icon", &cCrateCard::m_Icon);
}

// Sets both loot box parameters together, so a crate is not opened with the return page of an
// earlier one.
void cCrateCard::SetSelectedCrate(Enums::eCrate type, cPage::ePage location) {
    m_CrateToOpen = type;
    m_SourcePage = location;
}

void cCrateCard::OnCreate() {
    if (auto* button = m_Button.Get()) m_Listener = button->OnClick().Add([this] { OnButtonPressed(); });
}

void cCrateCard::OnActivate() { OnRefresh(); }

void cCrateCard::OnRefresh() {
    cMeta* meta = Core::Meta.Get();
    const cMetaCrate* crate = meta ? meta->GetCrate(m_Type) : nullptr;
    // Without a record for this type the card keeps its former icon and price.
    if (!crate) return;
    if (auto* icon = m_Icon.Get()) icon->SetOverrideSprite(crate->m_Icon);
    meta_pages::SetText(m_PriceText, engine::Format("<sprite name=\"gold\">{0}", crate->m_PriceAmount));
}

// Checks run from cheap to costly: page state, then record and save, then balance. Nothing is
// spent until all have passed, and a balance equal to the price is enough.
void cCrateCard::OnButtonPressed() {
    if (meta_pages::IsTransitioning() || meta_pages::ShowingRewardedVideo()) return;
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    const cMetaCrate* crate = meta ? meta->GetCrate(m_Type) : nullptr;
    if (!crate || !saves) return;
    if (saves->GetCurrency(crate->m_PriceCurrency) < crate->m_PriceAmount) {
        sfx::Play(cAudioManager::Sound::BUTTON_LOCKED);
        return;
    }
    sfx::Play(cAudioManager::Sound::BUTTON_PRESS);
    saves->SpendCurrency(crate->m_PriceCurrency, crate->m_PriceAmount);

    meta_pages::sItemTransaction event;
    event.m_ItemName = Enums::ItemNameType::crate;
    event.m_ItemType = Enums::ItemType::consumable;
    event.m_Cost = float(crate->m_PriceAmount);
    event.m_Currency = Enums::CurrencyUsedType::gold;
    // Read after the spend, so a player with 500 gold who buys a crate for 80 reports 420.
    event.m_Balance = float(saves->GetCurrency(Enums::eCurrency::GOLD));
    event.m_Placement = Enums::PlacementType::shop;
    meta_pages::SendItemTransaction(event);

    OnRefresh();
    // SHOP is stored as the source page so that closing the loot box leads back here. It must
    // precede ShowPage, whose target reads the crate type when it sets itself up.
    SetSelectedCrate(m_Type, P::META_SHOP_SCREEN);
    for (P page : {P::META_MENU_SCREEN, P::META_SHOP_SCREEN, P::META_ARMORY_SCREEN, P::MULTIPLE_HELPERS_ARMORY_SCREEN})
        meta_pages::HidePage(page);
    meta_pages::ShowPage(P::LOOT_BOX_SCREEN);
}
