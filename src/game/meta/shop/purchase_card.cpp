/*
 * Shows a cash offer and pays it out after a rewarded video. The offer record supplies the amount
 * and icon, and records of another product type are neither drawn nor sold. A press starts the
 * video, and the cash is added in the video's callback, followed by a transaction event.
 */
#include "game/meta/shop/purchase_card.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_DATA_ASSET(cInAppData)
ENGINE_REGISTER_COMPONENT(cPurchaseCard)

void cInAppData::Describe(engine::Fields<cInAppData>& fields) {
    fields.Add("m_ProductType", &cInAppData::m_ProductType);
    fields.Add("m_Amount", &cInAppData::m_Amount);
    fields.Add("m_Icon", &cInAppData::m_Icon);
}

void cPurchaseCard::Describe(engine::Fields<cPurchaseCard>& fields) {
    fields.Add("m_Button", &cPurchaseCard::m_Button);
    fields.Add("m_AmountText", &cPurchaseCard::m_AmountText);
    fields.Add("m_PriceText", &cPurchaseCard::m_PriceText);
    fields.Add("m_Icon", &cPurchaseCard::m_Icon);
    fields.Add("m_IAPData", &cPurchaseCard::m_IAPData).Required();
}

void cPurchaseCard::OnCreate() {
    // Keeps the listener single if creation runs again; with two of them one press would be
    // handled twice.
    if (m_Wired) return;
    m_Wired = true;
    if (auto* button = m_Button.Get()) button->OnClick().Add([this] { OnButtonPressed(); });
}

void cPurchaseCard::OnRefresh() {
    const cInAppData* data = m_IAPData.Get();
    if (!data || data->m_ProductType != Enums::eProductType::CASH_PACK_RV) return;
    // Amounts below 1000 are printed as they are, so 950 stays "950", while 1500 goes through the
    // N0 number format.
    meta_pages::SetText(m_AmountText, data->m_Amount < 1000 ? std::to_string(data->m_Amount)
                                                            : engine::Format("{0:N0}", data->m_Amount));
    if (auto* icon = m_Icon.Get()) icon->SetOverrideSprite(data->m_Icon);
    meta_pages::SetText(m_PriceText, "<sprite name=\"ads\"> " + meta_pages::Translate("Free"));
}

void cPurchaseCard::OnButtonPressed() {
    if (meta_pages::IsTransitioning() || meta_pages::ShowingRewardedVideo()) return;
    const cInAppData* data = m_IAPData.Get();
    auto* ads = Core::AdsManager.Get();
    if (!data || !ads || data->m_ProductType != Enums::eProductType::CASH_PACK_RV) return;
    sfx::Play(cAudioManager::Sound::BUTTON_PRESS);
    const int amount = data->m_Amount;
    // The callback captures the amount by value and not the card, so the payout works even if the
    // card is destroyed while the video plays.
    ads->ShowRewardedVideo(cAdsManager::eRewardedAd::SHOP_DOLLAR, [amount](bool success) {
        // Reported before success is checked, so a failed video is closed off as well.
        if (auto* manager = Core::AdsManager.Get())
            manager->RewardedVideoFinished(cAdsManager::eRewardedAd::SHOP_DOLLAR);
        auto* saves = Core::SaveDataManager.Get();
        if (!success || !saves) return;
        saves->AddCurrency(Enums::eCurrency::CASH, amount);
        meta_pages::sItemTransaction event;
        event.m_ItemName = Enums::ItemNameType::cash;
        event.m_ItemType = Enums::ItemType::soft_currency;
        event.m_Cost = 1;
        event.m_Currency = Enums::CurrencyUsedType::rv;
        // Read after the grant: with 500 cash and an offer of 200 the event reports 700.
        event.m_Balance = float(saves->GetCurrency(Enums::eCurrency::CASH));
        event.m_Placement = Enums::PlacementType::shop;
        meta_pages::SendItemTransaction(event);
    });
}
